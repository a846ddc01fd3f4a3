#include "app/TutorialTriggers.h"

#include "app/ElevatorShop.h"
#include "app/GameSaver.h"
#include "data/records/TutorialState.h"
#include "elevators/Elevator.h"
#include "enums/GameMode.h"
#include "enums/SkelAchievements.h"
#include "hud/GUI.h"
#include "meta/AchievementManager.h"
#include "platform/Platform.h"
#include "presentation/Cutscene.h"
#include "residents/Courier.h"
#include "shelter/Level.h"
#include "social/FriendManager.h"
#include "tutorial/TutorialEvents.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/features/FeatureTutorials.h"
#include "ui/windows/WindowManager.h"
#include "utils/Calendar.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

using Events = SkelEvents;

// How soon a lesson that has to wait looks again.
constexpr double RETRY_SECONDS = 0.5;

}  // namespace

void TutorialTriggers::connect() {
    for (const EventType request :
         {Events::START_CELEBRITY_TUTORIAL, Events::START_FRIENDS_TUTORIAL, Events::START_HIRE_PROMOTION,
          Events::START_CONSTRUCTION_PROMOTION, Events::START_PRODUCTION_PROMOTION, Events::START_SELLING_PROMOTION,
          Events::START_UNLOCK_PROMOTION}) {
        arm(request);
    }
    _game.level->addEventListenerOnce(Events::START_TUNNEL_TUTORIAL, this, &TutorialTriggers::startTunnelTutorial);
    _context.windowManager().addEventListener(Events::START_WORKAHOLIC_TUTORIAL, this,
                                              &TutorialTriggers::onStartRequest);
    _game.tutorialManager->addEventListener(Event::COMPLETE, this, &TutorialTriggers::onTutorialComplete);
    _game.tutorialManager->addEventListener(Events::CANCEL, this, &TutorialTriggers::onTutorialCanceled);
}

void TutorialTriggers::watchElevator() {
    _game.level->getElevator()->addEventListener(Events::KEEPLING_IN_ELEVATOR, this,
                                                 &TutorialTriggers::onKeeplingInElevator);
}

void TutorialTriggers::arm(EventType request) {
    _game.level->addEventListener(request, this, &TutorialTriggers::onStartRequest);
}

void TutorialTriggers::onStartRequest(Event& request) {
    if (_context.tutorial || !_game.gui) return;
    const EventType type = request.type;
    request.currentTarget->removeEventListener(type, this, &TutorialTriggers::onStartRequest);

    TutorialManager& tutorials = *_game.tutorialManager;
    Level& level = *_game.level;
    GUI& gui = *_game.gui;
    if (type == Events::START_CELEBRITY_TUTORIAL) tutorials.startCelebrityTutorial(level, gui, *_game.tunnel);
    if (type == Events::START_FRIENDS_TUTORIAL) {
        _context.friendManager().addTutorialRequiredFriend();
        tutorials.startFriendsTutorial(level, gui, *_game.tunnel);
    }
    if (type == Events::START_WORKAHOLIC_TUTORIAL) tutorials.startWorkaholicTutorial(level, gui);
    if (type == Events::START_HIRE_PROMOTION) tutorials.startHirePromotion(level, gui);
    if (type == Events::START_CONSTRUCTION_PROMOTION) tutorials.startConstructionPromotion(level, gui);
    if (type == Events::START_PRODUCTION_PROMOTION) tutorials.startProductionPromotion(level, gui);
    if (type == Events::START_SELLING_PROMOTION) tutorials.startSellingPromotion(level, gui);
    if (type == Events::START_UNLOCK_PROMOTION) tutorials.startUnlockPromotion(level, gui);
}

