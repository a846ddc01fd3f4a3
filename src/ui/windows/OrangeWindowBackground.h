#pragma once

#include "ui/SkelSprite.h"

namespace skv {

// A ready-made orange panel with a holder for one button.
class OrangeWindowBackground : public SkelSprite {
public:
    explicit OrangeWindowBackground(IContext& context);
};

}  // namespace skv
