#pragma once

#include <cstdint>
#include <map>

#include "vantor/Ref.h"

namespace vantor {

class Renderer;
class VantorTexture;

// The tiny textures of one colour from which quads and masks are drawn. The engine owns the cache; the static
// functions answer from the one made last, so that a quad can be made anywhere.
class ColorManager : public RefCounted {
public:
    explicit ColorManager(Renderer& renderer);

    // Opaque 0xRRGGBB.
    static VantorTexture* getColor(std::uint32_t color);
    // Fully transparent.
    static VantorTexture* getMask();

private:
    static Weak<ColorManager>& current();

    Ref<Renderer> _renderer;
    std::map<std::uint32_t, Ref<VantorTexture>> _colors;
    Ref<VantorTexture> _mask;
};

}  // namespace vantor
