#pragma once

#include "ui/SkelSprite.h"

namespace skv {

// A small label, such as the amount that pops up beside a pile of coins.
class FloatingText : public SkelSprite {
public:
    FloatingText(IContext& context, double width, const std::string& text);
};

}  // namespace skv
