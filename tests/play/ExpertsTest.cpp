/*
 * Plays the life of an expert as a player sees it: he arrives, gets a floor, rides the elevator to
 * a worker, raises a skill by one, goes home and rests until he can teach again or is hurried for
 * diamonds. Tests change the fixture's saved shelter first, start the game from it, then tap and
 * let simulated time pass. Much of the checking is about interruptions, for which settle() brings
 * the game back to rest from whatever state a test left it in. The last tests cover the assessment
 * windows and the scans at a low frame rate.
 */
#include "data/content/Rows.h"
#include "elevators/Elevator.h"
#include "enums/GameMode.h"
#include "enums/SkelSounds.h"
#include "events/KeeplingEvent.h"
#include "hud/GUI.h"
#include "hud/Hud.h"
#include "play/Digging.h"
#include "play/Experts.h"
#include "play/Street.h"
#include "popups/experts/CelebrityFloorWindow.h"
#include "popups/experts/ExpertAssessmentScoreWindow.h"
#include "popups/experts/ExpertAssessmentTimeAndRewardWindow.h"
#include "presentation/Cutscene.h"
#include "residents/Courier.h"
#include "residents/KeeplingFactory.h"
#include "residents/arrivals/KeeplingQueueManager.h"
#include "support/EventRecorder.h"
#include "support/RecordingAudio.h"
#include "ui/Layers.h"
#include "ui/SkelLayer.h"

namespace {

using namespace skv;
using namespace test;
using namespace test::experts;

// The expert floor built first is still shut, above a second one whose food expert is ready to teach.
constexpr int SHUT_STUDY = 3;
// The two numbers follow the order of the addExpert() calls in withAShutStudyAbove(); swapping the
// calls would swap the floors.
constexpr int OPEN_STUDY = 4;

// The experts have different specialities, so that a lesson given by the wrong one would show in
// the worker's science skill.
SavedShelter withAShutStudyAbove() {
    SavedShelter shelter = street::quietShelter();
    addExpert(shelter, FloorType::SCIENCE);
    // back() is the science floor just added, so this has to come before the food expert's floor
    // is appended.
    shelter->floors.back()->buildingState = BuildingState::READY_TO_OPEN;
    addExpert(shelter, FloorType::FOOD);
    return shelter;
}

// Holds the saved shelter that a test starts from, by default one with a rested food expert on
// floor 3. The helpers look up floors and residents afresh on each call, so they can be used again
// after a restart.
class ExpertsTest : public PlayTest {
protected:
    // Follows the first worker on the floor, whose food skill is 5 at the start; one lesson makes
    // it 6 and a second 7.
    int workersSkill() const { return floor(WORK).keeplings().at(0)->getSkill(FloorType::FOOD); }
    Celebrity& expert() { return *study(*this).celebrity(); }
    void waitUntilHome() {
        waitUntil([&] { return study(*this).keeplingIsBackAtFloor(); }, "the expert to be home");
    }
    // Puts the expert to rest for the given time, counted from the moment the virtual clock
    // starts. It edits the saved shelter, so it has to be called before start().
    void rest(Millis time) {
        // Floors are numbered from 1 but stored from 0: floor 3 is at index 2.
        shelter->floors.at(STUDY - 1)->training->state = TrainingStateType::PREPARING;
        shelter->floors.at(STUDY - 1)->training->finishTrainingPreparationTime = VirtualClock::START + time;
    }

    SavedShelter shelter = withExpert();
};

TEST_F(ExpertsTest, AWaitingExpertIntroducesHimselfGetsHisFloorAndTeaches) {
    shelter = SavedShelter::small();
    const auto record = makeRef<CelebrityState>();
    record->speciality = static_cast<int>(FloorType::FOOD);
    // The small shelter has two floors, so the floor he asks for is the next one to be built.
    record->desiredFloor = STUDY;
    shelter->keeplingQueue->waitingCelebrityState = record;
    start(shelter);
    // Only the cue for the tutorial is of interest here.
    CelebrityFloorManager& manager = *level().getCelebrityFloorManager();
    // The removal has to come first, since it goes by event type and would take the recorder off
    // as well.
    manager.removeEventListeners(SkelEvents::START_CELEBRITY_TUTORIAL);
    const auto heard = recordEvents(manager, {SkelEvents::START_CELEBRITY_TUTORIAL});
    scrollToFloor(STUDY);
    // He answers a tap on his bubble, as on himself.
    Celebrity& expert = *level().keeplingQueueManager()->waitingCelebrity();
    // The list type is spelled out because the two pointers have different types, from which no
    // common one would be deduced.
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{expert.hud(), &expert}) {
        tap(*part);
        window(SkelWindows::CELEBRITY_WINDOW);
        tapText(text::Ok);
        waitForNoWindow();
    }

