#include "app/TutorialTriggers.h"

#include <utility>

#include "app/ElevatorShop.h"
#include "app/GameSaver.h"
#include "app/TunnelVisit.h"
#include "data/records/TutorialState.h"
#include "elevators/Elevator.h"
#include "enums/GameMode.h"
#include "enums/SkelAchievements.h"
#include "enums/SkelWindows.h"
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

using Occasion = TutorialTriggers::Occasion;

Occasion occasionOf(EventType request) {
    if (request == Events::START_TUNNEL_TUTORIAL) return Occasion::TUNNEL;
    if (request == Events::START_CELEBRITY_TUTORIAL || request == Events::START_CONSTRUCTION_PROMOTION) {
        return Occasion::BY_ITSELF;
    }
    if (request == Events::START_FRIENDS_TUTORIAL || request == Events::START_HIRE_PROMOTION) {
        return Occasion::HOME_TAPPED;
    }
    return Occasion::PRODUCTION_WINDOW;
}

bool comesByItself(Occasion occasion) {
    return occasion == Occasion::BY_ITSELF || occasion == Occasion::TUNNEL;
}

}  // namespace

void TutorialTriggers::connect() {
    for (const EventType request :
         {Events::START_TUNNEL_TUTORIAL, Events::START_CELEBRITY_TUTORIAL, Events::START_FRIENDS_TUTORIAL,
          Events::START_HIRE_PROMOTION, Events::START_CONSTRUCTION_PROMOTION, Events::START_PRODUCTION_PROMOTION,
          Events::START_SELLING_PROMOTION, Events::START_UNLOCK_PROMOTION}) {
        arm(request);
    }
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

// A lesson takes the game over: only what it points at takes a tap, and it goes on only once that has been tapped.
// So it may begin only when nothing else holds the player or the screen that would keep him from tapping it, or would
// take its words away:
// - another lesson;
// - a finger on the screen, which would be let go of as a tap on what it pressed, through the lesson, and open a
//   window over it where nothing can be tapped; the finger of the tap that brings a lesson on is let go of already;
// - the engine taking no touch, as while a workaholic is welcomed: a turn later bars close over her floor, and they
//   clear every window;
// - a mode other than the standard one: while the player steers the car on any ride the floors take no taps, and in
//   the tunnel they cannot be seen. The courier speaks on his own ride, though: his words ask for no more than their
//   OK, and he tells of what the player then does with him;
// - the way into the tunnel or back, whose bars and slides hold the screen;
// - a training, from the moment its expert is sent for, also while he waits for the car: the training brings its own
//   floors into view and puts away the buttons that hurry constructions;
// - a cut-scene that holds the camera: a hurried arrival's drive, which ends with his own call of the car, or the
//   daily reward's resident;
// - an assessment, whose banner, scores and verdict follow one another by themselves;
// - the elevator shop that a tap has asked for, which opens a turn later once its data is in, over the lesson's words
//   and with neither its back key nor a touch that reaches it;
// - a window up, sliding in or sliding out, as what the lesson points at lies under it. The tunnel's lesson begins
//   over any window, as its words come above them and its floor is brought into view; the production window's
//   lessons begin over the window that brought them on, where all that they point at lies.
// Nothing begins while the game is in the background, since nothing runs then.
bool TutorialTriggers::mayBegin(Occasion occasion) const {
    if (_context.tutorial || !_game.gui || !_game.cutscene) return false;
    const Vantor& engine = _context.engine();
    const bool playersTap = occasion == Occasion::HOME_TAPPED || occasion == Occasion::PRODUCTION_WINDOW;
    if ((engine.touching() && !playersTap) || !engine.touchEnabled() || _game.elevatorShop->opening()) return false;

    const bool ownRide = occasion == Occasion::COURIER_ABOARD && _context.gameMode == GameMode::ELEVATOR_MODE;
    if ((_context.gameMode != GameMode::STANDARD_MODE && !ownRide) || _game.tunnelVisit->underWay()) return false;
    const Level& level = *_game.level;
    if (level.training() || level.cutsceneOn() || level.assessing()) return false;

    const WindowManager& windows = _context.windowManager();
    switch (occasion) {
        case Occasion::TUNNEL: return true;
        case Occasion::PRODUCTION_WINDOW:
            return !windows.getWindowAtTop() || windows.getWindowAtTopType() == SkelWindows::PRODUCTION_WINDOW;
        default: return !windows.getWindowAtTop();
    }
}

void TutorialTriggers::onStartRequest(Event& request) {
    const EventType type = request.type;
    const Occasion occasion = occasionOf(type);
    const bool free = mayBegin(occasion);
    // The player's next tap brings it again.
    if (!free && !comesByItself(occasion)) return;
    request.currentTarget->removeEventListener(type, this, &TutorialTriggers::onStartRequest);
    if (free) return begin(type);
    // The request's own name goes with it.
    _waiting.emplace_back(type);
    if (_waiting.size() == 1) _context.engine().delay(RETRY_SECONDS, this, &TutorialTriggers::lookAgain);
}

// A construction may have been finished meanwhile: the promotion then waits for the next floor.
void TutorialTriggers::lookAgain() {
    for (const std::string& type : std::exchange(_waiting, {})) {
        if (type == Events::START_CONSTRUCTION_PROMOTION && !_game.level->constructionPromotionDue()) {
            arm(type);
        } else if (mayBegin(occasionOf(type))) {
            begin(type);
        } else {
            _waiting.emplace_back(type);
        }
    }
    if (!_waiting.empty()) _context.engine().delay(RETRY_SECONDS, this, &TutorialTriggers::lookAgain);
}

void TutorialTriggers::begin(EventType type) {
    TutorialManager& tutorials = *_game.tutorialManager;
    Level& level = *_game.level;
    GUI& gui = *_game.gui;
    if (type == Events::START_TUNNEL_TUTORIAL) tutorials.startTunnelTutorial(level, gui, *_game.tunnel);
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

bool TutorialTriggers::courierDue() const {
    const TutorialState& state = _context.tutorialState();
    const platform::Clock& clock = *_context.platform().clock;
    const Elevator& elevator = *_game.level->getElevator();
    return state.tutorialCouriersShowCount < TutorialCouriers::TUTORIAL_SHOW_COUNT &&
           Calendar::localDay(clock, state.tutorialCouriersLastShowDate) != Calendar::localDay(clock, _context.now()) &&
           elevator.keeplingInside() && as<Courier>(elevator.keepling());
}

// Once the courier has got out, the next courier's ride brings his words.
void TutorialTriggers::onKeeplingInElevator() {
    if (!courierDue()) return;
    if (mayBegin(Occasion::COURIER_ABOARD)) {
        _game.tutorialManager->startTutorialCouriers(*_game.level, *_game.gui);
    } else {
        _context.engine().delay(RETRY_SECONDS, this, &TutorialTriggers::onKeeplingInElevator);
    }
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
