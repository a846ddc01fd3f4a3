#pragma once

#include "ui/SkelSprite.h"
#include "vantor/render/Layer.h"

namespace skv {

// One draw layer. A clipable one keeps its objects sorted by y, and draws and hit-tests only those on the screen.
class SkelLayer : public SkelSprite {
public:
    explicit SkelLayer(IContext& context, bool clipable = true, LayerType type = LayerType::FAST,
                       BlendType blend = BlendType::DEFAULT);

    // Does not sort. On a clipable layer the object is hidden until a `clip` finds it on the screen.
    void add(DisplayObject* object);
    void remove(DisplayObject* object);
    void sort();
    // Shows the objects that meet the screen, as the parent is scrolled now, and hides those that have left it.
    void clip();
    const std::vector<Ref<DisplayObject>>& objects() const { return _objects; }

    bool visible() const override { return _layer->visible(); }
    void setVisible(bool visible) override { _layer->setVisible(visible); }
    bool touchable() const override { return _layer->touchable(); }
    void setTouchable(bool touchable) override { _layer->setTouchable(touchable); }
    bool isClipable() const { return _isClipable; }
    void setClipable(bool clipable);
    void setLinearMode() { _layer->setLinearMode(); }
    void setTutorialMode() { _layer->setTutorialMode(); }

private:
    int search(double y) const;
    int lowerBound(double top) const;
    int upperBound(double bottom) const;
    DisplayObject* hitTestVisible(double x, double y, bool onlyHighlighted) const;

    bool _isClipable = false;
    std::vector<Ref<DisplayObject>> _objects;
    std::vector<Ref<DisplayObject>> _lastVisible;
    Ref<Layer> _layer;
};

}  // namespace skv