    tap(openFloorChoice(*this).buttonOf(FloorType::CELEBRITY));
    waitUntil([&] { return count(*level().floors()) == STUDY; }, "the expert's floor");
    wait(3 * SECOND);
    // Clears whatever has come up meanwhile, so that no window stands between the player and the
    // gates once the day needed for building has passed.
    windows().removeAll();
    skip(DAY);
    openBuiltFloor(*this, study(*this));
    // One cue for the whole course of events, so neither the meeting nor the building adds
    // another.
    EXPECT_EQ(heard->types.size(), 1U);

    enterTrainingMode(*this);
    chooseTrainee(*this);
    waitUntil([&] { return workersSkill() == 6; }, "the lesson");
}

TEST_F(ExpertsTest, AnExpertTrainsAWorkerGoesHomeAndRests) {
    start(shelter);
    enterTrainingMode(*this);
    EXPECT_EQ(context().gameMode, GameMode::TRAINING_MODE);
    // A floor where nobody can be taught answers with a notice, and cancelling it leaves training
    // mode on: the choice of a trainee below goes on from there.
    tapFloor(HOME);
    window(SkelWindows::YOU_CANT_TRAIN_ON_SHELTER_FLOOR_WINDOW);
    tapText(text::Cancel);
    waitForNoWindow();

    chooseTrainee(*this);
    // The rest is already running when the trainee has just been chosen, before the lesson is
    // given. The second of tolerance covers the time the taps take.
    EXPECT_NEAR(study(*this).finishTrainingPreparationTime() - context().now(), expert().wasteTime, SECOND);
    waitUntil([&] { return workersSkill() == 6; }, "the lesson");
    waitUntilHome();
    // The wait above ends at the first sight of a 6; this second look, with the expert home, would
    // catch a skill raised twice.
    EXPECT_EQ(workersSkill(), 6);
    EXPECT_EQ(context().gameMode, GameMode::STANDARD_MODE);
    EXPECT_EQ(statistics({"training", "celebrity_id"}).size(), 1U);

    skip(expert().wasteTime);
    enterTrainingMode(*this);
    chooseTrainee(*this);
    waitUntil([&] { return workersSkill() == 7; }, "the second lesson");
    waitUntilHome();

    // The whole rest passes during the restart, so time away from the game must count towards it:
    // the tap below finds the expert ready.
    restart(expert().wasteTime);
    EXPECT_EQ(workersSkill(), 7);
    tapFloor(STUDY);
    window<CelebrityReadyToTrainWindow>();
}

// A courier or a visitor may walk off the worker's floor just before the expert does.
TEST_F(ExpertsTest, AnExpertGoesHomeThoughSomebodyElseLeavesTheFloorFirst) {
    start(shelter);
    enterTrainingMode(*this);
    chooseTrainee(*this);
    const auto finished = recordEvents(*level().getCelebrityFloorManager(), {SkelEvents::TRAINING_FINISHED});
    waitUntil([&] { return !finished->events.empty(); }, "the end of the lesson");
    const Ref<Courier> courier = context().keeplingFactory().createRandomCourier(WORK);
    // The event names the courier, not the expert. If the first departure after the lesson were
    // taken for the expert's, his own way home would not be followed to the end.
    floor(WORK).dispatch<KeeplingEvent>(SkelEvents::ON_KEEPLING_LEFT_TO_THE_RIGHT, courier);
    // 145 above the floor's own y is where an expert stands when he is back in it; being marked as
    // home is checked separately, as one could hold without the other.
    waitUntil([&] { return expert().y() == study(*this).y() + 145; }, "the expert back in his own floor");
    EXPECT_TRUE(study(*this).keeplingIsBackAtFloor());
}

