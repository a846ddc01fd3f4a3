#pragma once

#include "ui/SkelSprite.h"

namespace vantor {
class TouchEvent;
}

namespace skv {

// Shows one long content through a fixed view. The content follows the finger, flies on after a flick and springs back
// when it is pulled far past an end. Its owner ticks it once a frame.
class ScrollContainer : public SkelSprite {
public:
    enum class Orientation { VERTICAL, HORIZONTAL };
    static constexpr double ELASTIC_DISTANCE = 80;

    // The offsets are added to the content's size.
    explicit ScrollContainer(IContext& context, double offsetX = 0, double offsetY = 0)
        : SkelSprite(context), _offsetX(offsetX), _offsetY(offsetY) {}

    void init(int width, int height, Orientation orientation = Orientation::VERTICAL, bool masked = true);
    // Makes the child the one content, and measures it: fill it first.
    void addChild(DisplayObject* content) override;

    // The content's place and scroll size; none when it fits the view.
    const std::optional<Box>& rect() const { return _rect; }
    void setRect(const std::optional<Box>& rect) { _rect = rect; }
    // The content's leading edge along the scroll axis. Tween it to scroll smoothly.
    double position() const;
    void setPosition(double position);
    using SkelSprite::setPosition;
    void scrollToBottom(double distance);

    void setEnableSlide(bool enabled) { _enabled = enabled; }
    bool isScrolling() const;
    // True for the one tick in which the motion died away.
    bool justStopped() const;

    void tick();
    // By itself the container hears only the touches on its empty parts: the owner passes on those of the content,
    // with `content->addEventListener(TouchEvent::TOUCH, list, &ScrollContainer::onTouch)` or as it sees fit.
    void onTouch(TouchEvent& event);
    // What the mask hides cannot be touched.
    DisplayObject* hitTest(double x, double y, bool onlyHighlighted = false) override;

private:
    bool vertical() const { return _orientation == Orientation::VERTICAL; }
    double& lead() { return vertical() ? _rect->y : _rect->x; }
    double length() const { return vertical() ? _rect->height : _rect->width; }
    double view() const { return vertical() ? _height : _width; }
    void drag(double movement);

    double _offsetX;
    double _offsetY;
    int _width = 0;
    int _height = 0;
    Orientation _orientation = Orientation::VERTICAL;
    Ref<DisplayObject> _canvas;
    std::optional<Box> _rect;
    // The finger's last step, and the speeds, in pixels per tick.
    int _offset = 0;
    double _velocity = 0;
    double _previousVelocity = 0;
    bool _isMoving = false;
    bool _mustReturn = false;
    bool _enabled = true;
    bool _masked = false;
};

}  // namespace skv
