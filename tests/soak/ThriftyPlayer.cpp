/*
 * Plays a visit as a chain of small chores. Each pass of the loop tries the chores in order until
 * one answers true, then lets the game come to rest and checks its rules. Chores read the game's
 * state to choose a target but act on it mostly by taps. True means that the turn is used up, even
 * when a tap found no target or another window came, so the next pass looks at everything afresh.
 * Times are counted from the first start and carry over between visits.
 */
#include "soak/ThriftyPlayer.h"

#include "meta/Achievement.h"
#include "meta/AchievementManager.h"
#include "play/Digging.h"
#include "play/Friends.h"
#include "play/Producing.h"
#include "play/Street.h"
#include "play/Tunnel.h"
#include "popups/menu/MenuWindow.h"
#include "popups/meta/AchievementSlot.h"
#include "popups/meta/AchievementsWindow.h"
#include "residents/Celebrity.h"
#include "residents/Courier.h"
#include "shelter/floors/ConstructFloor.h"
#include "soak/Habits.h"

namespace test {

using namespace skv;
using enum ProductionStateType;

namespace {

// Between two things done, and between two looks for something to do.
constexpr Millis BREATH = SECOND;
constexpr Millis GLANCE = 3 * SECOND;

// Floor numbers count from 1 and the list from 0, hence the step down by one. The test for a home
// above 0 must come first, or at() would be asked for a place outside the list.
Keepling* someoneJobless(const Level& level) {
    for (const auto& resident : *level.keeplings()) {
        const int home = resident->homeFloor();
        const bool livesHere = home > 0 && level.floors()->at(home - 1)->type() == FloorType::SHELTER;
        if (livesHere && resident->workFloor() == NO_FLOOR) return resident;
    }
    return nullptr;
}

}  // namespace

void ThriftyPlayer::visit(Millis at, Millis length) {
    // Visits must come in order, as the time away is counted from the end of the last one. If he
    // left at minute 10 and returns at minute 60, he was away for 50.
    restart(at - _lastLeft);
    _visitEnd = at + length;
    _longestLull = 0;
    for (Millis lastDeed = timePlayed(); timePlayed() < _visitEnd;) {
        // Taken before the chore, so the time that a chore needs is not counted as idle. After a
        // deed come one breath and then glances: lulls of 1, 4 and 7 seconds if coming to rest
        // takes no time.
        const Millis lull = timePlayed() - lastDeed;
        const bool busy = !atRest(*this) || doSomething();
        comeToRest(*this);
        checkShelter(*this);
        _longestLull = std::max(_longestLull, lull);
        if (busy) lastDeed = timePlayed();
        // Cars and people move by the frame, so time is jumped only while the street is empty.
        busy || !street::queue(*this).allArrivals().empty() ? wait(BREATH) : skip(GLANCE);
    }
    // The results are copied out before quit(), so that they can be asked for when the game is
    // closed.
    _openedFloors = level().levelInFloors();
    _summary = concat(_openedFloors, " floors, ", level().keeplings()->size(), " residents, ", money().gold, " gold, ",
                      money().social, " supplies, ", money().premium, " diamonds");
    _lastLeft = timePlayed();
    quit();
}

bool ThriftyPlayer::doSomething() {
    using Me = ThriftyPlayer;
    // The order is the priority. Couriers come last: carrying a resident is tried only if someone
    // other than a courier waits, while the last chore takes whoever is first in the queue.
    static constexpr std::pair<const char*, bool (Me::*)()> CHORES[] = {
        {"opens a floor", &Me::openFloor},           {"digs", &Me::dig},
        {"brings a resident", &Me::carryResident},   {"tends a floor", &Me::tendFloors},
        {"takes a reward", &Me::collectAchievement}, {"fetches supplies", &Me::fetchSupplies},
        {"brings a visitor", &Me::carryVisitor},     {"brings a courier", &Me::carryArrival}};
    for (const auto& [name, chore] : CHORES) {
        if (!(this->*chore)()) continue;
        logInfo("At", timePlayed() / SECOND, "s, with", money().gold, "gold, he", name, windows().getWindowAtTopType());
        return true;
    }
    return false;
}

bool ThriftyPlayer::awaitWindow(WindowName name) {
    wait(SECOND);
    return !context().tutorial && windows().getWindowAtTopType() == name;
}

// Accepts null, so callers can pass on the result of a search untested. True says that a tap was
// made, not that it had an effect.
bool ThriftyPlayer::tapIfPossible(DisplayObject* object) {
    const auto spot = object && !context().tutorial ? reach(*object) : std::nullopt;
    if (spot) tapAt(*spot);
    return spot.has_value();
}

// Floors

bool ThriftyPlayer::openFloor() {
    for (const auto& built : *level().floors()) {
        if (built->isOpened() || built->state()->buildingFinishTime > context().now()) continue;
        // Frames run during the scroll and the waits, so he holds his own reference to the floor
        // meanwhile.
        const Ref<Floor> held = built;
        scrollToFloor(held->number());
        wait(2 * SECOND);
        if (tapIfPossible(held->getOpenButton())) wait(2 * SECOND);
        return true;
    }
    return false;
}

bool ThriftyPlayer::dig() {
    const auto& slot = *as<ConstructFloor>(level().getConstructFloor()[0]);
    // One floor at a time: while any built floor is not yet open, the count of open ones is lower
    // and he does not dig.
    const bool digging = level().levelInFloors() < count(*level().floors());
    if (digging || slot.goldPrice > money().gold || slot.suppliesPrice > money().social) return false;

    scrollToFloor(count(*level().floors()) + 1);
    if (!tapIfPossible(level().getConstructionFloorBack()) || !awaitWindow(ChooseFloorWindow::NAME)) return true;
    const auto& choice = *windows().find<ChooseFloorWindow>();
    tapIfPossible(choice.buttonOf(nextFloorType([&](FloorType type) { return choice.buttonOf(type); })));
    return true;
}

// A room for a waiting expert; else homes, until every job can be filled; else the rarest trade.
FloorType ThriftyPlayer::nextFloorType(const std::function<bool(FloorType)>& onOffer) const {
    if (onOffer(FloorType::CELEBRITY)) return FloorType::CELEBRITY;
    const auto built = [&](FloorType type) { return std::ranges::count(*level().floors(), type, &Floor::type); };
    std::int64_t jobs = 0;
    for (const FloorType type : PRODUCTION_FLOOR_TYPES) jobs += ProductionFloor::MAX_WORKERS * built(type);
    // With four places to a home and three jobs to a trade, two homes and two trades give 8
    // against 6, so a trade is next. That makes 9 jobs, and then a home follows. Among equally
    // rare trades the first in the list wins.
    if (built(FloorType::SHELTER) * Floor::PLACES <= jobs) return FloorType::SHELTER;
    return std::ranges::min(PRODUCTION_FLOOR_TYPES, {}, built);
}

// Goods

// In turn, so that the quick goods at the top do not keep him from the deeper floors.
bool ThriftyPlayer::tendFloors() {
    const int floors = count(*level().floors());
    for (int i = 0; i < floors; ++i) {
        // With 5 floors and a stored 3 he looks at floors 4, 5, 1, 2 and 3. The floor he tends is
        // stored again, so he stays with it until it needs nothing more.
        const int number = (_nextFloorToTend + i) % floors + 1;
        auto* workplace = as<ProductionFloor>(&floor(number));
        if (!workplace || !workplace->isOpened() || !tend(*workplace)) continue;
        _nextFloorToTend = number - 1;
        return true;
    }
    return false;
}

bool ThriftyPlayer::tend(ProductionFloor& workplace) {
    if (workplace.isReadyToSell() || workplace.isCollect()) {
        tapFloor(workplace.number());
        return true;
    }
    if (hire(workplace)) return true;

    const auto& goods = workplace.productions();
    int row = bestGood(workplace);
    // An affordable unlock goes before making a good, and is possible even while the floor is
    // busy. Counting down leaves the topmost such row. Row i needs i + 1 workers, so two workers
    // give rows 0 and 1.
    for (int i = std::min(workplace.numberOfKeeplings(), count(goods)) - 1; i >= 0; --i) {
        if (!goods[i]->unlocked() && goods[i]->unlockCost() <= money().social) row = i;
    }
    if (row < 0) return false;
    tapFloor(workplace.number());
    if (!awaitWindow(ProductionWindow::NAME)) return true;
    auto& window = *windows().find<ProductionWindow>();
    if (!tapIfPossible(window.getHireButton(row)) && !context().tutorial) {
        tapIfPossible(showTab(*this, 0).getHireButton(row));
    }
    return true;
}

// The best one that is ready before he leaves, or else the best of all; -1 when none can be started.
int ThriftyPlayer::bestGood(const ProductionFloor& workplace) const {
    if (workplace.isBusy()) return -1;
    const auto& goods = workplace.productions();
    const auto inTime = [&](int row) { return timePlayed() + goods[row]->productionTime() * SECOND < _visitEnd; };
    int best = -1;
    for (int row = 0; row < std::min(workplace.numberOfKeeplings(), count(goods)); ++row) {
        if (goods[row]->state() != FREE || !goods[row]->unlocked()) continue;
        // Later rows count as better. With 10 minutes left and goods of 5, 8 and 60 minutes, row 1
        // wins, as the last one is too late. With 2 minutes left none is in time, so each row
        // replaces the one before and row 2 wins.
        if (best < 0 || inTime(row) || !inTime(best)) best = row;
    }
    return best;
}

bool ThriftyPlayer::hire(ProductionFloor& workplace) {
    const Ref<Keepling> candidate = someoneJobless(level());
    if (!candidate || workplace.numberOfKeeplings() >= ProductionFloor::MAX_WORKERS) return false;
    for (const auto& other : *level().floors()) {
        // Leaves the candidate to an open workplace with fewer workers, which keeps the staff
        // even. With 2, 1 and 0 workers, only the last floor hires.
        const bool needier = other->isOpened() && other->numberOfKeeplings() < workplace.numberOfKeeplings();
        if (as<ProductionFloor>(other) && needier) return false;
    }
    tapFloor(workplace.number());
    if (!awaitWindow(ProductionWindow::NAME)) return true;
    auto& window = *windows().find<ProductionWindow>();
    window.selectHireSlotWithKeepling(candidate);
    wait(SECOND / 2);
    if (tapIfPossible(window.getHireSlotWithKeepling(candidate))) wait(SECOND);
    return true;
}

// The elevator. Coming to rest finishes the ride.

bool ThriftyPlayer::carryResident() {
    const auto isCourier = [](const Ref<Keepling>& arrival) { return as<Courier>(arrival) != nullptr; };
    return !std::ranges::all_of(street::queue(*this).waitingKeeplings(), isCourier) && carryArrival();
}

bool ThriftyPlayer::carryArrival() {
    // Must come before the look at the first arrival, which is dereferenced at once.
    if (level().queueEmpty()) return false;
    // A premium arrival holds up the queue until he is paid for.
    const Keepling& first = *street::queue(*this).peekFirstKeeplingFromQueue();
    if (first.isPremium() && !first.isPremiumFree() && money().premium == 0) return false;
    if (!tapIfPossible(game().gui->getElevatorActionButton())) return false;
    if (awaitWindow(SkelWindows::MOVE_IN_PREMIUM_KEEPLING_FROM_QUEUE_WINDOW)) {
        tapIfPossible(findAll<SkelIconizedButton>(*windows().getWindowAtTop()).at(0));
    }
    return true;
}

bool ThriftyPlayer::carryVisitor() {
    for (const auto& each : *level().floors()) {
        const auto* door = as<TunnelFloor>(each);
        if (!door || door->empty()) continue;
        tapFloor(door->number());
        return true;
    }
    return false;
}

// Rewards

bool ThriftyPlayer::fetchSupplies() {
    const TunnelFloor* door = level().getFirstOpenedTunnel();
    // A visitor at the door has to be carried off first, since a tap on the floor then serves him.
    if (!door || !door->empty() || timePlayed() < _nextSupplies) return false;
    tapFloor(door->number());
    wait(BREATH);
    if (context().tutorial || !game().tunnel->visible()) return true;

    tunnel::waitForShafts(*this);
    for (int i = 0; const FriendShaft* shaft = game().tunnel->getFriendShaft(i); ++i) {
        if (!as<const AddFriendShaft>(shaft) && shaft->isReady()) tunnel::collect(*this, i);
    }
    // Set only after a real collection. When the tunnel did not open, he returned above and will
    // try again on a later turn.
    _nextSupplies = timePlayed() + cut<Millis>(FriendShaft::TWENTYTHREEHOURS);
    tunnel::leave(*this);
    return true;
}

bool ThriftyPlayer::collectAchievement() {
    const auto due = [](const AchievementState* goal) { return goal->completed && !goal->collectedBonus; };
    // With nothing due he must stop here, because the search for the slot below dereferences what
    // it finds.
    if (std::ranges::none_of(context().achievementManager().achievementsStates(), due)) return false;
    if (!tapIfPossible(game().gui->menuBtn()) || !awaitWindow(MenuWindow::NAME)) return true;
    tapIfPossible(windows().find<MenuWindow>()->buttonFor(AchievementsWindow::NAME));
    if (!awaitWindow(AchievementsWindow::NAME)) return true;
    auto& window = *windows().find<AchievementsWindow>();
    const auto slots = findAll<AchievementSlot>(window);
    AchievementSlot* slot = *std::ranges::find_if(slots, [&](auto* each) { return due(each->achievement()->state()); });
    // The slot may lie below the visible part of the list. The tap is tried before each drag, and
    // the tries end after ten drags.
    for (int drags = 0; drags < 10 && !tapIfPossible(slot); ++drags) {
        drag({320, 800}, {320, 600}, 20);
        wait(SECOND);
    }
    tapText(text::Collect);
    wait(BREATH);
    return true;
}

}  // namespace test