TEST_F(ExpertsTest, LeavingTheGameDuringALessonRaisesTheSkillOnce) {
    start(shelter);
    enterTrainingMode(*this);
    chooseTrainee(*this);
    minimise();
    // The save made on leaving already holds the result, though the lesson is still being shown.
    // When it then plays to its end the skill must stay at 6; counting the lesson at both moments
    // would give 7.
    EXPECT_EQ(saved()->keeplings.at(0)->skills->level(FloorType::FOOD), 6);
    waitUntilHome();
    EXPECT_EQ(workersSkill(), 6);
}

TEST_F(ExpertsTest, ALessonThatIsCalledOffCanBeGivenLater) {
    start(shelter);
    enterTrainingMode(*this);
    game().gui->dispatch(SkelEvents::TRAINING_ABANDONED);
    window(SkelWindows::CELEBRITY_CONFIRMATION_WINDOW);
    tapText(text::Ok);
    waitForNoWindow();
    waitUntilHome();
    EXPECT_EQ(context().gameMode, GameMode::STANDARD_MODE);

    // No time is skipped here: a lesson that was called off costs the expert no rest.
    enterTrainingMode(*this);
    chooseTrainee(*this);
    waitUntil([&] { return workersSkill() == 6; }, "the lesson");
}

// The training bar's cross, while the bar is shown.
SkelButton* barCross(Player& player) {
    const auto crosses = findAll<SkelButton>(*player.game().gui);
    // Takes the first button that can be reached on the screen. The gui holds buttons that are out
    // of reach at the moment, so finding one is not enough.
    const auto shown =
        std::ranges::find_if(crosses, [&](SkelButton* cross) { return player.reach(*cross).has_value(); });
    // Null while the bar's title is not to be seen or no button can be reached. Tests that tap the
    // result directly therefore need the bar to be up.
    return player.sees(text::TrainingBarTitle) && shown != crosses.end() ? *shown : nullptr;
}

// Answers what comes up, and calls the lesson off, until the shelter is back at rest. Each window on top has to come
// into view and take the answer.
void settle(ExpertsTest& test) {
    // Each round deals with one thing. The limit of 12 makes a window that keeps coming back end
    // in a failed check below instead of an endless loop.
    for (int round = 0; round < 12; ++round) {
        test.waitUntil(
            [&] {
                // A window that slides out is still the top one but no longer counts as up.
                // Answering it would be answering twice, so the round waits for it to go or for
                // another to take its place.
                const WindowManager& windows = test.windows();
                return !windows.getWindowAtTop() || windows.areAnyOfWindowsUp({windows.getWindowAtTopType()});
            },
            "the window that slides out to go");
        if (test.windows().getWindowAtTop()) {
            const WindowName name = test.windows().getWindowAtTopType();
            Window& top = test.window(name);
            EXPECT_TRUE(test.reach(top)) << name << " is out of sight";
            // This question needs a yes. The back key means no here, and the lesson would go on.
            if (name == SkelWindows::CELEBRITY_CONFIRMATION_WINDOW) {
                test.tapText(text::Ok);
            } else if (name == SkelWindows::MENU_WINDOW) {
                test.tap(closeButtonOf(top));
            } else {
                test.pressBack();
            }
        } else if (SkelButton* cross = barCross(test)) {
            // Brings up the question whether to call the lesson off, which the next round answers.
            test.tap(*cross);
        } else if (test.context().gameMode == GameMode::STANDARD_MODE) {
            break;
        } else {
            // The lesson is still on but offers no cross, so there is nothing to do but let it go
            // on.
            test.wait(SECOND);
        }
    }
    const auto expertsHome = [&] {
        // Floors of other kinds count as fine, so this holds trivially for a shelter without
        // experts.
        return std::ranges::all_of(*test.level().floors(), [](const auto& floor) {
            const auto* home = as<CelebrityFloor>(floor);
            return !home || home->keeplingIsBackAtFloor();
        });
    };
    test.waitUntil(
        [&] {
            // Standard mode alone is not enough, because it can return while the expert is still
            // in the car or on his way to his floor.
            return test.context().gameMode == GameMode::STANDARD_MODE && !test.windows().getWindowAtTop() &&
                   !test.level().getElevator()->keepling() && expertsHome();
        },
        "the shelter at rest");
    EXPECT_FALSE(test.level().getCelebrityFloorManager()->isTraining());
}