// A tunnel's gates open by themselves, whatever the player is doing, but its floor takes no taps while the player
// steers the elevator, trains an expert or visits friends, nor while a cut-scene holds the camera: a hurried arrival's
// drive is one, and it ends with his own call of the car to the street, which no lesson could let the player answer.
// Nor could a lesson let him answer the windows of an assessment, which follow one another by themselves. And it waits
// while a scene holds the screen: a workaholic's welcome takes the touch away as she is hired, and a timer's turn later
// closes its bars, which clear every window.
void TutorialTriggers::startTunnelTutorial() {
    const Level& level = *_game.level;
    if (_context.tutorial || !_game.cutscene || _context.gameMode != GameMode::STANDARD_MODE || tapUnderWay() ||
        level.cutsceneOn() || level.assessing() || !_context.engine().touchEnabled()) {
        _context.engine().delay(RETRY_SECONDS, this, &TutorialTriggers::startTunnelTutorial);
    } else {
        _game.tutorialManager->startTunnelTutorial(*_game.level, *_game.gui, *_game.tunnel);
    }
}

void TutorialTriggers::onKeeplingInElevator() {
    const TutorialState& state = _context.tutorialState();
    const platform::Clock& clock = *_context.platform().clock;
    const bool due =
        state.tutorialCouriersShowCount < TutorialCouriers::TUTORIAL_SHOW_COUNT &&
        Calendar::localDay(clock, state.tutorialCouriersLastShowDate) != Calendar::localDay(clock, _context.now());
    const Elevator& elevator = *_game.level->getElevator();
    if (!due || _context.tutorial || !elevator.keeplingInside() || !as<Courier>(elevator.keepling())) return;
    // Nor over a window: one that the player has just opened would slide in under the courier's, and come to rest
    // without its back key.
    if (tapUnderWay() || _context.windowManager().getWindowAtTop()) {
        _context.engine().delay(RETRY_SECONDS, this, &TutorialTriggers::onKeeplingInElevator);
    } else {
        _game.tutorialManager->startTutorialCouriers(*_game.level, *_game.gui);
    }
}

// A lesson that begins by itself waits for the player's finger to leave the screen: what it pressed before the lesson
// would take the release as a tap, and open its window over the lesson's, where nothing can be tapped. It waits as well
// for the elevator shop that a tap has asked for: the shop opens a turn later, once its data is in, and would come over
// the lesson's words with neither its back key nor a touch that reaches it.
bool TutorialTriggers::tapUnderWay() const {
    return _context.engine().touching() || _game.elevatorShop->opening();
}

void TutorialTriggers::onTutorialComplete(TutorialCompletedEvent& event) {
    _game.gui->onTutorialOver();
    TutorialState& state = _context.tutorialState();
    switch (event.finishedTutotirialType()) {
        case TutorialType::BASIC_TUTORIAL:
            _game.level->onBasicTutorialEnded();
            state.tutorialBasicCompleted = true;
            break;
        case TutorialType::TUNNEL_TUTORIAL: state.tutorialTunnelCompleted = true; break;
        case TutorialType::FRIENDS_TUTORIAL: state.tutorialFriendsCompleted = true; break;
        case TutorialType::CELEBRITY_TUTORIAL: state.tutorialCelebritiesCompleted = true; break;
        case TutorialType::COURIERS_TUTORIAL:
            ++state.tutorialCouriersShowCount;
            state.tutorialCouriersLastShowDate = _context.now();
            break;
        default: break;
    }
    if (state.tutorialBasicCompleted && state.tutorialTunnelCompleted && state.tutorialFriendsCompleted &&
        state.tutorialCelebritiesCompleted) {
        _context.achievementManager().setAchievementProgress(SkelAchievements::ACHI33, 1, 1);
    }
    _game.level->onTutorialComplete();
    _context.engine().setStandardMode();
    _game.saver->save();
}

void TutorialTriggers::onTutorialCanceled() {
    _game.gui->onTutorialOver();
    _context.engine().setStandardMode();
    const TutorialState& state = _context.tutorialState();
    if (!state.productionPromotionCompleted) arm(Events::START_PRODUCTION_PROMOTION);
    if (!state.sellPromotionCompleted) arm(Events::START_SELLING_PROMOTION);
    if (!state.constructionPromotionCompleted) arm(Events::START_CONSTRUCTION_PROMOTION);
    if (!state.tutorialFriendsCompleted) arm(Events::START_FRIENDS_TUTORIAL);
}

}  // namespace skv
