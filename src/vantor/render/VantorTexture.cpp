/*
 * Turns a bitmap or a compressed block into a GPU texture, and works out its size both as seen and
 * as stored. A block that cannot be used gives way to the bitmap path, which always has at least
 * one pixel to work with. The source data outlives construction only while Vantor::hls is set; the
 * texture then also listens for new contexts.
 */
#include "vantor/render/VantorTexture.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "platform/CompressedTexture.h"
#include "platform/Log.h"
#include "vantor/Numbers.h"
#include "vantor/Vantor.h"
#include "vantor/render/Renderer.h"

namespace vantor {
namespace {

// One side of a bitmap, as it is stored.
struct Side {
    // A source of 100 at 0.5 gives 50 pixels, stored in 64, the next power of two. A source of 1
    // stays at one pixel, and as that equals the source, its factor is 1 and not 0.5.
    Side(int source, double wanted)
        : pixels(std::max(roundDown(source * wanted), 1)),
          factor(pixels == source ? 1 : wanted),
          stored(static_cast<int>(std::bit_ceil(unsigned(pixels)))) {}

    int pixels;
    double factor;
    int stored;
};

}  // namespace

VantorTexture::VantorTexture(Renderer& renderer, Bitmap bitmap, bool scaleEnabled)
    : _renderer(&renderer), _bitmap(std::move(bitmap)), _scaleEnabled(scaleEnabled) {
    buildAndKeep();
}

VantorTexture::VantorTexture(Renderer& renderer, std::string block)
    : _renderer(&renderer), _block(std::make_shared<const std::string>(std::move(block))) {
    buildAndKeep();
}

VantorTexture::~VantorTexture() = default;

void VantorTexture::buildAndKeep() {
    init();
    if (Vantor::hls) {
        _renderer->addEventListener(Event::CONTEXT_CREATED, this, &VantorTexture::onContextCreated);
    } else {
        // The sources are released only after init has read them.
        _bitmap = {};
        _block = nullptr;
    }
}

void VantorTexture::init() {
    _compressed = _block && initFromBlock();
    if (!_compressed) initFromBitmap();
}

bool VantorTexture::initFromBlock() {
    platform::Gpu* gpu = _renderer->getGpuContext();
    const auto sides = platform::CompressedTexture::size(*_block, gpu ? gpu->maxTextureSize() : Bitmap::MAX_SIDE);
    if (!sides) {
        platform::logError("A compressed texture is damaged or too large. Bytes:", _block->size());
        // Dropped so that another init goes straight to the bitmap.
        _block = nullptr;
        return false;
    }
    _textureWidth = _width = sides->width;
    _textureHeight = _height = sides->height;
    if (gpu) _nativeTexture = gpu->createCompressedTexture(_block);
    return true;
}

void VantorTexture::initFromBitmap() {
    if (_bitmap.empty()) _bitmap = Bitmap(1, 1);
    const double wanted = _scaleEnabled ? size : 1;
    const Side across(_bitmap.width(), wanted);
    const Side down(_bitmap.height(), wanted);

    // Dividing by the factor leads back to source units: 50 pixels at 0.5 report a width of 100,
    // and the 64 stored ones a texture width of 128.
    _width = cut(across.pixels / across.factor);
    _height = cut(down.pixels / down.factor);
    _textureWidth = across.stored / across.factor;
    _textureHeight = down.stored / down.factor;

    platform::Gpu* gpu = _renderer->getGpuContext();
    // The sizes are set by now, so they can be read even when there is no GPU.
    if (!gpu) return;
    const Bitmap stored =
        wanted == 1 ? _bitmap : _bitmap.unpacked().scaled(across.pixels, down.pixels, across.factor, down.factor);
    _nativeTexture = gpu->createTexture(across.stored, down.stored, stored);
}

void VantorTexture::dispose() {
    if (Vantor::hls) return;
    if (_renderer) _renderer->removeListenersOf(this);
    // From here on Renderer::setTexture answers false for this texture, and layers skip the draw
    // calls that use it.
    _nativeTexture = nullptr;
    _destroyed = true;
}

}  // namespace vantor