// The question whether to call the lesson off, answered with the back key, is a no; asked again, it comes into view
// again and takes a yes.
TEST_F(ExpertsTest, TheQuestionToCallALessonOffCanBeAskedAgainAfterTheBackKey) {
    start(shelter);
    enterTrainingMode(*this);
    // More than one round, because a window that has been dismissed once could be found again and
    // yet stay out of view; hence the check that it can be reached.
    for (int round = 0; round < 3; ++round) {
        tap(barCross(*this));
        EXPECT_TRUE(reach(window(SkelWindows::CELEBRITY_CONFIRMATION_WINDOW)));
        pressBack();
        waitForNoWindow();
        EXPECT_EQ(context().gameMode, GameMode::TRAINING_MODE);
    }
    tap(barCross(*this));
    window(SkelWindows::CELEBRITY_CONFIRMATION_WINDOW);
    tapText(text::Ok);
    waitUntilHome();
    EXPECT_EQ(context().gameMode, GameMode::STANDARD_MODE);
    EXPECT_FALSE(level().getElevator()->keepling());
}

// The back key or a cancel in each phase of a lesson, and then whatever it takes to call the lesson off: the shelter
// comes back to rest every time.
TEST_F(ExpertsTest, ALessonCanBeLeftInEachOfItsPhases) {
    // Runs single frames, for phases so short that a wait in seconds would run past them.
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) platform().frame();
    };
    // Sliding in, or else sliding out.
    const auto sliding = [&](WindowName name, bool in) {
        // Another window on top, or a slide that is already over, gives false, so a phase that was
        // missed is noticed.
        if (windows().getWindowAtTopType() != name) return false;
        // A window counts as up from the moment it starts to slide in, so its height tells whether
        // it has arrived: above 300 it is still on its way. One that slides out is on top without
        // being up.
        return in ? windows().areAnyOfWindowsUp({name}) && windows().getWindowAtTop()->y() > 300
                  : !windows().areAnyOfWindowsUp({name});
    };
    const auto tapOk = [&] { tap(window<CelebrityReadyToTrainWindow>().getOkButton()); };
    const auto car = [&] { return level().getElevator(); };
    const auto ask = [&] { tap(barCross(*this)); };
    const auto back = [&] { pressBack(); };
    // One moment to interrupt: reach plays up to it, reached confirms that the game is really
    // there, and act presses the back key or taps the cross.
    struct Phase {
        const char* name;
        std::function<void()> reach;
        std::function<bool()> reached;
        std::function<void()> act;
    };
    const Phase phases[] = {
        {"the ready window slides in", [&] { tapFloor(STUDY); },
         [&] { return sliding(SkelWindows::CELEBRITY_READY_TO_TRAIN_WINDOW, true); }, back},
        {"the ready window is up", [&] { tapFloor(STUDY), window<CelebrityReadyToTrainWindow>(); },
         [&] { return windows().areAnyOfWindowsUp({SkelWindows::CELEBRITY_READY_TO_TRAIN_WINDOW}); }, back},
        {"the ready window slides out", [&] { tapFloor(STUDY), tapOk(), frames(2); },
         [&] { return sliding(SkelWindows::CELEBRITY_READY_TO_TRAIN_WINDOW, false) && barCross(*this); }, ask},
        {"the car is on its way", [&] { tapFloor(STUDY), tapOk(), waitForNoWindow(); },
         [&] { return car()->calledFloor() == STUDY && car()->currentFloor() != STUDY; }, ask},
        {"the expert walks into the car",
         [&] { enterTrainingMode(*this), waitUntil([&] { return car()->keepling(); }); },
         [&] { return car()->keepling() && !car()->keeplingInside(); }, ask},
        {"the expert waits in the car", [&] { enterTrainingMode(*this), wait(2 * SECOND); },
         [&] { return car()->keeplingInside(); }, ask},
        {"the choice is open", [&] { enterTrainingMode(*this), tapFloor(WORK), window<ChooseKeeplingToTrainWindow>(); },
         [&] { return windows().areAnyOfWindowsUp({SkelWindows::CHOOSE_KEEPLING_TO_TRAIN_WINDOW}); }, back},
        {"the can't-train notice is open",
         [&] {
             enterTrainingMode(*this), tapFloor(HOME);
             window(SkelWindows::YOU_CANT_TRAIN_ON_SHELTER_FLOOR_WINDOW);
         },
         [&] { return windows().areAnyOfWindowsUp({SkelWindows::YOU_CANT_TRAIN_ON_SHELTER_FLOOR_WINDOW}); }, back},
        {"the question slides in", [&] { enterTrainingMode(*this), ask(), frames(2); },
         [&] { return sliding(SkelWindows::CELEBRITY_CONFIRMATION_WINDOW, true); }, back},
        {"the question is up",
         [&] { enterTrainingMode(*this), ask(), window(SkelWindows::CELEBRITY_CONFIRMATION_WINDOW); },
         [&] { return windows().areAnyOfWindowsUp({SkelWindows::CELEBRITY_CONFIRMATION_WINDOW}); }, back},
        {"the question slides out after its OK",
         [&] {
             enterTrainingMode(*this), ask(), window(SkelWindows::CELEBRITY_CONFIRMATION_WINDOW), tapText(text::Ok);
         },
         [&] { return sliding(SkelWindows::CELEBRITY_CONFIRMATION_WINDOW, false); }, back},
        {"the question slides out after its Cancel",
         [&] {
             enterTrainingMode(*this), ask(), window(SkelWindows::CELEBRITY_CONFIRMATION_WINDOW);
             tapText(text::Cancel), frames(2);
         },
         [&] { return sliding(SkelWindows::CELEBRITY_CONFIRMATION_WINDOW, false); }, back},
        {"the expert rides to the trainee", [&] { enterTrainingMode(*this), chooseTrainee(*this), frames(2); },
         [&] { return car()->keeplingInside() && game().cutscene->isOn(); }, back},
        {"the lesson is given",
         [&] {
             enterTrainingMode(*this), chooseTrainee(*this);
             // The car is empty once the expert has stepped out at the trainee's floor, while the
             // cutscene is still on; that leaves the lesson itself.
             waitUntil([&] { return !car()->keepling(); }, "the expert out of the car");
         },
         [&] { return game().cutscene->isOn(); }, back},
    };
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.name);
        // Starts from the same saved shelter for each phase, so that nothing left over from one
        // interruption can help or spoil the next.
        start(shelter);
        phase.reach();
        // Without this check, a change in timing could let a phase slip by and the test would
        // still pass, having interrupted something else.
        ASSERT_TRUE(phase.reached()) << describeScreen();
        phase.act();
        settle(*this);
    }
}

