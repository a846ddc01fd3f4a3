#pragma once

#include <map>

#include "platform/Overlay.h"
#include "platform/desktop/GlObjects.h"

namespace platform {

// Draws smoothed pictures into the bound framebuffer: the overlay's, and the back buffer into the window.
class GlesCanvas final : public Canvas {
public:
    explicit GlesCanvas(const GlLife& life);

    // Takes the context over from the engine, for a target of this many pixels.
    void begin(int width, int height);
    // Frees the textures of the bitmaps that have not been drawn for a while. Call it once a frame.
    void dropIdleTextures();

    void drawRegion(const Bitmap& bitmap, const Rectangle& region, const Matrix& transform, double alpha) override;
    void fill(const Rectangle& area, std::uint32_t rgb, double alpha) override;
    void setClip(std::optional<Rectangle> area) override;
    // Copies what was drawn into a framebuffer's texture.
    void copyRendered(GLuint texture, const Rectangle& area);

private:
    struct Picture {
        Picture(const GlLife& life, const Bitmap& bitmap);

        // Holding the bitmap keeps its identity from passing to other pixels.
        Bitmap bitmap;
        GlObject texture;
        int idleFrames = 0;
    };

    void bind(const Bitmap& bitmap);
    // The transform places the unit square; `source` is in fractions of the texture.
    void drawQuad(const Matrix& transform, const Rectangle& source, Pixel color, double alpha) const;

    const GlLife& _life;
    GlObject _program;
    GLint _tint;
    Bitmap _white{1, 1, Pixel::fromRgb(0xFFFFFF)};
    std::map<const void*, Picture> _pictures;
    int _width = 1;
    int _height = 1;
};

}  // namespace platform
