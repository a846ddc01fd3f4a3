#pragma once

#include <cstdint>
#include <vector>

#include "vantor/Geometry.h"
#include "vantor/events/EventDispatcher.h"

namespace vantor {

class Frame;
class Layer;
class Mask;
class VertexStream;

// A node of the scene graph. It owns its children; changes to the graph send no events.
// Beware that `scaleX`, `scaleY` and `alpha` read the global value, while their setters write the node's own.
class DisplayObject : public EventDispatcher {
public:
    // The tint of whatever is not highlighted. It shows only in tutorial mode.
    static constexpr double GREYED = 0.3;

    DisplayObject();
    ~DisplayObject() override;

    virtual double x() const { return _x; }
    virtual double y() const { return _y; }
    virtual void setX(double x) { changeTo(_x, x); }
    virtual void setY(double y) { changeTo(_y, y); }
    void setPosition(double x, double y) {
        setX(x);
        setY(y);
    }
    void setPosition(Point position) { setPosition(position.x, position.y); }
    // The stored position, whatever `x` and `y` have been overridden to say.
    double localX() const { return _x; }
    double localY() const { return _y; }
    double globalX() const { return world().x; }
    double globalY() const { return world().y; }
    double z() const { return _z; }
    void setZ(double z) { _z = z; }

    double baseScaleX() const { return _scaleX; }
    double baseScaleY() const { return _scaleY; }
    double scaleX() const { return world().scaleX; }
    double scaleY() const { return world().scaleY; }
    virtual void setScaleX(double scale) { changeTo(_scaleX, scale); }
    virtual void setScaleY(double scale) { changeTo(_scaleY, scale); }
    virtual void setScale(double scale) {
        _scaleX = _scaleY = scale;
        moved();
    }

    // In radians, counter-clockwise. Only a sprite's own quad turns; its children do not.
    virtual double rotation() const { return _rotation; }
    virtual void setRotation(double radians) { _rotation = radians; }

    double alpha() const { return world().alpha; }
    double baseAlpha() const { return _alpha; }
    virtual void setAlpha(double alpha) {
        _alpha = alpha;
        moved();
    }
    virtual bool visible() const { return _visible; }
    virtual void setVisible(bool visible) { _visible = visible; }
    virtual bool touchable() const { return _touchable; }
    virtual void setTouchable(bool touchable) { _touchable = touchable; }

    // A FAST layer draws lower render indices first.
    int renderIndex() const { return index() + _displayIndex; }
    virtual int index() const { return _index; }
    virtual void setIndex(int index) { _index = index; }
    // The depth below the root.
    int displayIndex() const { return _displayIndex; }
    void setDisplayIndex(int depth);

    // The extent of the children, unscaled and counted from the node's origin at the latest.
    virtual double width() const;
    virtual double height() const;
    double bottom() const { return globalY() + height(); }
    Rectangle getBounds(const DisplayObject* space) const;

    // The fraction that is cropped away; only sprites crop.
    virtual double clipTop() const { return 0; }
    virtual double clipBottom() const { return 0; }
    virtual double clipLeft() const { return 0; }
    virtual void setClipTop(double) {}
    virtual void setClipBottom(double) {}
    virtual void setClipLeft(double) {}

    virtual void setColor(double r, double g, double b);
    virtual void highlight() { setColor(1, 1, 1); }
    virtual void greyOut() { setColor(GREYED, GREYED, GREYED); }
    virtual void highlightAll();
    virtual void greyOutAll();
    bool highlighted() const { return _r == 1 && _g == 1 && _b == 1; }

    DisplayObject* parent() const { return _parent; }
    void setParent(DisplayObject* parent) {
        _parent = parent;
        moved();
    }
    const std::vector<Ref<DisplayObject>>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    DisplayObject* getChildAt(int position) const { return _children.at(position); }
    virtual void addChild(DisplayObject* child) { addChildAt(child, numChildren()); }
    // Takes the child out of its former container.
    virtual void addChildAt(DisplayObject* child, int position);
    // Clears the object's parent link even when it is not a child of this node.
    virtual void removeChild(DisplayObject* child);
    // Leaves the child's parent link as it is.
    void removeChildAt(int position);
    void removeChildren();

    // Clips the subtree to an area in the node's own coordinates. It takes effect only in a DISPLAY_LIST layer.
    void setMask(const Rectangle& area);

    // The topmost node of the subtree under a point of the virtual stage. Alpha plays no part.
    virtual DisplayObject* hitTest(double x, double y, bool onlyHighlighted = false);
    // Whether the point lies on the node itself.
    virtual bool collision(double /*x*/, double /*y*/) { return false; }

    Frame* frame() const { return _frame; }
    // Queues the subtree on the layer.
    virtual void render(Layer& layer);
    // Appends the node's quad, if it has one.
    virtual void writeToByteArray(VertexStream&) {}

    // The node stays in its container's list, where it is neither drawn nor hit.
    void destroy() override;

protected:
    // A node's values with those of all its ancestors worked in.
    struct World {
        double x = 0;
        double y = 0;
        double scaleX = 1;
        double scaleY = 1;
        double alpha = 1;
    };

    World parentWorld() const { return _parent ? _parent->world() : World{}; }
    World within(const World& outer) const {
        return {_x * outer.scaleX + outer.x, _y * outer.scaleY + outer.y, _scaleX * outer.scaleX,
                _scaleY * outer.scaleY, _alpha * outer.alpha};
    }
    // Worked out once for as long as nothing in the whole scene moves, so that the nodes of one frame's drawing climb
    // no further than their parent.
    const World& world() const {
        if (_worldAt != _moves) {
            _world = within(parentWorld());
            _worldAt = _moves;
        }
        return _world;
    }
    // Any change of a position, scale, alpha or parent anywhere makes every node work its world out again.
    static void moved() { ++_moves; }
    static void changeTo(double& field, double value) {
        field = value;
        moved();
    }

    EventDispatcher* bubbleTarget() const override { return _parent; }

    double _alpha = 1;
    double _rotation = 0;
    double _r = GREYED;
    double _g = GREYED;
    double _b = GREYED;
    bool _visible = true;
    Ref<Frame> _frame;
    std::vector<Ref<DisplayObject>> _children;

private:
    using Measure = double (DisplayObject::*)() const;

    double extent(Measure position, Measure size) const;

    double _x = 0;
    double _y = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    Weak<DisplayObject> _parent;
    int _index = 0;
    int _displayIndex = 0;
    Ref<Mask> _mask;
    double _z = 0;
    bool _touchable = true;
    mutable World _world;
    // The count of moves for which `_world` holds.
    mutable std::uint64_t _worldAt = 0;
    static inline std::uint64_t _moves = 1;
};

}  // namespace vantor