// The expert floor that was built first is still shut when the one below it trains, and opens meanwhile. The training
// goes on with the expert who was sent for, whether it is given or called off, and then the floor that opened is the
// one whose expert is asked about.
TEST_F(ExpertsTest, AFloorThatOpensDuringATrainingLeavesItToTheExpertSentFor) {
    constexpr int FIRST = SHUT_STUDY;
    constexpr int SENT_FOR = OPEN_STUDY;
    shelter = withAShutStudyAbove();
    street::addArrival(shelter, HOME);

    const auto car = [&] { return level().getElevator(); };
    const auto sendFor = [&] {
        tapFloor(SENT_FOR);
        tap(window<CelebrityReadyToTrainWindow>().getOkButton());
    };
    // On the way back from the street, so that the expert has to wait for the car.
    const auto carBusy = [&] {
        // The arrival is sent down and then called back, so the car is occupied when the expert is
        // sent for.
        street::tapQueue(*this);
        street::sendDown(*this);
        wait(SECOND);
        pressBack();
        sendFor();
        // The assertion leaves just this lambda, and the loop below goes on to open the gates. A
        // passenger who is not a celebrity shows that the expert is not aboard yet.
        ASSERT_TRUE(car()->keepling() && !as<Celebrity>(car()->keepling())) << "the car still carries the arrival";
    };
    const auto tapGates = [&] { openBuiltFloor(*this, floor(FIRST)); };
    // In training mode the gates take no tap; a floor that came whole opens by itself.
    const auto gatesOpen = [&] { floor(FIRST).openGates(); };
    // given tells whether the lesson is carried through or called off, and decides the skill and
    // the training state expected at the end.
    struct Phase {
        const char* name;
        std::function<void()> reach;
        std::function<void()> open;
        bool given;
    };
    const Phase phases[] = {
        {"the expert waits for the car", carBusy, tapGates, true},
        {"the expert waits for the car, and the training is called off", carBusy, tapGates, false},
        {"the expert waits in the car",
         [&] {
             sendFor();
             waitUntil([&] { return car()->keeplingInside(); }, "the expert in the car");
         },
         gatesOpen, true},
    };
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.name);
        start(shelter);
        CelebrityFloorManager& manager = *level().getCelebrityFloorManager();
        // The first floor opens during this test, and its cue must not start the tutorial in the
        // middle of the training.
        manager.removeEventListeners(SkelEvents::START_CELEBRITY_TUTORIAL);
        phase.reach();
        phase.open();
        ASSERT_TRUE(floor(FIRST).isOpened());
        // While the arrival still has the car, training mode is not on yet and the gates can be
        // tapped. It has to begin before a trainee can be chosen or the cross tapped.
        waitUntil([&] { return context().gameMode == GameMode::TRAINING_MODE; }, "the training");
        if (phase.given) {
            chooseTrainee(*this);
            waitUntil([&] { return context().gameMode == GameMode::STANDARD_MODE; }, "the end of the training");
        } else {
            tap(barCross(*this));
            window(SkelWindows::CELEBRITY_CONFIRMATION_WINDOW);
            tapText(text::Ok);
        }
        settle(*this);
        // The worker starts at 5 in each phase, so 6 means one lesson and 5 means none.
        EXPECT_EQ(workersSkill(), phase.given ? 6 : 5);
        // Science is what the expert of the first floor teaches; a 6 here would mean that he had
        // taken over the training.
        EXPECT_EQ(floor(WORK).keeplings().at(0)->getSkill(FloorType::SCIENCE), 5);
        EXPECT_EQ(floor<CelebrityFloor>(SENT_FOR).trainingState(),
                  phase.given ? TrainingStateType::PREPARING : TrainingStateType::READY_TO_TRAIN);
        EXPECT_EQ(floor<CelebrityFloor>(FIRST).trainingState(), TrainingStateType::READY_TO_TRAIN);
        // With the training over, the manager turns to the first floor that is open, which is now
        // the one that was shut before.
        EXPECT_EQ(manager.getTrainingCelebrity(), floor<CelebrityFloor>(FIRST).celebrity());
    }
}

