/*
 * Wraps a draw layer of the engine and keeps its own list of the objects in it. For a clipable
 * layer, `clip` finds the stretch of that list that meets the screen by binary search, shows it
 * and remembers it in `_lastVisible`, which is also what hit tests go through. The search relies
 * on order by y, so call `sort` after objects are added or moved, and then `clip`.
 */
#include "ui/SkelLayer.h"

#include "vantor/Vantor.h"

namespace skv {

SkelLayer::SkelLayer(IContext& context, bool clipable, LayerType type, BlendType blend)
    : SkelSprite(context),
      _layer(context.engine().getLayer(type, blend == BlendType::DEFAULT ? BlendType::SCREEN : blend)) {
    addChild(_layer);
    setClipable(clipable);
}

void SkelLayer::setClipable(bool clipable) {
    _isClipable = clipable;
    if (!clipable) return _layer->setHitTest(nullptr);
    // The layer keeps this function and is itself held by this object, so a strong reference here
    // would keep both alive for good.
    _layer->setHitTest([self = Weak<SkelLayer>(this)](double x, double y, bool onlyHighlighted) {
        return self ? self->hitTestVisible(x, y, onlyHighlighted) : nullptr;
    });
}

void SkelLayer::add(DisplayObject* object) {
    if (_isClipable) object->setVisible(false);
    if (!contains(_objects, object)) _objects.push_back(object);
    _layer->addChild(object);
}

void SkelLayer::remove(DisplayObject* object) {
    if (!removeFirst(_objects, object)) return;
    // Left in this list, the object would still take touches, and the next `clip` would hide it.
    removeFirst(_lastVisible, object);
    // An object that has since moved to another parent is left there.
    if (object->parent() == _layer || !object->parent()) _layer->removeChild(object);
}

void SkelLayer::sort() {
    std::stable_sort(_objects.begin(), _objects.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
}

void SkelLayer::clip() {
    if (!_isClipable || _objects.empty() || !parent()) return;
    // A parent scrolled to y -300 shows the stretch that starts at 300 in the layer's own frame.
    const double top = -parent()->y();
    const int first = lowerBound(top);
    const int end = upperBound(top + _context.bounds().height);

    // Hiding comes before showing, because an object that stays on the screen is in both the old
    // and the new stretch.
    for (const auto& object : _lastVisible) object->setVisible(false);
    _lastVisible.clear();
    for (int i = first; i < end; ++i) {
        _objects[i]->setVisible(true);
        _lastVisible.push_back(_objects[i]);
    }
}

// Written out because objects move between sorts, and the standard searches demand a sorted list.
int SkelLayer::search(double y) const {
    int low = 0;
    int high = count(_objects) - 1;
    while (high >= low) {
        const int middle = (low + high) / 2;
        const double found = _objects[middle]->y();
        if (found == y) return middle;
        if (found < y) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    // Without an exact match this is where `y` would be inserted: 25 among 10, 20 and 30 gives 2.
    // Past the last object it is the size of the list, so callers must check it before use.
    return low;
}

// The start of the unbroken run of objects that reach down to `top`.
int SkelLayer::lowerBound(double top) const {
    // With objects 60 high at 0, 50 and 100 and a top of 105, the walk starts at the last, passes
    // the one that ends at 110, stops at the one that ends at 60, and the answer is 1.
    int i = std::min(search(top), count(_objects) - 1);
    while (i >= 0 && _objects[i]->y() + _objects[i]->height() >= top) --i;
    return i + 1;
}

int SkelLayer::upperBound(double bottom) const {
    // Among objects with the same y the search may land on any, so the walk goes on past all of
    // them. The result is one past the last object to show.
    int i = search(bottom);
    while (i < count(_objects) && _objects[i]->y() <= bottom) ++i;
    return i;
}

DisplayObject* SkelLayer::hitTestVisible(double x, double y, bool onlyHighlighted) const {
    if (!visible() || !touchable()) return nullptr;
    // Goes backwards, so where two objects overlap, the one later in the list answers.
    for (auto object = _lastVisible.rbegin(); object != _lastVisible.rend(); ++object) {
        if (DisplayObject* hit = (*object)->hitTest(x, y, onlyHighlighted)) return hit;
    }
    return nullptr;
}

}  // namespace skv
