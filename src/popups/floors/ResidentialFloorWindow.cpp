/*
 * Shows residents in the first places and ways to move someone in on the rest, with a tab's
 * position in the list serving as its place. Filling the window stores the data first, then builds
 * the frame with its portraits, and the tabs after them. The tabs alone are rebuilt when the
 * player leaves an open friend grid, which had taken the place of one offer tab. The queries for
 * tutorials search the tabs by type on every call, so they answer for what is there at that
 * moment.
 */
#include "popups/floors/ResidentialFloorWindow.h"

#include "enums/ZentraStatisticsTypes.h"
#include "popups/floors/Eviction.h"
#include "popups/floors/MoveInAFriendTab.h"
#include "popups/floors/MoveInKeeplingTab.h"
#include "popups/floors/MoveOutKeeplingTab.h"
#include "residents/Keepling.h"
#include "shelter/floors/Floor.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace skv {
namespace {

constexpr double BOOKMARK_WIDTH = 84;
// Where the feet of a bookmark's portrait are.
constexpr double PORTRAIT_FOOT = 99;

}  // namespace

// Goes by a tab's actual type, in the order of places. With three residents and no grid open, the
// first MoveInKeeplingTab is the one at index 3.
template <class Tab>
Tab* ResidentialFloorWindow::firstTab() const {
    for (SkelSprite* tab : _tabs) {
        if (auto* found = as<Tab>(tab)) return found;
    }
    return nullptr;
}

void ResidentialFloorWindow::initResidentialFloorWindow(std::vector<Ref<Keepling>> keeplings,
                                                        const Ref<FloorList>& floors, MoveInOffer offer) {
    destroyChildren();
    _keeplings = std::move(keeplings);
    // Surplus residents are dropped, since there is neither a bookmark nor a tab for them.
    if (count(_keeplings) > Floor::PLACES) _keeplings.resize(Floor::PLACES);
    _floors = floors;
    _offer = std::move(offer);
    init();
    clipToScreen();
    initTabs();
    // Sent last, so that listeners find the tabs already built.
    dispatch(SkelEvents::INIT);
}

void ResidentialFloorWindow::setupGraphics() {
    addFrame("violet", {.art = "bookmark_grey_small", .fillWidth = 60, .pitch = 87, .count = Floor::PLACES});
    for (int place = 0; place < Floor::PLACES; ++place) {
        const double left = _bookmarks[place]->x();
        if (place >= count(_keeplings)) {
            addCentred("empty_keepling", {left, 18, BOOKMARK_WIDTH, 80})->setTouchable(false);
            continue;
        }
        // The holder stands at the portrait's feet, about which it grows and shrinks.
        SkelSprite* holder = addGroup({left + BOOKMARK_WIDTH / 2, PORTRAIT_FOOT});
        holder->setTouchable(false);
        SkelSprite* portrait = holder->add(_keeplings[place]->avatar(), {});
        // The portrait's size counts only once its picture has loaded. A picture 60 by 80 then
        // goes to (-30, -80), which puts the middle of its lower edge on the holder's origin.
        portrait->whenLoaded(portrait,
                             [portrait] { portrait->setPosition(-portrait->width() / 2, -portrait->height()); });
        _tabAvatars.emplace_back(holder);
    }
}

void ResidentialFloorWindow::sizePortraits(int current) {
    // There is one holder per resident, so when the current place is a free one, no portrait
    // matches and all of them stay small.
    for (int place = 0; place < count(_tabAvatars); ++place) {
        _tabAvatars[place]->setScale(place == current ? 1 : 0.8);
        _tabAvatars[place]->setY(PORTRAIT_FOOT - (place == current ? 3 : 0));
    }
}

void ResidentialFloorWindow::initTabs() {
    _verticalCanvas->destroyChildren();
    _tabs.clear();
    std::vector<int> floorNames;
    for (const Floor* floor : *_floors) floorNames.push_back(floor->floorName());
    for (int place = 0; place < Floor::PLACES; ++place) {
        Ref<SkelSprite> tab;
        if (place < count(_keeplings)) {
            const auto card = makeRef<MoveOutKeeplingTab>(_context);
            card->init(_keeplings[place], floorNames, false);
            card->addEventListener(SkelEvents::TOUCH_FAP, this, &ResidentialFloorWindow::onMoveOutWanted);
            tab = card;
        } else {
            // Kept places are counted from the end: with five places and two kept, those at 3 and
            // 4 are kept. A resident who already lives there takes precedence, as only free places
            // get this far.
            const bool kept = place >= Floor::PLACES - _offer.keptPlaces;
            tab = makeRef<MoveInKeeplingTab>(_context, place, _offer, kept);
            tab->addEventListener(SkelEvents::MOVE_IN_FRIEND_TAB, this, &ResidentialFloorWindow::onFriendGridWanted);
        }
        addTab(tab)->setY(TAB_TOP);
        swipeOn(*tab);
    }
    sizePortraits(_currentIndex);
}

