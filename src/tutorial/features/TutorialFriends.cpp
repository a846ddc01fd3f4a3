/*
 * Shows the player how a friend moves in, is hired and makes a good at once. Before any step is
 * set up, init makes sure that a friend is left and picks one workplace, which then serves the
 * whole lesson. The friend who moves in is stored in the scene, and the hiring step finds his row
 * through that entry. The steps alternate between the home window and the production window, and
 * each must have been opened by an earlier step before its scripts look it up.
 */
#include "data/records/FriendState.h"
#include "lang/Language.h"
#include "popups/floors/ResidentialFloorWindow.h"
#include "popups/production/HireTabSlot.h"
#include "popups/production/ProductionSlot.h"
#include "popups/production/ProductionWindow.h"
#include "residents/Keepling.h"
#include "shelter/Level.h"
#include "shelter/floors/ResidentialFloor.h"
#include "shelter/production/ProductionFloor.h"
#include "social/FriendManager.h"
#include "tutorial/Moves.h"
#include "tutorial/features/FeatureTutorials.h"

namespace skv {

using namespace moves;

namespace {

// The portrait of a hired worker has this long to reach its bookmark.
constexpr double HIRING_SECONDS = 0.7;

// An empty list also counts as housed, since all_of is true for it, and the tutorial then ends at
// once.
bool allFakeFriendsHoused(FriendManager& friends) {
    return std::ranges::all_of(friends.getFakeFriends(),
                               [&](const std::string& id) { return friends.getInfo(id)->homeFloor != NO_FLOOR; });
}

// An idle floor whose window has a Hire row: the next worker's slot must not be locked.
ProductionFloor* findWorkplace(const Level& level) {
    for (Floor* candidate : *level.floors()) {
        auto* floor = as<ProductionFloor>(candidate);
        if (!floor || !floor->isOpened() || !floor->allSlotsFree()) continue;
        // The number of workers is also the index of the next free slot: with one worker,
        // productions()[1] must be unlocked. With as many workers as productions no slot is left,
        // and the count check has to come first to keep the index in range.
        const int next = floor->numberOfKeeplings();
        if (next < count(floor->productions()) && floor->productions()[next]->unlocked()) return floor;
    }
    return nullptr;
}

// The result is dereferenced directly, so this may be called only while the window is open. The
// same holds for workWindow.
ResidentialFloorWindow& homeWindow(State& step) {
    return *step.windows().find<ResidentialFloorWindow>();
}

ProductionWindow& workWindow(State& step) {
    return *step.windows().find<ProductionWindow>();
}

void sayWithName(State& step, ProductionFloor& workplace) {
    step.setParams({step.context().language().getText(workplace.floorName())});
    step.say();
}

// The tap that started the tutorial has yet to open the floor's window.
void greet(State& step) {
    dimScene(step);
    // The next step looks the home window up at once, so the greeting must not be over before a
    // window has been added.
    step.on(step.windows(), SkelEvents::WINDOW_ADDED, [&step] { step.say(); });
}

void askForFriend(State& step) {
    ResidentialFloorWindow& window = homeWindow(step);
    whenSettled(step, window, [&] {
        for (DisplayObject* piece : window.getMoveInFriendSlot()) step.lightAll(*piece);
        step.talk();
        step.pointAt(*window.getMoveInButton(), {100, 0});
        step.completeOn(*window.getMoveInButton(), SkelEvents::TOUCH_FAP);
    });
    // The move is requested after whenSettled is in place, and the tabs are held last, once the
    // window is on its way to the right one.
    window.gotoFirstMoveInBookmark();
    holdTabs(step, window);
}

void pickFriend(State& step, ResidentialFloor& home, ProductionFloor& workplace) {
    ResidentialFloorWindow& window = homeWindow(step);
    step.talk();
    holdTabs(step, window);
    const auto pointAtFirst = [&step, &window] {
        SkelSprite* tile = window.getFriend();
        // An empty grid has no first tile. Nothing is lit then, and the next FRIENDS_LOADED tries
        // again.
        if (!tile) return;
        step.lightAll(*tile);
        step.pointAt(*tile, {100, 50}, ArrowSide::RIGHT);
    };
    // The grid may be filled twice, with new tiles: by the built-in friends when a request is lost, then by the
    // server's late answer. Each filling needs its first tile lit, or nothing could be tapped.
    if (window.friendsLoaded()) pointAtFirst();
    step.onEach(window, SkelEvents::FRIENDS_LOADED, [pointAtFirst](Event&) { pointAtFirst(); });
    step.on(step.level(), SkelEvents::MOVED_IN_SKILLED_KEEPLING, [&] {
        // The newest resident of the home is the friend who has just moved in. He gets the
        // workplace's speciality, so the job is sure to suit him, and becomes keepling(0) for
        // hireFriend.
        step.scene().keeplings.emplace_back(home.getLastKeepling())->setSpeciality(workplace.floorName());
        step.complete();
    });
}

void openFloor(State& step, Floor& floor) {
    step.talk();
    reach(step, floor, [&] {
        pointAtFloor(step, floor);
        step.completeOn(step.windows(), SkelEvents::WINDOW_ADDED);
    });
}

void openWorkplace(State& step, ProductionFloor& workplace) {
    const std::string name = step.context().language().getText(workplace.floorName());
    step.setParams({name, name});
    step.windows().removeAll();
    openFloor(step, workplace);
}

void askForWorker(State& step) {
    ProductionWindow& window = workWindow(step);
    step.talk();
    whenFilled(step, window, [&] {
        holdTabs(step, window);
        step.lightAll(*window.getFirstHireSlot());
        step.pointAt(*window.getFirstHireButton(), {110, 0});
        step.completeOn(*window.getFirstHireSlot(), SkelEvents::REQUEST_HIRE);
    });
}

void hireFriend(State& step) {
    ProductionWindow& window = workWindow(step);
    step.talk();
    step.on(window, SkelEvents::BOOKMARK_CHANGED, [&] {
        // His row may be anywhere in the list, so it is selected first and only then fetched for
        // the light and the arrow.
        window.selectHireSlotWithKeepling(&step.keepling(0));
        holdTabs(step, window);
        HireTabSlot& row = *window.getHireSlotWithKeepling(&step.keepling(0));
        step.lightAll(row);
        step.pointAt(row, {250, 0});
        step.on(row, SkelEvents::TOUCH_FAP, [&step] { step.after(HIRING_SECONDS, [&step] { step.complete(); }); });
    });
}

void produce(State& step) {
    ProductionWindow& window = workWindow(step);
    step.talk();
    // The slot is fetched inside the callback, because the window is still to be moved to its
    // first tab below.
    whenSettled(step, window, [&] {
        ProductionSlot& slot = *window.getLastProductionSlot();
        step.lightAll(slot);
        step.pointAt(*slot.getButton(), {100, 0});
        step.completeOn(slot, SkelEvents::PRODUCE);
    });
    window.gotoBookmark(0);
    holdTabs(step, window);
}

void watchProduction(State& step, ProductionFloor& workplace) {
    step.light(workplace);
    holdShelter(step);
    step.on(workplace, SkelEvents::FX_FINISHED, [&step] {
        step.release();
        step.say();
    });
}

void takeGoods(State& step, ProductionFloor& workplace) {
    step.talk();
    reach(step, workplace, [&] {
        step.light(workplace);
        step.pointAt(*workplace.getGoodsMarker(), {-50, 50}, ArrowSide::LEFT);
        step.completeOn(workplace, SkelEvents::FLOOR_CLICKED);
    });
}

// The window has only just been opened here, so it must be filled before the earlier script can
// run on it again. The step ends with the tap on the button; no second friend is picked.
void askForSecondFriend(State& step) {
    whenFilled(step, homeWindow(step), [&step] { askForFriend(step); });
}

void summary(State& step) {
    step.summarise({{"tutorial_summary/2/1", text::FriendsSummary1, {55, 100}, M_PI / 30},
                    {"tutorial_summary/2/2", text::FriendsSummary2, {345, 230}, -M_PI / 15},
                    {"tutorial_summary/2/3", text::FriendsSummary3, {60, 420}, M_PI / 8}});
}

}  // namespace

void TutorialFriends::init(const Ref<TutorialScene>& scene) {
    // Both early returns leave before the steps are set and the base class is started. The check
    // for friends comes first, so a finished lesson ends even when no workplace is free.
    if (allFakeFriendsHoused(_context.friendManager())) return onTutorialEnd();
    const Ref<ProductionFloor> workplace = findWorkplace(*scene->level);
    if (!workplace) return cancel();
    const Ref<ResidentialFloor> home = scene->level->getResidentialFloor();

    // Adapts a script that needs the workplace to the form of a step. The Ref is copied into each
    // one, so the floor stays available however late the step runs.
    const auto atWork = [workplace](void (*script)(State&, ProductionFloor&)) {
        return [=](State& step) { script(step, *workplace); };
    };
    _steps = {
        {greet, 33},
        {askForFriend, 34},
        {say, 35},
        {[=](State& step) { pickFriend(step, *home, *workplace); }, 36},
        {atWork(sayWithName), 37},
        {atWork(sayWithName), 38},
        {atWork(openWorkplace), 39},
        {askForWorker, 40},
        {hireFriend, 41},
        {say, 42},
        {produce, 43},
        {atWork(watchProduction), 44},
        {atWork(takeGoods), 45},
        {say, 46},
        {[=](State& step) { openFloor(step, *home); }, 47},
        {askForSecondFriend, 48},
        {say, 49},
        {summary},
    };
    Tutorial::init(scene);
}

}  // namespace skv
