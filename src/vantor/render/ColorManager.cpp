/*
 * Makes a 2 by 2 texture when a colour or the mask is first asked for, and keeps it for later
 * callers. The static getters go through current, which the constructor sets, so a manager must
 * exist before they are called.
 */
#include "vantor/render/ColorManager.h"

#include "vantor/render/Renderer.h"

namespace vantor {
namespace {

constexpr int SIDE = 2;

}  // namespace

ColorManager::ColorManager(Renderer& renderer) : _renderer(&renderer) {
    current() = this;
}

Weak<ColorManager>& ColorManager::current() {
    static Weak<ColorManager> manager;
    return manager;
}

VantorTexture* ColorManager::getColor(std::uint32_t color) {
    Ref<VantorTexture>& texture = current()->_colors[color];
    if (!texture) texture = current()->_renderer->createTexture(Bitmap(SIDE, SIDE, platform::Pixel::fromRgb(color)));
    return texture;
}

VantorTexture* ColorManager::getMask() {
    Ref<VantorTexture>& texture = current()->_mask;
    if (!texture) texture = current()->_renderer->createTexture(Bitmap(SIDE, SIDE));
    return texture;
}

}  // namespace vantor
