/*
 * Small helpers that build an animation file's path, read boxes and points from XML, and cut a
 * region of a texture into a frame.
 */
#include "assets/images/Descriptions.h"

#include <pugixml.hpp>

#include "vantor/display/Frame.h"

namespace skv {

std::string animationFile(std::string_view name, std::string_view extension) {
    return concat("images_mobile/anims/", name, extension);
}

Rectangle dimensionOf(const pugi::xml_node& element) {
    const auto value = [box = element.child("dimension")](const char* name) -> double {
        // Read as whole numbers, so "12.8" gives 12, while `pointOf` keeps fractions. A missing
        // element or attribute gives 0.
        return box.attribute(name).as_int();
    };
    return {value("x"), value("y"), value("width"), value("height")};
}

Point pointOf(const pugi::xml_node& element, const char* child) {
    const pugi::xml_node point = element.child(child);
    return {point.attribute("x").as_double(), point.attribute("y").as_double()};
}

Ref<Frame> cutFrame(VantorTexture* texture, const Rectangle& region) {
    auto frame = makeRef<Frame>(texture);
    frame->setRegion(region);
    return frame;
}

}  // namespace skv
