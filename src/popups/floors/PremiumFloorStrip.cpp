/*
 * Lays the cards in a row on one masked sprite and pages by moving that sprite sideways. A touch's
 * moves add up to a path length; past a threshold they drag the strip, and the touch's end then
 * lets it glide to the current page. The page index changes in one place, during a drag or through
 * a flick at release. A flag marks the strip as moving until that glide completes or a new touch
 * begins, and meanwhile a card's choice is held back.
 */
#include "popups/floors/PremiumFloorStrip.h"

#include "enums/SkelSounds.h"
#include "events/SkelEvents.h"
#include "lang/Texts.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "popups/floors/PremiumFloorSlot.h"
#include "popups/meta/EdgeFade.h"
#include "ui/StyledTextField.h"
#include "vantor/Vantor.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

// Between the two sides of the window's frame.
constexpr Box BAND{14, 0, 606, 300};
constexpr double INSET = 80;
// A card is 479 wide, so 9 remain between neighbours.
constexpr double PITCH = 488;
constexpr double CARD_Y = (BAND.height - PremiumFloorSlot::HEIGHT) / 2;
constexpr double MIDDLE = IContext::DESIGN_WIDTH / 2;
constexpr double DRAG_THRESHOLD_INCHES = 1 / 4.5;
constexpr double LEAST_FLICK_STEP = 3;
constexpr int FLICK_MILLIS = 500;
constexpr double SNAP_SECONDS = 0.3;

}  // namespace

// An empty list still counts as one page, for the notice, and keeps the upper bound of the clamp
// in turnBy at 0 instead of -1.
PremiumFloorStrip::PremiumFloorStrip(IContext& context, const std::vector<std::shared_ptr<const FloorPremiumRow>>& rows)
    : SkelSprite(context), _pages(std::max(count(rows), 1)) {
    SkelSprite* view = addGroup();
    view->setMask(BAND);
    _strip = view->addGroup();
    _strip->addEventListener(TouchEvent::TOUCH, this, &PremiumFloorStrip::onTouch);
    for (int i = 0; i < count(rows); ++i) {
        _strip->addNew<PremiumFloorSlot>({INSET + PITCH * i, CARD_Y}, rows[i])
            ->addEventListener(SkelEvents::CREATE_NEW_FLOOR, this, &PremiumFloorStrip::onCardChosen);
    }
    if (rows.empty()) {
        onPaper(_strip->addPicture("more_floors_soon", {INSET, CARD_Y})
                    ->addLabel(text::MoreFloorsSoon, FontStyle::WINDOW_TITLE_SMALL,
                               {40, 25, PremiumFloorSlot::WIDTH - 80, 120}));
    }
    addEdgeFades(*this, BAND, ScrollContainer::Orientation::HORIZONTAL);
}

// A card hears a release before the strip does.
void PremiumFloorStrip::onCardChosen(Event& event) {
    if (!_moving) dispatchEvent(event);
}

// Measures the whole path of the touch, not its distance from the start, so a finger that returns
// to where it began has still dragged. At 180 dots per inch the threshold is 40.
bool PremiumFloorStrip::pastDragThreshold() const {
    return _distance >= _context.platform().device->dotsPerInch * DRAG_THRESHOLD_INCHES;
}

void PremiumFloorStrip::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(_strip);
    if (!touch) return;
    if (touch->isBegan()) {
        _moving = false;
        _distance = _firstStep = 0;
        _firstStepTime.reset();
    } else if (touch->isMoved()) {
        const double step = touch->getHorizontalMovement();
        // The flick's clock starts at the first sideways step, not when the finger lands, so
        // holding still beforehand doesn't spoil a flick.
        if (_firstStep == 0 && step != 0) {
            _firstStep = step;
            _firstStepTime = _context.now();
        }
        _distance += touch->touchDistance();
        _moving = pastDragThreshold();
        if (_moving) drag(step);
    } else if (touch->isEnd() && pastDragThreshold()) {
        release();
    }
}

void PremiumFloorStrip::drag(double step) {
    const double left = _strip->x() + step;
    const double right = left + INSET + PITCH * (_pages - 1) + PremiumFloorSlot::WIDTH;
    // A step that would take the cards too far past the screen's middle is dropped whole, not
    // shortened.
    if (left <= MIDDLE - 90 * _context.scale() && right >= MIDDLE + 50 * _context.scale()) _strip->setX(left);

    const double offPage = PITCH * _currentIndex + _strip->x();
    // The rest position of a page is -PITCH times its index. On page 1 with the strip at -240,
    // offPage is 248; adding 80 gives 328, which in a viewport 640 wide exceeds 320 and turns back
    // to page 0. Forgetting the first step's time then keeps release from turning a second page
    // for the same touch.
    if (std::abs(offPage) + INSET > _context.viewportWidth() / 2) {
        turnBy(offPage > 0 ? -1 : 1);
        _firstStepTime.reset();
    }
}

void PremiumFloorStrip::release() {
    if (_firstStepTime && std::abs(_firstStep) > LEAST_FLICK_STEP && _context.now() - *_firstStepTime < FLICK_MILLIS) {
        turnBy(_firstStep > 0 ? -1 : 1);
    }
    // A glide from an earlier touch may still be running and would compete for the same x.
    _context.engine().removeTweens(_strip);
    _context.engine()
        .tween(_strip, SNAP_SECONDS, Transitions::EASE_OUT)
        .x(-PITCH * _currentIndex)
        .onComplete(this, [this] { _moving = false; });
}

void PremiumFloorStrip::turnBy(int pages) {
    const int page = std::clamp(_currentIndex + pages, 0, _pages - 1);
    // The new index is stored in any case, but a turn that the clamp stopped at either end makes
    // no sound.
    if (page != std::exchange(_currentIndex, page)) playSound(SkelSounds::SWIPE);
}

}  // namespace skv