void ResidentialFloorWindow::onMoveOutWanted(Event& event) {
    // The cast relies on this listener being added to residents' cards only. The member keeps the
    // eviction alive after this call returns.
    _eviction = makeRef<Eviction>(*this, as<MoveOutKeeplingTab>(event.currentTarget)->keepling(), _floors);
}

void ResidentialFloorWindow::onFriendGridWanted(Event& event) {
    auto* offers = as<MoveInKeeplingTab>(event.currentTarget);
    detach(offers);
    offers->destroy();
    _context.zentraIntegrationManager().reportMode(ZentraStatisticsTypes::MOVE_FRIEND);

    auto* grid = _verticalCanvas->addNew<MoveInAFriendTab>({offers->x(), 0});
    // The grid takes over the offer tab's entry as well as its x, so the places of the other tabs
    // don't shift and firstTab can find the grid.
    _tabs.at(offers->tabIndex()) = grid;
    swipeOn(*grid);
    grid->reloadFriends();
}

// Moving to another place closes an open friend grid by rebuilding the tabs, while choosing the
// current place again leaves it open. The portraits are sized after initTabs, because that sizes
// them for the old index, which is still the current one at that point.
void ResidentialFloorWindow::gotoBookmark(int index) {
    if (index != _currentIndex) {
        if (firstTab<MoveInAFriendTab>()) {
            _context.zentraIntegrationManager().reportMode(ZentraStatisticsTypes::UI);
            initTabs();
        }
        sizePortraits(index);
    }
    FloorWindow::gotoBookmark(index);
}

int ResidentialFloorWindow::gotoFirstMoveInBookmark() {
    const auto* tab = firstTab<MoveInKeeplingTab>();
    if (!tab) return -1;
    // The index is read before the move, because gotoBookmark may rebuild the tabs and this one
    // would be gone.
    const int place = tab->tabIndex();
    gotoBookmark(place);
    return place;
}

void ResidentialFloorWindow::tick(double elapsedMillis) {
    for (SkelSprite* tab : _tabs) {
        // A resident's card matches neither cast and gets no tick from here.
        if (auto* offers = as<MoveInKeeplingTab>(tab)) offers->tick(elapsedMillis);
        if (auto* grid = as<MoveInAFriendTab>(tab)) grid->tick(elapsedMillis);
    }
    FloorWindow::tick(elapsedMillis);
}

// Lets go of the residents and the waiting avatar, so that a closed window doesn't keep them
// alive.
void ResidentialFloorWindow::destroy() {
    FloorWindow::destroy();
    _keeplings.clear();
    _offer.waitingAvatar = nullptr;
}

// Null not only when every place is taken, but also while the friend grid stands on the only free
// one.
SkelButton* ResidentialFloorWindow::getMoveInButton() const {
    const auto* tab = firstTab<MoveInKeeplingTab>();
    return tab ? tab->getMoveInButton() : nullptr;
}

std::vector<Ref<DisplayObject>> ResidentialFloorWindow::getMoveInFriendSlot() const {
    const auto* tab = firstTab<MoveInKeeplingTab>();
    return tab ? tab->getMoveInFriendSlot() : MoveInKeeplingTab::Pieces{};
}

std::vector<Ref<DisplayObject>> ResidentialFloorWindow::getMoveInInstantlySlot() const {
    const auto* tab = firstTab<MoveInKeeplingTab>();
    return tab ? tab->getMoveInstantlySlot() : MoveInKeeplingTab::Pieces{};
}

SkelButton* ResidentialFloorWindow::getMoveInInstantly() const {
    const auto* tab = firstTab<MoveInKeeplingTab>();
    return tab ? tab->getMoveInstantlyButton() : nullptr;
}

SkelSprite* ResidentialFloorWindow::getFriend() const {
    const auto* grid = firstTab<MoveInAFriendTab>();
    return grid ? grid->getFriend() : nullptr;
}

// False also means that no grid is open, so it can't be read as "still loading".
bool ResidentialFloorWindow::friendsLoaded() const {
    const auto* grid = firstTab<MoveInAFriendTab>();
    return grid && grid->friendsLoaded();
}

}  // namespace skv
