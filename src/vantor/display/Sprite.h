#pragma once

#include "vantor/display/DisplayObject.h"
#include "vantor/display/Frame.h"

namespace vantor {

// A node that draws one textured quad, below its children.
class Sprite : public DisplayObject {
public:
    virtual void setTexture(Frame* frame) { _frame = frame; }

    // The frame's size, unscaled. Without a frame a sprite measures as a container.
    double width() const override;
    double height() const override;
    // These change the frame, so the picture is cut or repeated rather than stretched.
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    double scaledWidth() const { return width() * scaleX(); }
    double scaledHeight() const { return height() * scaleY(); }
    int baseWidth() const { return _frame ? _frame->baseWidth : 0; }
    int baseHeight() const { return _frame ? _frame->baseHeight : 0; }
    double textureWidth() const { return _frame->textureWidth(); }
    double textureHeight() const { return _frame->textureHeight(); }

    void setULeft(double u) { setEdge(&Frame::uLeft, u); }
    void setURight(double u) { setEdge(&Frame::uRight, u); }
    void setVTop(double v) { setEdge(&Frame::vTop, v); }
    void setVBottom(double v) { setEdge(&Frame::vBottom, v); }

    // The top and left crops serve any frame. The bottom one measures from the texture's top, so its frame must start
    // there.
    double clipTop() const override { return _clipTop; }
    double clipBottom() const override { return _clipBottom; }
    double clipLeft() const override { return _clipLeft; }
    void setClipTop(double fraction) override;
    void setClipBottom(double fraction) override;
    void setClipLeft(double fraction) override;

    // How far the quad is drawn from the sprite's position, in the parent's units.
    double pivotX() const { return _pivotX; }
    double pivotY() const { return _pivotY; }
    virtual void setPivotX(double x) { _pivotX = x; }
    virtual void setPivotY(double y) { _pivotY = y; }

    bool collision(double x, double y) override;
    void render(Layer& layer) override;
    void writeToByteArray(VertexStream& stream) override { writeQuad(stream, {}); }

protected:
    // The displacement is in the parent's units.
    void writeQuad(VertexStream& stream, Point displacement) const;

private:
    void setEdge(double Frame::*edge, double value);

    double _pivotX = 0;
    double _pivotY = 0;
    double _clipTop = 0;
    double _clipBottom = 0;
    double _clipLeft = 0;
};

}  // namespace vantor
