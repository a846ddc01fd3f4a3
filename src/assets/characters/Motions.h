#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "assets/images/Descriptions.h"
#include "vantor/display/GPUMovieClip.h"

namespace skv {

// How one part of a cut-out character moves. Every clip that shows the part shares its frames.
struct PartMotion {
    std::shared_ptr<const vantor::GPUMovieClipFrames> frames;
    // Its drawing place; lower is further back.
    int index = 0;
    // The point of its picture that the matrices were made for.
    std::optional<Point> offset{};
};

// By part key, such as "walk_head_child0".
using Motions = ByName<PartMotion>;

// A body's motion table, in the form that docs/content.md gives. None when it is malformed.
std::optional<Motions> readMotionTable(std::string_view bytes);

// The motions of the leaves of an `<animation>` element's node tree, each in the root's space.
Motions readOwnMotions(const pugi::xml_node& animation);

}  // namespace skv
