/*
 * Measures, crops, hit-tests and draws a sprite through its frame, which holds the size and the
 * texture edges. The size and crop setters write straight to that frame, so without one they do
 * nothing, and a crop set too early is not remembered. Rendering hands the sprite to the layer,
 * while writeQuad turns frame, pivot and world transform into four vertices.
 */
#include "vantor/display/Sprite.h"

#include "vantor/render/Layer.h"

namespace vantor {
namespace {

// A curve that overshoots must not wrap a channel round to its other end.
std::uint8_t colorByte(double fraction) {
    // Both ends are tested before the cast, since casting a double beyond the byte's range is
    // undefined. 0.5 gives 127, and a NaN fails both tests and gives 0.
    if (fraction >= 1) return 255;
    return fraction > 0 ? static_cast<std::uint8_t>(255 * fraction) : 0;
}

}  // namespace

double Sprite::width() const {
    return _frame ? _frame->width() : DisplayObject::width();
}

double Sprite::height() const {
    return _frame ? _frame->height() : DisplayObject::height();
}

void Sprite::setWidth(double width) {
    if (_frame) _frame->setWidth(width);
}

void Sprite::setHeight(double height) {
    if (_frame) _frame->setHeight(height);
}

void Sprite::setEdge(double Frame::*edge, double value) {
    if (_frame) _frame.get()->*edge = value;
}

// A crop moves the edge by what the fraction changed, so that a frame in an atlas keeps to its own region.
void Sprite::setClipTop(double fraction) {
    if (!_frame) return;
    // The exchange stores the new fraction and yields the old one, so setting the same crop twice
    // moves nothing. With a base height of 100 in a texture 200 high, going from 0 to 0.25 adds
    // 0.125 to vTop, and going back to 0 takes it off again.
    _frame->vTop += (fraction - std::exchange(_clipTop, fraction)) * baseHeight() / textureHeight();
    _frame->setHeight((1 - fraction) * baseHeight());
}

void Sprite::setClipBottom(double fraction) {
    if (!_frame) return;
    _clipBottom = fraction;
    _frame->setHeight((1 - fraction) * baseHeight());
    _frame->vBottom = (1 - fraction) * baseHeight() / textureHeight();
}

void Sprite::setClipLeft(double fraction) {
    if (!_frame) return;
    _frame->uLeft += (fraction - std::exchange(_clipLeft, fraction)) * baseWidth() / textureWidth();
    _frame->setWidth((1 - fraction) * baseWidth());
}

bool Sprite::collision(double x, double y) {
    if (!_frame) return false;
    const World own = world();
    return Rectangle{own.x + _pivotX, own.y + _pivotY, width() * own.scaleX, height() * own.scaleY}.spans(x, y);
}

void Sprite::render(Layer& layer) {
    // A hidden or fully transparent sprite skips its children too, whereas one without a texture
    // still renders them.
    if (!_visible || _alpha <= 0) return;
    if (_frame && _frame->texture()) layer.addBatch(*this);
    if (!_children.empty()) DisplayObject::render(layer);
}

void Sprite::writeQuad(VertexStream& stream, Point displacement) const {
    if (!_frame || !_visible) return;
    const World outer = parentWorld();
    const World own = within(outer);
    // Pivot and displacement take only the parent's scale: a pivot of 10 under a parent scaled by
    // 2 starts the quad 20 from own.x.
    const double left = own.x + (_pivotX + displacement.x) * outer.scaleX;
    const double top = own.y + (_pivotY + displacement.y) * outer.scaleY;
    const double right = left + width() * own.scaleX;
    const double bottom = top + height() * own.scaleY;

    std::array<Point, 4> corners{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    if (const double angle = rotation(); angle != 0) {
        // The quad turns about its own centre, not about the sprite's position.
        const Point centre{(left + right) / 2, (top + bottom) / 2};
        const Matrix turn = Matrix::rotation(-angle);
        for (Point& corner : corners) corner = centre + turn.apply(corner - centre);
    }

    const Frame& frame = *_frame;
    const std::array color{colorByte(own.alpha), colorByte(_r), colorByte(_g), colorByte(_b)};
    const auto vertex = [&](Point corner, double u, double v) {
        return Vertex{float(corner.x), float(corner.y), float(u), float(v), color};
    };
    stream.append() = {vertex(corners[0], frame.uLeft, frame.vTop), vertex(corners[1], frame.uRight, frame.vTop),
                       vertex(corners[2], frame.uRight, frame.vBottom), vertex(corners[3], frame.uLeft, frame.vBottom)};
}

}  // namespace vantor