// With no one left to teach, the tap leads to a notice instead of the ready window, and no
// training is begun that would have to be undone.
TEST_F(ExpertsTest, NobodyIsTrainedPastTheTopSkill) {
    (*shelter->keeplings.at(0)->skills)[FloorType::FOOD] = Keepling::MAX_SKILL;
    start(shelter);
    tapFloor(STUDY);
    window(SkelWindows::NO_MORE_KEEPLINGS_TO_TRAIN);
    tapText(text::Cancel);
    waitForNoWindow();
    EXPECT_FALSE(level().getCelebrityFloorManager()->isTraining());
    EXPECT_TRUE(study(*this).keeplingIsBackAtFloor());
}

// A floor that came whole opens by itself a few seconds after it is seen, unless the level has opened it first.
TEST_F(ExpertsTest, AnExpertFloorOpenedBeforeItsOwnTimeKeepsItsRestWhenThatTimeComes) {
    shelter->floors.at(STUDY - 1)->buildingState = BuildingState::CLOSED;
    start(shelter);
    study(*this).openGates();
    EXPECT_EQ(study(*this).trainingState(), TrainingStateType::READY_TO_TRAIN);
    // The expert is put to rest after the early opening. If the floor's own opening were carried
    // out as well, it would make him ready again and cut the rest short.
    study(*this).setTrainingStateAsPrepparing();
    // Longer than the few seconds after which the floor would open by itself.
    wait(6 * SECOND);
    EXPECT_TRUE(study(*this).isOpened());
    EXPECT_EQ(study(*this).trainingState(), TrainingStateType::PREPARING);
}

