#pragma once

#include <memory>
#include <string>

#include "platform/Bitmap.h"
#include "vantor/Ref.h"

namespace platform {
class GpuTexture;
}

namespace vantor {

using platform::Bitmap;

class Renderer;

// A picture on the GPU, which builds itself again on every new context. Its sizes are logical pixels, whatever the
// resolution it is stored at. Make one through the engine's `createTexture` or `createCompressedTexture`.
class VantorTexture : public RefCounted {
public:
    // The stored resolution of bitmap textures, relative to the logical one.
    static inline double size = 1;

    VantorTexture(Renderer& renderer, Bitmap bitmap, bool scaleEnabled = true);
    // A block that cannot be right is logged, and gives one transparent pixel.
    VantorTexture(Renderer& renderer, std::string block);
    ~VantorTexture() override;

    int width() const { return _width; }
    int height() const { return _height; }
    // The stored area, whose sides are powers of two.
    double textureWidth() const { return _textureWidth; }
    double textureHeight() const { return _textureHeight; }
    bool compressed() const { return _compressed; }
    platform::GpuTexture* nativeTexture() const { return _nativeTexture.get(); }
    // What it was built from, for as long as `Vantor::hls` keeps it: a bitmap, or the block of a compressed texture.
    const Bitmap& bitmap() const { return _bitmap; }
    const std::shared_ptr<const std::string>& block() const { return _block; }

    // Does nothing while `Vantor::hls` is on.
    void dispose();
    bool destroyed() const { return _destroyed; }

private:
    void buildAndKeep();
    void init();
    void initFromBitmap();
    bool initFromBlock();
    void onContextCreated() { init(); }

    Weak<Renderer> _renderer;
    std::unique_ptr<platform::GpuTexture> _nativeTexture;
    // The source, in one of its two forms.
    Bitmap _bitmap;
    std::shared_ptr<const std::string> _block;
    int _width = 0;
    int _height = 0;
    double _textureWidth = 1;
    double _textureHeight = 1;
    bool _compressed = false;
    bool _scaleEnabled = true;
    bool _destroyed = false;
};

}  // namespace vantor
