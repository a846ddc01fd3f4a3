/*
 * Runs the window of a production floor: tab 0 lists the goods, and tabs 1 to 3 hold a card for
 * each worker and a hire tab for each free place. Each initWindow call rebuilds the tabs,
 * bookmarks and rows from a Filling, while the frame is built once. Workers are numbered from 1
 * without gaps, so the free places come last, and the search for a free place relies on that. Taps
 * in rows and lists are sent on as production or resident events; the window itself changes no
 * production and hires nobody.
 */
#include "popups/production/ProductionWindow.h"

#include <array>

#include "events/KeeplingEvent.h"
#include "events/ProductionEvent.h"
#include "popups/production/HireTabSlot.h"
#include "popups/production/KeeplingEvictingPopupWindow.h"
#include "popups/production/KeeplingTab.h"
#include "popups/production/PremiumHireConfirmationWindow.h"
#include "popups/production/ProductionSlot.h"
#include "popups/production/WorkaholicHireConfirmationWindow.h"
#include "residents/Keepling.h"
#include "shelter/production/ProductionInfo.h"
#include "ui/windows/WindowFactory.h"

namespace skv {
namespace {

// Tab 0 has the goods, so a place's number is also its tab's.
constexpr int PLACES = 3;
constexpr Point FIRST_ROW{45, 125};
// Three rows begin at 125, 295 and 465.
constexpr double ROW_PITCH = 170;
constexpr double BOOKMARK_WIDTH = 101;
constexpr double PORTRAIT_SCALE = 0.8;
constexpr double PORTRAIT_FOOT_Y = 100;

constexpr std::array ROW_ACTIONS = {SkelEvents::UNLOCK, SkelEvents::PRODUCE, SkelEvents::BUY, SkelEvents::SELL,
                                    SkelEvents::COLLECT};

std::string_view colourOf(FloorType type) {
    switch (type) {
        case FloorType::SECURITY: return "green";
        case FloorType::CULTURE: return "pink";
        case FloorType::SCIENCE: return "blue";
        case FloorType::WORKSHOP: return "purple";
        default: return "orange";
    }
}

// Each worker runs one more line, but a sale goes on without any.
SlotType rowTypeOf(const ProductionInfo& line, int index, int workers) {
    // Tested first, so a line that is selling keeps its normal row whatever the lock or the number
    // of workers says.
    if (line.state() == ProductionStateType::SELL) return SlotType::NORMAL;
    if (!line.unlocked()) return SlotType::LOCKED;
    // Without workers the first row offers to hire and the others are blocked. With one worker the
    // rows are normal, hire and blocked; with three, all three are normal.
    return index < workers ? SlotType::NORMAL : index == workers ? SlotType::HIRE : SlotType::BLOCKED;
}

std::optional<int> noteFor(int index, int workers) {
    // A row that offers to hire may get a note too, but ProductionSlot reads it only on a blocked
    // one. The first row is never blocked, so it needs none.
    if (index == 0 || index < workers) return std::nullopt;
    return index == 1 ? text::SlotNeedsTwoWorkers : text::SlotNeedsThreeWorkers;
}

SkelButton* buttonOf(const ProductionSlot* row) {
    return row ? row->getButton() : nullptr;
}

}  // namespace

void registerProductionWindows(WindowFactory& factory) {
    factory.add<ProductionWindow, PremiumHireConfirmationWindow, WorkaholicHireConfirmationWindow,
                KeeplingEvictingPopupWindow>();
}

// Filling

void ProductionWindow::initWindow(Filling filling) {
    // Stored first, because setupGraphics and the filling of the tabs take their colour and skills
    // from it.
    _floorType = filling.floorType;
    // Only the first filling finds no tabs. Later ones keep the frame and replace what stands in
    // it.
    if (_tabs.empty()) init();
    _bookmarkCanvas->destroyChildren();
    _avatarCanvas->destroyChildren();
    initTabs(filling);
    initProductionTab(filling);
    // The index survives the refill, so the player stays at the same place even if a card there
    // has become a hire tab or the reverse.
    gotoBookmark(_currentIndex);
    // Sent last, when the tabs and rows can be asked for.
    dispatch(SkelEvents::INIT);
}

void ProductionWindow::setupGraphics() {
    addFrame(colourOf(_floorType), {.art = "bookmark_grey", .fillWidth = 65, .pitch = 110, .count = 1 + PLACES});
    // Part of the marker, so it moves along with it.
    _corner = _selectedBookmark->addGroup({70, 12});
    if (const auto icon = WindowFactory::getIconName(_floorType)) {
        addCentred(*icon, {_bookmarks[0]->x(), 16, BOOKMARK_WIDTH, 84})->setTouchable(false);
    }
    _avatarCanvas = addGroup();
    // The portraits lie over the bookmarks and must let touches through to them.
    _avatarCanvas->setTouchable(false);
    addEventListener(SkelEvents::BOOKMARK_CHANGING, this, &ProductionWindow::onBookmarkChanging);
}

void ProductionWindow::initTabs(Filling& filling) {
    clipToScreen();
    // Takes the tabs away from the end and keeps tab 0, whose rows initProductionTab replaces.
    for (; count(_tabs) > 1; _tabs.pop_back()) {
        detach(_tabs.back());
        _tabs.back()->destroy();
    }

    // Sorting by the old tab keeps the order the player knows, and the loop then closes the gaps:
    // workers on tabs 1 and 3 end up on 1 and 2. The sort is stable, so workers with equal tabs
    // keep the order they came in.
    std::ranges::stable_sort(filling.workers, {}, [](const auto& worker) { return worker->tab(); });
    for (int place = 1; place <= PLACES; ++place) {
        if (place <= count(filling.workers)) {
            const Ref<Keepling>& worker = filling.workers[place - 1];
            // Written to the resident before addWorkerBookmark, which finds the bookmark by this
            // number.
            worker->setTab(place);
            const auto card = makeRef<KeeplingTab>(_context);
            card->init(worker, filling.floorNames, true);
            addTab(card)->setY(TAB_TOP);
            addWorkerBookmark(*worker, filling.floorName);
        } else {
            const auto tab = makeRef<HireTab>(_context);
            tab->init(_floorType, filling.candidates, filling.floorName, SWIPE_AREA);
            tab->addEventListener(SkelEvents::HIRE_KEEPLING, this, &ProductionWindow::onHire);
            // Lets a swipe that begins on the list move the tabs; followsMove decides between the
            // two.
            swipeOn(*tab);
            addTab(tab)->setY(TAB_TOP);
            _avatarCanvas->addCentred("empty_keepling", {_bookmarks[place]->x(), 22, BOOKMARK_WIDTH, 78});
        }
    }
}

void ProductionWindow::addWorkerBookmark(Keepling& worker, int floorName) {
    const double x = _bookmarks[worker.tab()]->x();
    SkelSprite* portrait = _avatarCanvas->add(worker.avatar(), {x + 3, 0});
    portrait->setScale(PORTRAIT_SCALE);
    // Portraits differ in height and are lined up at their feet, once loaded: one 120 high is
    // drawn 96 high and placed at 4.
    portrait->whenLoaded(portrait,
                         [portrait] { portrait->setY(PORTRAIT_FOOT_Y - portrait->height() * PORTRAIT_SCALE); });

    const int skill = worker.getSkill(_floorType);
    const bool specialist = worker.speciality() == floorName;
    // The floor's colour marks a worker whose speciality is this floor; others get grey. The badge
    // moves 10 to the right for the highest skill.
    _bookmarkCanvas
        ->addPicture(concat("bookmark_", specialist ? colourOf(_floorType) : "grey", "_slot"),
                     {x + (skill == Keepling::MAX_SKILL ? 60 : 50), 20})
        ->addLabel(concat(skill), FontStyle::BUTTON_LOCKED, {0, 0, 40, 34});
}

void ProductionWindow::initProductionTab(const Filling& filling) {
    SkelSprite& tab = *_tabs.front();
    tab.destroyChildren();
    // The rows have just been destroyed as children of the tab, so the references to them must go
    // as well.
    _rows.clear();
    const int workers = count(filling.workers);
    for (int i = 0; i < count(filling.productions); ++i) {
        const Ref<ProductionInfo>& line = filling.productions[i];
        auto* row = tab.addNew<ProductionSlot>({FIRST_ROW.x, FIRST_ROW.y + i * ROW_PITCH});
        row->init(line, filling.busy, rowTypeOf(*line, i, workers), noteFor(i, workers));
        for (const EventType action : ROW_ACTIONS) row->addEventListener(action, this, &ProductionWindow::onRowAction);
        row->addEventListener(SkelEvents::REQUEST_HIRE, this, &ProductionWindow::gotoHireTab);
        swipeOn(*row);
        // Kept in the order of the productions, because onRowAction reports a row by its index
        // here.
        _rows.emplace_back(row);
    }
}

// Requests

void ProductionWindow::onRowAction(Event& event) {
    const auto* row = as<ProductionSlot>(event.currentTarget);
    std::optional<Point> start;
    // Only the start of a production carries a point on the screen, taken from the row.
    if (event.type == SkelEvents::PRODUCE) start = Point{row->globalX() + 30, row->globalY() - row->width() / 2};
    dispatch<ProductionEvent>(event.type, indexOf(_rows, row).value(), start);
}

// The place is only proposed here: it becomes the resident's when the hire has happened.
void ProductionWindow::onHire(Event& event) {
    const Ref<HireTabSlot> row = as<HireTab>(event.currentTarget)->currentSlot;
    // The hire goes to the first free place, not to the tab that was tapped: with one worker, a
    // choice made on tab 3 is sent with place 2, and the window moves there first.
    const int place = getFreeTabIndex();
    if (place != _currentIndex) gotoBookmark(place);
    dispatch<KeeplingEvent>(SkelEvents::HIRE_KEEPLING, row->keepling(), Point{row->globalX() + 50, row->globalY() + 20},
                            place);
}

// Tabs

HireTab* ProductionWindow::hireTabAt(int index) const {
    // Null for an index out of range as well as for a tab that is no hire tab, so callers can use
    // it as a test.
    return index >= 0 && index < count(_tabs) ? as<HireTab>(_tabs[index]) : nullptr;
}

std::vector<HireTab*> ProductionWindow::hireTabs() const {
    std::vector<HireTab*> tabs;
    for (int place = 1; place <= PLACES; ++place) {
        if (HireTab* tab = hireTabAt(place)) tabs.push_back(tab);
    }
    return tabs;
}

// Beyond the last tab when every place is taken.
int ProductionWindow::getFreeTabIndex() const {
    // Works because the free places come last: with one worker there are two hire tabs, and 4 - 2
    // gives tab 2. With three workers it gives 4, for which hireTabAt answers null.
    return PLACES + 1 - count(hireTabs());
}

void ProductionWindow::gotoHireTab() {
    const int place = getFreeTabIndex();
    // With every place taken there is nowhere to go, and the request is dropped.
    if (!hireTabAt(place)) return;
    hireTabAt(place)->showKeeplings();
    gotoBookmark(place);
}

void ProductionWindow::onTabLeft(int index) {
    // Folds the list away, so the tab shows its invitation when the player returns.
    if (HireTab* tab = hireTabAt(index)) tab->lostFocus();
}

void ProductionWindow::onBookmarkChanging() {
    // Emptied before the early return, so the goods and the hire tabs leave no skill of the last
    // worker on the marker.
    _corner->destroyChildren();
    const auto* card = _currentIndex < count(_tabs) ? as<KeeplingTab>(_tabs[_currentIndex]) : nullptr;
    if (!card) return;

    const Keepling& worker = *card->keepling();
    const int skill = worker.getSkill(_floorType);
    _corner->addPicture(concat("bookmark_", colourOf(_floorType), "_slot"));
    _corner->addLabel(concat(skill), FontStyle::BUTTON, {skill >= Keepling::MAX_SKILL ? 4.0 : -5.0, 2, 35, 30},
                      HAlign::RIGHT);
    // isFriend is asked first, since friendState is only read for a friend.
    if (worker.isFriend() && !worker.friendState()->fbId.empty()) _corner->addPicture("fb_icon", {6, 44});
    // The pictures here are new and have missed the highlighting of the marker, so it is applied
    // to them again.
    if (_selectedBookmark->highlighted()) _corner->highlightAll();
}

// A gesture either scrolls the lists or moves the strip, as its first step decides.
bool ProductionWindow::followsMove(Point step, bool first) {
    if (first) {
        // A step of 6 across and 4 down swipes, one of 3 across and 8 down scrolls, and a tie
        // swipes. The choice holds until the next gesture's first step.
        _swipingSideways = std::abs(step.y) <= std::abs(step.x);
        // The lists are held still during a swipe, so one finger does not move both.
        for (HireTab* tab : hireTabs()) _swipingSideways ? tab->disableSlide() : tab->enableSlide();
    }
    return _swipingSideways;
}

void ProductionWindow::enableSlide() {
    FloorWindow::enableSlide();
    for (HireTab* tab : hireTabs()) tab->enableSlide();
}

void ProductionWindow::disableSlide() {
    FloorWindow::disableSlide();
    for (HireTab* tab : hireTabs()) tab->disableSlide();
}

void ProductionWindow::tick(double elapsedMillis) {
    // Only the open tab needs its list moved and its rows culled.
    if (HireTab* tab = hireTabAt(_currentIndex)) tab->tick();
    for (const auto& row : _rows) row->tick();
    FloorWindow::tick(elapsedMillis);
}

void ProductionWindow::destroy() {
    FloorWindow::destroy();
    // The lookups below answer null from here on.
    _rows.clear();
}

// What tutorials point at

ProductionSlot* ProductionWindow::getProductionSlot(int index) const {
    return index >= 0 && index < count(_rows) ? _rows[index].get() : nullptr;
}

ProductionSlot* ProductionWindow::firstRowOf(SlotType type) const {
    const auto row = std::ranges::find(_rows, type, &ProductionSlot::getType);
    // Rows are in the order of the productions, so the first match is the topmost.
    return row == _rows.end() ? nullptr : row->get();
}

ProductionSlot* ProductionWindow::getLastProductionSlot() const {
    // Searches from the end and so finds the lowest row of the normal type.
    const auto row = std::ranges::find(_rows.rbegin(), _rows.rend(), SlotType::NORMAL, &ProductionSlot::getType);
    return row == _rows.rend() ? nullptr : row->get();
}

ProductionSlot* ProductionWindow::getFirstSlot(ProductionStateType state) const {
    // Looks at the state alone, so a row that is locked or offers to hire can be the answer too.
    const auto row = std::ranges::find(_rows, state, &ProductionSlot::getState);
    return row == _rows.end() ? nullptr : row->get();
}

SkelButton* ProductionWindow::getHireButton(int index) const {
    // Gives whatever button the row has, not necessarily one for hiring; null for a blocked row or
    // an index without a row.
    return buttonOf(getProductionSlot(index));
}

SkelButton* ProductionWindow::getFirstHireButton() const {
    return buttonOf(getFirstHireSlot());
}

SkelButton* ProductionWindow::getLastProductionButton() const {
    return buttonOf(getLastProductionSlot());
}

HireTabSlot* ProductionWindow::getHireSlot(int tabIndex) const {
    const HireTab* tab = hireTabAt(tabIndex);
    // The topmost candidate, or null when the tab holds a worker or has no candidates.
    return tab ? tab->getSlot() : nullptr;
}

// All hire tabs list the same residents.
HireTabSlot* ProductionWindow::getHireSlotWithKeepling(const Keepling* keepling) const {
    // The first free place is enough to search, and with none the answer is null.
    const HireTab* tab = hireTabAt(getFreeTabIndex());
    return tab ? tab->getSlotWithKeepling(keepling) : nullptr;
}

HireTabSlot* ProductionWindow::getHireSlotWithWorkaholic() const {
    // Unlike the search above this asks the open tab, so it answers null while the goods or a
    // worker's card are shown.
    const HireTab* tab = hireTabAt(_currentIndex);
    return tab ? tab->getSlotWithWorkaholic() : nullptr;
}

void ProductionWindow::selectHireSlotWithKeepling(const Keepling* keepling) {
    // Scrolls the list in each hire tab, so the row is in place whichever of them is opened.
    for (HireTab* tab : hireTabs()) tab->selectSlotWithKeepling(keepling);
}

void ProductionWindow::selectHireSlotWithWorkaholic() {
    // Does nothing unless a hire tab is open.
    if (HireTab* tab = hireTabAt(_currentIndex)) tab->selectSlotWithWorkaholic();
}

}  // namespace skv
