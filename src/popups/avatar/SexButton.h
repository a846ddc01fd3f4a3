#pragma once

#include "enums/SexType.h"
#include "ui/SkelSprite.h"

namespace vantor {
class TouchEvent;
}

namespace skv {

// One of a pair of buttons, of which the chosen one stays pressed. It sends TOUCH_FAP for a tap.
class SexButton : public SkelSprite {
public:
    SexButton(IContext& context, SexType sex);

    SexType sex() const { return _sex; }
    void setChosen(bool chosen);

private:
    void onTouch(TouchEvent& event);

    SexType _sex;
    Ref<SkelSprite> _art;
    // The touch under way may still become a tap.
    bool _armed = false;
};

}  // namespace skv