TEST_F(ExpertsTest, HurryingTakesTheExactPriceOrNothing) {
    rest(HOUR);
    start(shelter);
    // One diamond short: the attempt must change nothing, and a single diamond more then makes it
    // the exact price.
    money().premium = expert().speedUpCost - 1;
    tapFloor(STUDY);
    window<CelebrityFloorWindow>();
    tapText(text::SpeedUp);
    window(SkelWindows::NOT_ENOUGH_FUNDS_WINDOW);
    EXPECT_EQ(study(*this).trainingState(), TrainingStateType::PREPARING);
    pressBack();

    // The expert's window is still there under the notice, so the floor is not tapped again.
    window<CelebrityFloorWindow>();
    ++money().premium;
    tapText(text::SpeedUp);
    // The game is cut off right after the purchase and started from its own save. That save must
    // hold both the payment and the rested expert; one without the other would lose or give away
    // diamonds.
    kill();
    start();
    EXPECT_EQ(money().premium, 0);
    EXPECT_EQ(study(*this).trainingState(), TrainingStateType::READY_TO_TRAIN) << "the save that holds the charge";
}

// The floor that was built first opens while the window of another is up: the hurry is for the expert of the window.
TEST_F(ExpertsTest, AHurryIsForTheExpertOfItsWindowThoughTheFirstFloorOpensUnderIt) {
    shelter = withAShutStudyAbove();
    shelter->floors.at(OPEN_STUDY - 1)->training->state = TrainingStateType::PREPARING;
    shelter->floors.at(OPEN_STUDY - 1)->training->finishTrainingPreparationTime = VirtualClock::START + HOUR;
    start(shelter);
    CelebrityFloorManager& manager = *level().getCelebrityFloorManager();
    manager.removeEventListeners(SkelEvents::START_CELEBRITY_TUTORIAL);
    auto& resting = floor<CelebrityFloor>(OPEN_STUDY);
    // Read before the purchase, so that the last but one check can tell the exact price from any
    // other charge.
    const int diamonds = money().premium;
    tapFloor(OPEN_STUDY);
    window<CelebrityFloorWindow>();
    openBuiltFloor(*this, floor(SHUT_STUDY));

    tapText(text::SpeedUp);
    waitForNoWindow();
    EXPECT_EQ(resting.trainingState(), TrainingStateType::READY_TO_TRAIN);
    EXPECT_EQ(money().premium, diamonds - resting.celebrity()->speedUpCost);
    // By now the manager names the expert of the upper floor. A hurry that asked the manager, and
    // not its own window, would have gone to him.
    EXPECT_EQ(manager.getTrainingCelebrity(), floor<CelebrityFloor>(SHUT_STUDY).celebrity());
}

TEST_F(ExpertsTest, ARestThatEndsUnderItsWindowCanNoLongerBePaidFor) {
    rest(HOUR);
    start(shelter);
    tapFloor(STUDY);
    window<CelebrityFloorWindow>();
    EXPECT_TRUE(sees(text::SpeedUp));
    // Two hours away outlast the one-hour rest, so it ends while the window is open. The short
    // wait afterwards gives the window time to take back its offer.
    minimise(2 * HOUR);
    wait(100);
    EXPECT_FALSE(sees(text::SpeedUp));
}

TEST_F(ExpertsTest, AnAssessmentScoresTheFloorsAndPaysOneDiamond) {
    bringOnAssessment(*this, SavedShelter::small());
    window(SkelWindows::EXPERT_ASSESSMENT_SCORE_WINDOW);
    // The sound of the total closes the reveal, so the five sounds counted next have all been
    // played by then.
    waitUntil([&] { return platform().recordingAudio().heard(SkelSounds::EXPERT_ASSESSMENT_5); }, "the total");
    EXPECT_EQ(std::ranges::count(platform().recordingAudio().played, SkelSounds::EXPERT_ASSESSMENT_4), 5);
    // Read before the reward is reached, so that the last check sees the one diamond and nothing
    // else.
    const int diamonds = money().premium;
    tapText(text::Continue);

    window<ExpertAssessmentTimeAndRewardWindow>();
    EXPECT_TRUE(sees("2 months")) << "for two food floors";
    pressBack();
    wait(4 * SECOND);
    EXPECT_EQ(money().premium, diamonds + 1);
}

