#pragma once

#include <map>
#include <string>
#include <string_view>

#include "enums/Prelude.h"
#include "vantor/Geometry.h"

namespace pugi {
class xml_node;
}

namespace vantor {
class Frame;
class VantorTexture;
}  // namespace vantor

// What the readers of atlases, fronts, animations and characters share.
namespace skv {

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

// One frame of an animation's sheet.
struct AnimationFrame {
    int index = 0;
    Rectangle dimension;
    // Where its top left corner is drawn, from the clip's position.
    Point offset;
};

// A file of a frame animation or a character.
std::string animationFile(std::string_view name, std::string_view extension);

// The element's child `<dimension x y width height/>`.
Rectangle dimensionOf(const pugi::xml_node& element);
// The x and y of the element's child of that name.
Point pointOf(const pugi::xml_node& element, const char* child);

Ref<Frame> cutFrame(VantorTexture* texture, const Rectangle& region);

}  // namespace skv
