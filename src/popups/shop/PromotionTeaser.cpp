/*
 * Slides a banner in from beyond the right edge of the screen and turns a touch on it into one of
 * two events. The constructor hands the background's touches to onTouch. That adds up the path in
 * _totalDistance and decides when the touch ends.
 */
#include "popups/shop/PromotionTeaser.h"

#include "events/CancelEvent.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "ui/StyledTextField.h"
#include "ui/windows/WindowFactory.h"
#include "vantor/Vantor.h"

namespace skv {

PromotionTeaser::PromotionTeaser(IContext& context, const Caption& offer) : SkelSprite(context) {
    add(context.windowFactory().getGoldBackground(176, WindowType::NO_BUTTON), {})
        ->addEventListener(TouchEvent::TOUCH, this, &PromotionTeaser::onTouch);
    onPaper(addLabel(offer, FontStyle::WINDOW_TITLE_SMALL, {40, 15, 551, 120}));
    onPaper(addLabel(text::TapToSee, FontStyle::WINDOW_TITLE_SMALL, {40, 135, 551, 32}));
    setX(context.bounds().width);
    context.engine().tween(this, 0.8, Transitions::EASE_OUT_ELASTIC).x(0);
}

void PromotionTeaser::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!touch) return;
    if (touch->isBegan()) _totalDistance = 0;
    // The step of the end itself counts only after a move, so a press that never moved stays at 0
    // and is a tap.
    if (touch->isMoved() || (touch->isEnd() && _totalDistance > 0)) _totalDistance += touch->touchDistance();
    if (!touch->isEnd()) return;

    // With dotsPerInch at 160, a path of 160 is still a tap and 161 a swipe.
    if (_totalDistance <= _context.platform().device->dotsPerInch) return dispatch(SkelEvents::TOUCH_FAP);
    dispatch<CancelEvent>(SkelEvents::CANCEL, CancelEvent::Direction::UP);
}

}  // namespace skv
