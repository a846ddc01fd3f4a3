#include "soak/Habits.h"

#include "elevators/Elevator.h"
#include "enums/ElevatorState.h"
#include "enums/GameMode.h"
#include "enums/SkelWindows.h"
#include "hud/GUI.h"
#include "play/Friends.h"
#include "play/Pupil.h"
#include "presentation/Cutscene.h"
#include "presentation/IntroManager.h"
#include "residents/Celebrity.h"
#include "residents/CelebrityFloorManager.h"
#include "residents/Workaholic.h"
#include "shelter/production/ProductionFloor.h"
#include "social/tunnel/Tunnel.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"
#include "ui/SkelButton.h"
#include "vantor/Vantor.h"
#include "vantor/render/Layer.h"

namespace test {

using namespace skv;

namespace {

// The longest tutorial is followed in well under this many looks at the screen.
constexpr int PATIENCE = 1200;
// A window that is still there after so many may want a particular answer.
constexpr int POLITE_LOOKS = 60;
constexpr int FRAMES_BETWEEN_LOOKS = 15;

void collectButtonSpots(const Player& player, DisplayObject& object, std::vector<Point>& spots) {
    if (!object.visible() || object.destroyed()) return;
    if (as<SkelButton>(&object)) {
        if (const auto spot = player.reach(object)) spots.push_back(*spot);
        return;
    }
    for (const auto& child : object.children()) collectButtonSpots(player, *child, spots);
}

void tapIfWithinReach(Player& player, DisplayObject* object) {
    if (const auto spot = object ? player.reach(*object) : std::nullopt) player.tapAt(*spot);
}

// The panel shows one of its arrows at a time, in the same place: a ride up, such as a visitor's from a deep floor,
// is steered by the up arrow, and the down arrow is hidden meanwhile.
DisplayObject* shownArrow(const Player& player) {
    SkelSprite* down = player.game().gui->getElevatorButton();
    for (const auto& arrow : down->parent()->children()) {
        if (arrow->visible() && !as<SkelButton>(arrow.get())) return arrow.get();
    }
    return down;
}

// The dice, drawn afresh at each look, vary the answer, so that a question which comes back is answered the other way
// in the end.
void tapSomeButton(Player& player, platform::Random dice) {
    const auto spots = buttonSpots(player);
    if (!spots.empty()) player.tapAt(spots.at(dice.below(count(spots))));
}

std::string describeGame(const Player& player);

void stepTowardsRest(Player& player, int look) {
    Game& game = player.game();
    const Window* window = player.windows().getWindowAtTop();
    if (game.introManager->playing()) {
        player.tapAt({320, 480});
    } else if (webView(player)) {
        player.pressBack();
    } else if (game.tutorialManager->running()) {
        if (const auto spot = promptedSpot(player)) player.tapAt(*spot);
    } else if (window) {
        const WindowName name = player.windows().getWindowAtTopType();
        if (!player.windows().areAnyOfWindowsUp({name})) return;
        // The menu's back key asks whether to leave the game instead.
        if (!player.windows().slidingIn(*window) && !window->backButton() && name != SkelWindows::MENU_WINDOW) {
            throw std::runtime_error(concat("the back key does not close ", name, ": ", describeGame(player)));
        }
        // A question that is asked again comes back in a rhythm of a few looks, which a rhythm of answers would
        // always meet in the same state, and so give it the same answer for ever: the turns to vary are drawn, and
        // the button then is the next draw of the same dice.
        platform::Random dice(look);
        const bool varies = look >= POLITE_LOOKS && dice.below(4) == 0;
        varies ? tapSomeButton(player, dice) : dismissWindow(player);
    } else if (player.context().gameMode == GameMode::ELEVATOR_MODE) {
        tapIfWithinReach(player, shownArrow(player));
        // A ride to the depths takes long, and is not given up.
        if (look % 100 == 99 && player.level().getElevator()->isReadyToStart()) player.pressBack();
    } else if (player.context().gameMode != GameMode::STANDARD_MODE) {
        tapSomeButton(player, platform::Random(look));
    }
}

std::string describeGame(const Player& player) {
    const Game& game = player.game();
    const Tutorial* tutorial = game.tutorialManager->running();
    const Elevator& car = *player.level().getElevator();
    const Keepling* passenger = car.keepling();
    const WindowManager& windows = player.windows();
    const bool leaving = windows.getWindowAtTop() && !windows.areAnyOfWindowsUp({windows.getWindowAtTopType()});
    return concat(
        "mode ", static_cast<int>(player.context().gameMode), game.cutscene->isOn() ? ", cut-scene" : "",
        game.tunnel->visible() ? concat(", tunnel state ", static_cast<int>(game.tunnel->state())) : "",
        passenger ? concat(", passenger from ", passenger->startingFloor(), " to ", passenger->desiredFloor()) : "",
        concat(", car ", toString(car.state()), " at ", car.currentFloor(),
               car.keeplingInside() ? " with him inside" : "", " booked for ", car.calledFloor()),
        player.level().getCelebrityFloorManager()->isTraining() ? ", lesson" : "",
        player.context().tutorial ? ", tutorial" : "", leaving ? ", the top window sliding out" : "",
        tutorial ? concat(' ', static_cast<int>(tutorial->type()), " step ", tutorial->currentState() + 1) : "",
        tutorial && promptedSpot(player)
            ? concat(", asked to tap ", promptedSpot(player)->x, " ", promptedSpot(player)->y)
            : "",
        "; ", player.describeScreen());
}

}  // namespace

int setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

std::vector<Point> buttonSpots(const Player& player) {
    std::vector<Point> spots;
    for (Layer* layer : player.context().engine().layers()) collectButtonSpots(player, *layer, spots);
    return spots;
}

void dismissWindow(Player& player) {
    if (player.windows().getWindowAtTop()->backButton() && !player.context().softKeyboardOnScreen) {
        return player.pressBack();
    }
    std::vector<Point> spots;
    collectButtonSpots(player, *player.windows().getWindowAtTop(), spots);
    // The cross is at the top right, and a Cancel lies left of its OK.
    const auto rank = [](Point spot) { return std::pair(roundDown(spot.y / 100), spot.x > 500 ? -spot.x : spot.x); };
    if (!spots.empty()) player.tapAt(std::ranges::min(spots, {}, rank));
}

bool atRest(const Player& player) {
    const Game& game = player.game();
    return !player.context().tutorial && player.context().gameMode == GameMode::STANDARD_MODE &&
           !player.windows().getWindowAtTop() && !game.cutscene->isOn() && !game.tunnel->visible() &&
           !player.level().getElevator()->keepling() && !player.level().getCelebrityFloorManager()->isTraining() &&
           !webView(player) && player.reach(*game.gui->menuBtn());
}

void comeToRest(Player& player) {
    for (int look = 0; !player.platform().testHost().exited && !atRest(player); ++look) {
        if (look == PATIENCE) throw std::runtime_error("no way back to the shelter: " + describeGame(player));
        stepTowardsRest(player, look);
        for (int i = 0; i < FRAMES_BETWEEN_LOOKS && !player.platform().testHost().exited; ++i)
            player.platform().frame();
    }
}

void checkShelter(const Player& player) {
    const auto require = [](bool holds, const auto&... fault) {
        if (!holds) throw std::runtime_error(concat(fault...));
    };
    const CurrencyManager& money = player.money();
    require(std::min({money.gold, money.social, money.premium}) >= 0, "in debt: ", money.gold, " gold, ", money.social,
            " supplies, ", money.premium, " diamonds");

    const FloorList& floors = *player.level().floors();
    std::map<int, int> people;
    std::set<const Keepling*> seen;
    for (const auto& resident : *player.level().keeplings()) {
        require(seen.insert(resident).second, "resident ", resident->id(), " is there twice");
        if (as<Celebrity>(resident)) continue;
        if (const int work = resident->workFloor(); work > 0) {
            require(work <= count(floors) && as<ProductionFloor>(floors[work - 1]), "someone works on floor ", work);
            require(++people[work] <= ProductionFloor::MAX_WORKERS, "too many work on floor ", work);
        }
        const int home = resident->homeFloor();
        if (home > 0 && home <= count(floors) && floors[home - 1]->type() == FloorType::SHELTER) {
            require(++people[home] <= Floor::PLACES, "too many live on floor ", home);
        }
    }
    for (const auto& floor : floors) {
        const int places = as<ProductionFloor>(floor) ? ProductionFloor::MAX_WORKERS : Floor::PLACES;
        require(floor->numberOfKeeplings() <= places, "floor ", floor->number(), " is overfull");
    }
}

}  // namespace test
