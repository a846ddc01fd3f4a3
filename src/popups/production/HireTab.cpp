/*
 * Offers the candidates for an empty work place, first as an invitation with a button and then as
 * a list that scrolls. Init builds both views once, and setUnfolded switches between them by
 * visibility alone. A touch on a row is either a tap, which sets currentSlot and sends
 * HIRE_KEEPLING, or is handed to the scroller. The owner calls tick, which moves the scroller and
 * hides the rows and headings that lie outside the view.
 */
#include "popups/production/HireTab.h"

#include "context/DeviceInfo.h"
#include "data/records/TutorialState.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "popups/production/HireTabSlot.h"
#include "residents/Keepling.h"
#include "ui/ScrollContainer.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowFactory.h"
#include "ui/windows/WindowManager.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

constexpr Point FRAME{45, 20};
constexpr double VIEW_TOP = 30;
constexpr double VIEW_SHORTER_BY = 85;
constexpr double FADE_WIDTH = 505;
constexpr double LIST_X = 75;
constexpr double LIST_TOP = 40;
constexpr double HEADING_HEIGHT = 60;
constexpr double ROW_GAP = 10;
// Rows are drawn only between these two heights of the tab.
constexpr double CULL_TOP = 10;
// The sum is 522, a little below the end of the view: with bounds 550 high the view is 465 high
// and ends at 495.
constexpr double CULL_BOTTOM = FRAME.y + 502;
constexpr double TAP_TRAVELS_PER_INCH = 1.8;

}  // namespace

void HireTab::init(FloorType floorType, const Candidates& candidates, int floorName, Box bounds) {
    // Stored before addList runs, which compares each resident with it to decide which row shows a
    // price.
    _workaholic = candidates.workaholic;
    add(_context.windowFactory().getBigSlot(), FRAME);

    const double viewHeight = bounds.height - VIEW_SHORTER_BY;
    _scroller = addNew<ScrollContainer>({0, VIEW_TOP}, 0, ROW_GAP);
    // In the first lesson the list is not clipped.
    _scroller->init(cut(bounds.width), cut(viewHeight), ScrollContainer::Orientation::VERTICAL,
                    _context.tutorialState().tutorialBasicCompleted);
    addList(floorType, candidates, floorName);

    // Added after the scroller, so the fades lie over the rows. They take no touches, which would
    // otherwise not reach the rows beneath.
    _fades = addGroup({FRAME.x + 23, VIEW_TOP});
    _fades->setTouchable(false);
    _fades->addStretched("slot_blende", {}, FADE_WIDTH);
    // Flipped, so it reaches upwards from the lower edge of the view.
    _fades->addStretched("slot_blende", {0, viewHeight}, FADE_WIDTH)->setScaleY(-1);

    _hireButton = addButton("btn_orange", text::Hire, {215, 370})->onTap(this, &HireTab::showKeeplings);
    _nobodyText = addLabel(text::NobodyToHire, FontStyle::PRODUCT_NAME, {121, 170, 400, 100});
    _invitation = addGroup();
    _invitation->addPicture("good_tile", {255, 70});
    if (const auto icon = WindowFactory::getIconName(floorType)) _invitation->addCentred(*icon, {255, 70, 132, 132});
    onPaper(_invitation->addLabel(translate(text::EmptyWorkPlace, translate(static_cast<int>(floorType))),
                                  FontStyle::PRODUCT_NAME, {121, 180, 400, 200}));
    // Settled before setUnfolded is called, because that reads this visibility to decide whether
    // the invitation may show.
    _nobodyText->setVisible(_slots.empty());
    setUnfolded(false);
    _hireButton->setVisible(!_slots.empty());
}

void HireTab::addList(FloorType floorType, const Candidates& candidates, int floorName) {
    _list = makeRef<SkelSprite>(_context);
    double y = LIST_TOP;
    // Adds a heading and its rows and moves y past them; an empty group leaves no heading and no
    // gap. The first heading stands at 40 and its first row at 100. After a plain row of 120 the
    // next begins at 230, after a perfect match of 160 at 270.
    const auto addSection = [&](int heading, const std::vector<Ref<Keepling>>& keeplings) {
        if (keeplings.empty()) return;
        _list->addLabel(heading, FontStyle::PRODUCT_LABEL_BOLD, {LIST_X, y, 480, HEADING_HEIGHT}, HAlign::LEFT);
        y += HEADING_HEIGHT;
        for (const auto& keepling : keeplings) {
            auto* row =
                _list->addNew<HireTabSlot>({LIST_X, y}, keepling, floorType, floorName, keepling == _workaholic);
            row->addEventListener(TouchEvent::TOUCH, this, &HireTab::onRowTouch);
            row->addEventListener(SkelEvents::TOUCH_FAP, this, &HireTab::onRowTapped);
            _slots.emplace_back(row);
            y += row->rowHeight() + ROW_GAP;
        }
    };
    addSection(text::UnemployedHeading, candidates.unemployed);
    // The check is needed because a list holding one null reference is not empty and would still
    // get a heading and a row.
    if (_workaholic) addSection(text::WorkaholicHeading, {_workaholic});
    addSection(text::EmployedHeading, candidates.employed);
    _scroller->addChild(_list);
}

