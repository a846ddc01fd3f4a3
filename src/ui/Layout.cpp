/*
 * Measures what display objects show and places them by that box, not by their origin. extent
 * works up from the pictures at the bottom, giving each box in the units of the object's parent,
 * and the other functions build on it through boxOf.
 */
#include "ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "context/IContext.h"
#include "lang/Language.h"
#include "vantor/display/DisplayObject.h"

namespace skv {
namespace {

Box unite(const Box& a, const Box& b) {
    const double left = std::min(a.x, b.x);
    const double top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

// What the object shows, in its parent's units: its picture, or without one the pictures below it.
std::optional<Box> extent(const DisplayObject& object) {
    std::optional<Box> own;
    if (object.frame()) {
        own = Box{0, 0, object.width(), object.height()};
    } else {
        for (const auto& child : object.children()) {
            // A child that shows nothing is left out, so its bare position does not stretch the
            // box.
            if (const auto part = extent(*child)) own = own ? unite(*own, *part) : *part;
        }
    }
    if (!own) return std::nullopt;
    const double width = own->width * object.baseScaleX();
    const double height = own->height * object.baseScaleY();
    // A negative scale draws to the left of the origin: 40 wide at x 100 with scale -1 gives a box
    // from 60, 40 wide.
    return Box{object.x() + own->x * object.baseScaleX() + std::min(width, 0.0),
               object.y() + own->y * object.baseScaleY() + std::min(height, 0.0), std::abs(width), std::abs(height)};
}

}  // namespace

std::string Caption::words(IContext& context) const {
    const int* textId = std::get_if<int>(&_value);
    return textId ? context.language().getText(*textId) : std::get<std::string>(_value);
}

// An object that shows nothing gets an empty box at its position.
Box boxOf(const DisplayObject& object) {
    return extent(object).value_or(Box{object.x(), object.y()});
}

Box toScreen(const DisplayObject& space, const Box& box) {
    return {space.globalX() + box.x * space.scaleX(), space.globalY() + box.y * space.scaleY(),
            box.width * space.scaleX(), box.height * space.scaleY()};
}

Box screenBoxOf(const DisplayObject& object) {
    const DisplayObject* parent = object.parent();
    return parent ? toScreen(*parent, boxOf(object)) : boxOf(object);
}

double rightOf(const DisplayObject& object) {
    return boxOf(object).right();
}

double bottomOf(const DisplayObject& object) {
    return boxOf(object).bottom();
}

// Whole pixels keep a picture sharp.
void centreIn(DisplayObject& object, Box box) {
    const Box seen = boxOf(object);
    object.setPosition(std::round(object.x() + box.x - seen.x + (box.width - seen.width) / 2),
                       std::round(object.y() + box.y - seen.y + (box.height - seen.height) / 2));
}

void centreAcross(DisplayObject& object, double width) {
    const double y = object.y();
    // The box has no height, so centreIn shifts the object vertically as well, and y is put back
    // afterwards.
    centreIn(object, {.width = width});
    object.setY(y);
}

// Flips the object in place. A box from 100 to 140 with its origin at 100 would flip to start at
// 60, so x moves to 140.
void mirror(DisplayObject& object) {
    const double left = boxOf(object).x;
    object.setScaleX(-object.baseScaleX());
    object.setX(object.x() + left - boxOf(object).x);
}

void detach(DisplayObject* object) {
    if (object && object->parent()) object->parent()->removeChild(object);
}

}  // namespace skv
