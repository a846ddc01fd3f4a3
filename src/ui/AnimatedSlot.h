#pragma once

#include "ui/SkelSprite.h"

namespace skv {

// A small framed slot with moving stripes, which says that something is in progress. Its owner ticks it once a frame.
class AnimatedSlot : public SkelSprite {
public:
    explicit AnimatedSlot(IContext& context);

    // Without animation it is a bare slot.
    void setAnimate(bool animate);
    void tick();

    double speed = 1;

private:
    Ref<SkelSprite> _stripes;
    Ref<SkelSprite> _stripesAndFades;
    bool _animate = true;
};

}  // namespace skv