TEST_F(ExpertsTest, TheRevealCopesWithNoScoresAndCanBeSkipped) {
    start(shelter);
    ExpertAssessmentScoreWindow::Scores none;
    // Enters a zero for each production type, so the window gets a complete table with nothing in
    // it, not an empty one.
    for (const FloorType type : PRODUCTION_FLOOR_TYPES) none[type] = 0;
    const auto scores = windows().open<ExpertAssessmentScoreWindow>();
    scores->init(none, 0);
    wait(2500);
    const auto sprites = findAll<SkelSprite>(*scores);
    const auto arrow = std::ranges::find(sprites, "expert_arrow_bar.png", &SkelSprite::asset);
    // Stops the test when there is no arrow, since the checks below go through the iterator.
    ASSERT_NE(arrow, sprites.end());
    EXPECT_TRUE((*arrow)->visible());
    EXPECT_EQ((*arrow)->y(), 420) << "at the foot of the gauge";

    // The first tap cuts the reveal short and leaves the window open; the second, further down,
    // closes it.
    tapText(text::Continue);
    // Forgets what was played before the skip, so that a sound heard in the next three seconds can
    // only come from a reveal that went on.
    platform().recordingAudio().played.clear();
    wait(3 * SECOND);
    EXPECT_FALSE(platform().recordingAudio().heard(SkelSounds::EXPERT_ASSESSMENT_3));
    tapText(text::Continue);
    waitForNoWindow();
}

TEST_F(ExpertsTest, TheVerdictIsInMonthsOrElseInYears) {
    start(shelter);
    // Months win when there are some: {1, 3} reads "1 month" and the 3 years are left out. Zero
    // months count as none, so {0, 2} reads "2 years". A one of either kind takes the singular.
    const std::pair<AssessmentRow, const char*> cases[] = {
        {{1, 3}, "1 month"}, {{7, {}}, "7 months"}, {{{}, 1}, "1 year"}, {{0, 2}, "2 years"}};
    for (const auto& [row, verdict] : cases) {
        windows().open<ExpertAssessmentTimeAndRewardWindow>()->init(row);
        window<ExpertAssessmentTimeAndRewardWindow>();
        EXPECT_TRUE(sees(verdict)) << verdict;
    }
}

}  // namespace

// At a low frame rate a slow trainee is still on the way to the middle of the floor when the expert steps out of the
// elevator; the scans are centred where he will stand.
TEST_F(ExpertsTest, TheScansAreCentredOnTheTraineeAtALowFrameRate) {
    // Twenty frames a second.
    constexpr Millis SLOW_FRAME = 50;
    start(shelter);
    enterTrainingMode(*this);
    Keepling& trainee = *floor(WORK).keeplings().at(0);
    // The slowest pace a resident walks at.
    trainee.setSpeed(1.5);
    chooseTrainee(*this);
    // Picks out the scans by their height, 250 above the trainee, and gives null until they
    // appear. Walking along the floor does not change his y, so the match holds wherever he is.
    const auto scans = [&]() -> DisplayObject* {
        for (const auto& part : context().layers().layer(LayerId::FLOOR_CANVAS).objects()) {
            if (part->y() == trainee.y() - 250) return part.get();
        }
        return nullptr;
    };
    // Drives the frames itself, as the usual waits would run at their own rate. A thousand frames
    // of 50 ms give the expert 50 seconds to arrive.
    for (int frame = 0; !scans() && frame < 1000; ++frame) platform().frameAfter(SLOW_FRAME);
    ASSERT_NE(scans(), nullptr);
    // Both positions are noted at once, because the trainee walks on and the scans need not
    // outlast the lesson.
    const double centre = scans()->x();
    const double whenTheExpertCame = trainee.x();
    waitUntil([&] { return workersSkill() == 6; }, "the lesson");

    // Proves that he was still walking when the scans appeared. Had he already arrived, the next
    // check would hold even for scans centred on where he was at that moment.
    EXPECT_NE(whenTheExpertCame, trainee.x());
    EXPECT_EQ(centre, trainee.x());
}
