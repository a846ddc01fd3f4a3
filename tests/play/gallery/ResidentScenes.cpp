/*
 * Photographs what happens to residents: training with an expert, an assessment, a courier's
 * payment, a workaholic's welcome and the bubbles over their heads. Some scenes go through the
 * windows as a player would, while others call the game's objects directly to bring up one moment.
 * Steps of unknown length are awaited by a window, a sound or a state, and fixed waits then pick
 * the moment within an animation.
 */
#include "enums/SkelSounds.h"
#include "hud/GUI.h"
#include "play/Experts.h"
#include "play/Producing.h"
#include "play/gallery/Gallery.h"
#include "residents/Courier.h"
#include "residents/CourierCollectFx.h"
#include "residents/KeeplingFactory.h"
#include "support/RecordingAudio.h"

namespace {

using namespace skv;
using namespace test;
using namespace test::experts;

GALLERY_SCENE(training) {
    // The added resident already has FOOD at MAX_SKILL, while the one that withExpert brings is
    // left able to learn. In the expert scene that one is at the maximum too, and there is nobody
    // to train.
    SavedShelter shelter = withExpert();
    (*shelter.addResident(HOME, WORK).skills)[FloorType::FOOD] = Keepling::MAX_SKILL;
    player.start(shelter);
    player.tapFloor(STUDY);
    player.window<CelebrityReadyToTrainWindow>();
    player.shot("training_ready");
    player.pressBack();
    player.wait(2 * SECOND);
    player.shot("training_mode");

    // Waits until the window is gone, so that the next tap reaches the floor and not a closing
    // window.
    const auto visit = [&](WindowName name, const std::string& picture) {
        player.window(name);
        player.shot(picture);
        player.pressBack();
        player.waitForNoWindow();
    };
    player.tapFloor(HOME);
    visit(SkelWindows::YOU_CANT_TRAIN_ON_SHELTER_FLOOR_WINDOW, "training_wrong_floor");
    // Backing out of this question must leave the training mode on, since the tap on WORK after it
    // still has to offer the choice of trainee.
    player.game().gui->dispatch(SkelEvents::TRAINING_ABANDONED);
    visit(SkelWindows::CELEBRITY_CONFIRMATION_WINDOW, "training_call_off");
    player.tapFloor(WORK);
    visit(ChooseKeeplingToTrainWindow::NAME, "training_choice");

    chooseTrainee(player);
    // The sound serves as the starting point for the timing: the scan is taken 2300 after it and
    // the finished training 4000 after it.
    player.waitUntil([&] { return player.platform().recordingAudio().heard(SkelSounds::EXPERT_TRAINING_FX); });
    player.wait(2300);
    player.shot("training_scan");
    player.wait(1700);
    player.shot("training_done");
    // The study shows the resting expert only after the trainee has gone back, so the tap has to
    // wait for that.
    player.waitUntil([&] { return study(player).keeplingIsBackAtFloor(); });
    player.tapFloor(STUDY);
    visit(SkelWindows::CELEBRITY_FLOOR_WINDOW, "expert_resting");
}

GALLERY_SCENE(expert) {
    SavedShelter shelter = withExpert();
    (*shelter->keeplings.front()->skills)[FloorType::FOOD] = Keepling::MAX_SKILL;
    player.start(shelter);
    player.tapFloor(STUDY);
    player.window(SkelWindows::NO_MORE_KEEPLINGS_TO_TRAIN);
    player.shot("training_nobody");
    player.windows().removeAll();
    study(player).celebrity()->introduce();
    player.window(SkelWindows::CELEBRITY_WINDOW);
    player.shot("expert_introduction");
}

// bringOnAssessment starts the game itself. The banner gives way to the scores without a tap; the
// first Continue stays in the score window and the second leads to the verdict.
GALLERY_SCENE(assessment) {
    bringOnAssessment(player, SavedShelter::small());
    player.window(SkelWindows::EXPERT_ASSESSMENT_WINDOW);
    player.wait(SECOND);
    player.shot("assessment_banner");
    player.window(SkelWindows::EXPERT_ASSESSMENT_SCORE_WINDOW);
    player.wait(1400);
    player.shot("assessment_measuring");
    player.tapText(text::Continue);
    player.shot("assessment_scores");
    player.tapText(text::Continue);
    player.window(SkelWindows::EXPERT_ASSESSMENT_TIME_AND_REWARD_WINDOW);
    player.shot("assessment_verdict");
}

GALLERY_SCENE(courier) {
    player.start(SavedShelter::small());
    player.scrollToFloor(WORK);
    const auto courier = player.context().keeplingFactory().createRandomCourier(WORK);
    player.floor(WORK).addKeepling(courier);
    // Set after addKeepling, so that 370 is the last position he is given before the effect
    // starts.
    courier->setX(370);
    makeRef<CourierCollectFx>(player.context(), player.floor(WORK).y(), 250, player.level(), *courier)->start();
    player.wait(2300);
    player.shot("courier_pays");
}

GALLERY_SCENE(workaholic) {
    player.start(SavedShelter::small());
    openProduction(player, WORK, 2);
    player.tap(findCandidate(player));
    player.window(SkelWindows::WORKAHOLIC_HIRE_CONFIRMATION_WINDOW).answerOk();
    player.waitForNoWindow();
    player.waitUntil([&] { return player.sees(text::PerfectMatch); }, "the welcome");
    player.shot("workaholic_welcome");
}

GALLERY_SCENE(bubbles) {
    SavedShelter shelter = SavedShelter::small();
    shelter.addResident(HOME);
    // The guest is added last, to be residents[4] below, and the partner bubble needs the avatar
    // in its friendState. Five residents are used, so small() has to bring three.
    KeeplingState& guest = shelter.addResident(HOME);
    guest.friendState = makeRef<FriendState>();
    guest.friendState->avatar = guest.animationName;
    guest.setHomeFloor(HOME);
    player.start(shelter);
    player.scrollToFloor(HOME);
    player.wait(2100);

    const auto& residents = *player.level().keeplings();
    for (int i = 0; i < count(residents); ++i) {
        residents[i]->idle();
        // Spreads them out at 150, 230, 310, 390 and 470, so that the bubbles stand apart.
        residents[i]->setX(150 + 80 * i);
    }
    residents[0]->showHudWithSpeciality();
    residents[1]->showHudWithStar();
    residents[2]->showHudWithVIP();
    residents[3]->showHead();
    residents[4]->showHudWithPartnerAvatar();
    player.wait(100);
    player.shot("resident_bubbles");
}

}  // namespace
