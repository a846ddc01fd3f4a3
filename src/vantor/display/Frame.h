#pragma once

#include "vantor/Geometry.h"
#include "vantor/Ref.h"

namespace vantor {

class VantorTexture;

// A region of a texture. Sprites may share one, and then crop, resize and lose it together.
class Frame : public RefCounted {
public:
    // Covers the texture's whole picture.
    explicit Frame(VantorTexture* texture);

    // In texture pixels.
    void setRegion(const Rectangle& region);

    double width() const { return _width; }
    double height() const { return _height; }
    // These move the right or bottom texture edge: more or less shows, and nothing is stretched.
    void setWidth(double width);
    void setHeight(double height);

    VantorTexture* texture() const { return _texture; }
    // The texture's full, power-of-two size.
    double textureWidth() const { return _textureWidth; }
    double textureHeight() const { return _textureHeight; }

    void setTextureToNull() { _texture = nullptr; }
    void dispose() { setTextureToNull(); }

    // The edges, as fractions of the texture.
    double uLeft = 0;
    double vTop = 0;
    double uRight = 0;
    double vBottom = 0;
    // The frame's number in an animation.
    int index = 0;
    // The trim offset of an animation frame.
    Point offset;
    // The region's size before cropping.
    int baseWidth = 0;
    int baseHeight = 0;
    // The trim offset of an atlas sprite.
    int offsetX = 0;
    int offsetY = 0;

private:
    Ref<VantorTexture> _texture;
    double _width = 0;
    double _height = 0;
    double _textureWidth = 1;
    double _textureHeight = 1;
};

}  // namespace vantor
