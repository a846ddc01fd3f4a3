#pragma once

#include <cstdint>

#include "vantor/Ref.h"

namespace vantor {

class Context;
class VantorTexture;

// The tiny textures of one colour from which quads and masks are drawn.
class ColorManager {
public:
    // Forgets every texture, and makes the next ones with this context.
    static void init(Context* context);

    // Opaque 0xRRGGBB.
    static VantorTexture* getColor(std::uint32_t color);
    // Fully transparent.
    static VantorTexture* getMask();
};

}  // namespace vantor
