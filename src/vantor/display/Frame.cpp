/*
 * Turns a pixel region of a texture into edge fractions, and moves the far edges when the frame is
 * resized.
 */
#include "vantor/display/Frame.h"

#include "vantor/Numbers.h"
#include "vantor/render/VantorTexture.h"

namespace vantor {

Frame::Frame(VantorTexture* texture) : _texture(texture) {
    if (!texture) return;
    _textureWidth = texture->textureWidth();
    _textureHeight = texture->textureHeight();
    setRegion({0, 0, double(texture->width()), double(texture->height())});
}

void Frame::setRegion(const Rectangle& region) {
    uLeft = region.left() / _textureWidth;
    vTop = region.top() / _textureHeight;
    // Needs uLeft to be set already, as the right edge is added to it: x 32 and width 64 in a
    // 128-pixel texture give 0.25 and 0.75.
    setWidth(region.width);
    setHeight(region.height);
    baseWidth = cut(region.width);
    baseHeight = cut(region.height);
}

void Frame::setWidth(double width) {
    _width = width;
    uRight = uLeft + width / _textureWidth;
}

void Frame::setHeight(double height) {
    _height = height;
    vBottom = vTop + height / _textureHeight;
}

}  // namespace vantor
