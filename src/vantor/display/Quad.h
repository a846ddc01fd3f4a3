#pragma once

#include <cstdint>

#include "vantor/display/Sprite.h"

namespace vantor {

// A rectangle of one colour (0xRRGGBB). With alpha 0 it is an unseen touch area.
class Quad : public Sprite {
public:
    Quad(int width, int height, std::uint32_t color = 0);
};

}  // namespace vantor
