#pragma once

#include "ui/SkelSprite.h"
#include "vantor/events/TouchEvent.h"

namespace skv {

// The banner that announces an offer. A tap sends TOUCH_FAP, a swipe CANCEL.
class PromotionTeaser : public SkelSprite {
public:
    PromotionTeaser(IContext& context, const Caption& offer);

private:
    void onTouch(TouchEvent& event);

    double _totalDistance = 0;
};

}  // namespace skv