void HireTab::setUnfolded(bool unfolded) {
    _hireButton->setVisible(!unfolded);
    _invitation->setVisible(!unfolded && !_nobodyText->visible());
    _scroller->setVisible(unfolded);
    _fades->setVisible(unfolded);
}

void HireTab::showKeeplings() {
    DeviceInfo::log("Hire tab / showKeeplings");
    setUnfolded(true);
    const TutorialState& seen = _context.tutorialState();
    const bool lessonIsDue =
        !seen.tutorialWorkaholicCompleted && seen.tutorialBasicCompleted && seen.tutorialFriendsCompleted;
    // The flag is exchanged only when the lesson is due, so unfolding the list earlier does not
    // use up the one request this tab makes.
    if (lessonIsDue && !std::exchange(_askedForTutorial, true)) {
        _context.windowManager().dispatch(SkelEvents::START_WORKAHOLIC_TUTORIAL);
    }
}

// Hears the touches that a row has not already answered itself. _touchPath adds up the length of
// the moves, not the distance from the start, so a finger that goes out and comes back has still
// travelled. At 180 dots per inch a release counts as a tap below 100. Whatever is not a tap goes
// on to the scroller, the beginning and the moves included.
void HireTab::onRowTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!touch) return;
    if (touch->isBegan()) _touchPath = 0;
    if (touch->isMoved()) _touchPath += touch->touchDistance();
    if (touch->isEnd() && _touchPath < _context.platform().device->dotsPerInch / TAP_TRAVELS_PER_INCH &&
        windowStillAnswers(*this)) {
        event.currentTarget->dispatch(SkelEvents::TOUCH_FAP);
    } else {
        _scroller->onTouch(event);
    }
}

void HireTab::onRowTapped(Event& event) {
    DeviceInfo::log("Hire tab / candidate chosen");
    // Set before the event goes out, because the listener reads the chosen row from here.
    currentSlot = as<HireTabSlot>(event.currentTarget);
    dispatch(SkelEvents::HIRE_KEEPLING);
}

void HireTab::tick() {
    // Without a clipping rect the list neither advances nor hides anything here.
    if (!_scroller->rect()) return;
    _scroller->tick();
    for (const auto& child : _list->children()) {
        // The height within the tab: with the list at -200, a child at 100 has its top at -70. A
        // plain row there ends at 50 and is shown; with the list at -245 it would end at 5, above
        // CULL_TOP, and be hidden.
        const double top = VIEW_TOP + _list->y() + child->y();
        // Null for a heading, which then counts with its own fixed height.
        const auto* row = as<HireTabSlot>(child);
        child->setVisible(top + (row ? row->rowHeight() : HEADING_HEIGHT) >= CULL_TOP && top <= CULL_BOTTOM);
    }
}

void HireTab::enableSlide() {
    _scroller->setEnableSlide(true);
}

void HireTab::disableSlide() {
    _scroller->setEnableSlide(false);
}

HireTabSlot* HireTab::getSlotWithKeepling(const Keepling* keepling) const {
    // Compares by identity. A null resident, as when there is no workaholic, matches no row.
    const auto row = std::ranges::find_if(_slots, [=](const auto& slot) { return slot->keepling() == keepling; });
    return row == _slots.end() ? nullptr : row->get();
}

void HireTab::selectSlotWithKeepling(const Keepling* keepling) {
    const HireTabSlot* row = getSlotWithKeepling(keepling);
    if (!row) return;
    // The offset is zero or negative: with the first row at 100 and the wanted one at 360 it is
    // -260. The first row exists here, since a row has been found.
    _scroller->scrollToBottom(getSlot()->y() - row->y());
    // Brings the visibility of the rows up to date at once, rather than with the next frame.
    tick();
}

void HireTab::destroy() {
    SkelSprite::destroy();
    // With the rows let go, getSlot and the searches answer null.
    _slots.clear();
    _workaholic = nullptr;
    currentSlot = nullptr;
}

}  // namespace skv
