#pragma once

#include "vantor/display/Sprite.h"

namespace vantor {

// A transparent quad that marks the stencil in a DISPLAY_LIST layer. `DisplayObject::setMask` makes it.
class Mask final : public Sprite {
public:
    Mask(double width, double height);

    void render(Layer& layer) override;
};

}  // namespace vantor
