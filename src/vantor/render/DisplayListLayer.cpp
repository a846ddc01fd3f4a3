/*
 * Records sprites and masks in tree order while the children render, then writes one quad for each
 * entry, so that overlap follows the tree and not the texture. Each entry keeps the mask depth it
 * was collected at.
 */
#include "vantor/render/DisplayListLayer.h"

#include <algorithm>

#include "vantor/Lists.h"
#include "vantor/display/Mask.h"

namespace vantor {

void DisplayListLayer::collect(DisplayObject& object, bool isMask) {
    _displayList.push_back({&object, object.frame()->texture(), count(_masks), isMask});
}

void DisplayListLayer::addMask(Mask& mask) {
    // Collected before it is pushed, so that a mask does not count itself: an outermost mask has
    // depth 0, the sprites inside it 1.
    collect(mask, true);
    _masks.push_back(&mask);
}

void DisplayListLayer::turnOffMask(const Mask& mask) {
    // Closes any masks opened after this one too.
    _masks.erase(std::ranges::find(_masks, &mask), _masks.end());
}

void DisplayListLayer::clearContainer() {
    _displayList.clear();
    _masks.clear();
}

void DisplayListLayer::drawChildren() {
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->render(*this);
}

void DisplayListLayer::fillByteArray() {
    for (const Entry& entry : _displayList) writeQuad(*entry.object, entry.texture, entry.maskDepth, entry.isMask);
}

}  // namespace vantor
