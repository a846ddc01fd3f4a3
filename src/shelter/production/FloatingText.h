#pragma once

#include "ui/SkelSprite.h"

namespace skv {

// One line of text on a comic-strip label of the given width.
class FloatingText : public SkelSprite {
public:
    FloatingText(IContext& context, std::string_view text, double width);
};

}  // namespace skv
