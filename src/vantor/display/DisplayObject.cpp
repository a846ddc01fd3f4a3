/*
 * Keeps the links of the scene graph and walks it for drawing, hit testing, measuring and
 * teardown. Children are held by owning references and the parent by a weak one. Global values are
 * cached against a counter shared by all nodes, so moved() must follow a change of parent link, or
 * nodes would go on using stale positions.
 */
#include "vantor/display/DisplayObject.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "vantor/Lists.h"
#include "vantor/display/Mask.h"
#include "vantor/render/Layer.h"

namespace vantor {

DisplayObject::DisplayObject() = default;
// Its children's parent is gone.
DisplayObject::~DisplayObject() {
    moved();
}

void DisplayObject::setDisplayIndex(int depth) {
    _displayIndex = depth;
    for (DisplayObject* child : _children) child->setDisplayIndex(depth + 1);
}

double DisplayObject::width() const {
    return extent(&DisplayObject::x, &DisplayObject::width);
}

double DisplayObject::height() const {
    return extent(&DisplayObject::y, &DisplayObject::height);
}

double DisplayObject::extent(Measure position, Measure size) const {
    if (_children.empty()) return 0;
    // Starting at 0 counts the gap before the first child: one at 10, 20 wide, gives 30, while one
    // at -5, 10 wide, gives 5 - -5 = 10.
    double start = 0;
    double end = std::numeric_limits<double>::lowest();
    for (const DisplayObject* child : _children) {
        start = std::min(start, (child->*position)());
        end = std::max(end, (child->*position)() + (child->*size)());
    }
    return end - start;
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const {
    const World own = world();
    const World origin = space ? space->world() : World{};
    return {own.x - origin.x, own.y - origin.y, width(), height()};
}

void DisplayObject::setColor(double r, double g, double b) {
    _r = r;
    _g = g;
    _b = b;
}

void DisplayObject::highlightAll() {
    highlight();
    for (DisplayObject* child : _children) child->highlightAll();
}

void DisplayObject::greyOutAll() {
    greyOut();
    for (DisplayObject* child : _children) child->greyOutAll();
}

void DisplayObject::addChildAt(DisplayObject* child, int position) {
    if (!child) throwEmptyReference();
    if (DisplayObject* former = child->_parent; former && former != this) removeFirst(former->_children, child);
    // Covers a child that is already here. Clamping follows the removal, so moving A to the end of
    // A, B, C asks for 3, gets 2 and yields B, C, A.
    removeFirst(_children, child);
    _children.insert(_children.begin() + std::clamp(position, 0, numChildren()), child);
    child->_parent = this;
    moved();
    child->setDisplayIndex(_displayIndex + 1);
}

void DisplayObject::removeChild(DisplayObject* child) {
    if (!child) return;
    // Unlinked before the list lets go, since that may drop the last reference to the child.
    child->_parent = nullptr;
    moved();
    removeFirst(_children, child);
}

void DisplayObject::removeChildAt(int position) {
    if (position >= 0 && position < numChildren()) _children.erase(_children.begin() + position);
}

void DisplayObject::removeChildren() {
    for (DisplayObject* child : _children) child->_parent = nullptr;
    moved();
    _children.clear();
}

void DisplayObject::setMask(const Rectangle& area) {
    if (_mask && _mask->parent()) removeChild(_mask);
    _mask = makeRef<Mask>(area.width, area.height);
    _mask->setTouchable(false);
    _mask->setPosition(area.x, area.y);
    // At position 0, render reaches the mask before its siblings; a child later inserted at 0
    // would come ahead of it.
    addChildAt(_mask, 0);
}

DisplayObject* DisplayObject::hitTest(double x, double y, bool onlyHighlighted) {
    if (!visible() || !touchable()) return nullptr;
    // Later children lie on top, so the search runs backwards and tries the node itself last. A
    // grey container can still yield a highlighted child.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        if (DisplayObject* hit = (*child)->hitTest(x, y, onlyHighlighted)) return hit;
    }
    return collision(x, y) && (!onlyHighlighted || highlighted()) ? this : nullptr;
}

void DisplayObject::render(Layer& layer) {
    if (_children.empty() || !visible() || _alpha <= 0) return;
    // A clip that ends its cycle calls handlers from here, and they may take children away.
    const Mask* mask = _mask;
    // Indexes survive changes to the list, where iterators would not. If a handler cuts five
    // children to three, the loop stops at three; it never runs past the starting count.
    for (std::size_t i = 0, end = _children.size(); i < std::min(end, _children.size()); ++i) {
        _children[i]->render(layer);
    }
    if (mask) layer.turnOffMask(*mask);
}

void DisplayObject::destroy() {
    EventDispatcher::destroy();
    // Moved out of the member first, so a child's destroy cannot disturb the list being walked.
    for (DisplayObject* child : std::exchange(_children, {})) child->destroy();
    _parent = nullptr;
    moved();
    if (Mask* mask = std::exchange(_mask, nullptr)) mask->destroy();
    if (Frame* frame = std::exchange(_frame, nullptr)) frame->dispose();
}

}  // namespace vantor
