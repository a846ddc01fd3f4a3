/*
 * Gets the motions of a character's parts from two sources, a packed table or an `<animation>`
 * element, and gives both back as the same map by part key. The table stores finished matrices, so
 * it needs only bounds checks and unpacking. The element describes a tree, which is linked by
 * name, then flattened so that each leaf carries its parents' motion, and only then read for its
 * leaves. Flattening has to come first, because the leaves' tracks are copied out as they stand.
 */
#include "assets/characters/Motions.h"

#include <cstring>
#include <pugixml.hpp>
#include <sstream>

namespace skv {
namespace {

constexpr int MOST_PLACES = 256;

// A node of an animation's tree. Its `tracks` are its matrices, one a frame.
struct AnimationNode {
    // Lengthens the track by going round its own frames, and those of all below.
    void setTracksLength(std::size_t frames) {
        // The index also runs over the frames just added, so 3 frames stretched to 7 become 0 1 2
        // 0 1 2 0. An empty track stays empty and a longer one is not cut.
        for (std::size_t i = 0; !tracks.empty() && tracks.size() < frames; ++i) tracks.push_back(Matrix(tracks[i]));
        for (AnimationNode* child : children) child->setTracksLength(frames);
    }

    // A node's own matrix applies first and the outer one after it. The children then get the
    // product, or the unchanged outer matrix where this node has no such frame.
    void flatFrame(std::size_t frame, const Matrix& outer) {
        if (frame < tracks.size()) tracks[frame] = tracks[frame].then(outer);
        for (AnimationNode* child : children) child->flatFrame(frame, frame < tracks.size() ? tracks[frame] : outer);
    }

    // Works each child's motion into all that hangs from it.
    void flatten() {
        // The walk starts two levels down: a child of the root is already in the root's space, and
        // tracks of the root itself are not applied.
        for (const AnimationNode* top : children) {
            for (AnimationNode* child : top->children) {
                child->setTracksLength(top->tracks.size());
                for (std::size_t frame = 0; frame < top->tracks.size(); ++frame) {
                    child->flatFrame(frame, top->tracks[frame]);
                }
            }
        }
    }

    void getLeaves(Motions& leaves) const {
        if (children.empty()) {
            // The index is the number of leaves found before this one, so places run 0, 1, 2 in
            // tree order. With a repeated name the first leaf stays.
            leaves.emplace(name, PartMotion{std::make_shared<vantor::GPUMovieClipFrames>(tracks), count(leaves)});
        }
        for (const AnimationNode* child : children) child->getLeaves(leaves);
    }

    std::string name;
    const AnimationNode* parent = nullptr;
    std::vector<AnimationNode*> children;
    std::vector<Matrix> tracks;
};

// A missing cell reads as 0, even for `a` and `d`, so an unscaled frame still has to write them as
// 1.
Matrix matrixOf(const pugi::xml_node& frame) {
    const auto cell = [&](const char* name) { return frame.child(name).text().as_double(); };
    return {cell("a"), cell("b"), cell("c"), cell("d"), cell("tx"), cell("ty")};
}

}  // namespace

// Each record is a text line followed directly by its frames as raw floats. Empty input gives an
// empty map, and a repeated key keeps its last record.
std::optional<Motions> readMotionTable(std::string_view bytes) {
    Motions motions;
    while (!bytes.empty()) {
        const std::size_t lineEnd = bytes.find('\n');
        if (lineEnd == bytes.npos) return std::nullopt;
        std::istringstream line{std::string(bytes.substr(0, lineEnd))};
        bytes.remove_prefix(lineEnd + 1);

        std::string key;
        PartMotion motion{.frames = {}, .offset = Point{}};
        std::size_t frames = 0;
        float rows[2][4];
        line >> key >> motion.index >> motion.offset->x >> motion.offset->y >> frames;
        // Dividing what is left avoids an overflow from a huge count: with 32 bytes a frame, 100
        // remaining bytes allow 3 frames. The loop below relies on this check.
        if (!line || motion.index < 0 || motion.index >= MOST_PLACES || frames > bytes.size() / sizeof rows) {
            return std::nullopt;
        }
        auto table = std::make_shared<vantor::GPUMovieClipFrames>();
        for (; frames > 0; --frames, bytes.remove_prefix(sizeof rows)) {
            // Copied because the floats follow a line of any length and may lie unaligned.
            std::memcpy(rows, bytes.data(), sizeof rows);
            // Turns two rows of four into a, b, c, d, tx, ty; the third column is dropped.
            table->add({rows[0][0], rows[1][0], rows[0][1], rows[1][1], rows[0][3], rows[1][3]});
        }
        motion.frames = std::move(table);
        motions[key] = std::move(motion);
    }
    return motions;
}

Motions readOwnMotions(const pugi::xml_node& animation) {
    ByName<AnimationNode> nodes;
    const auto nodeOf = [&](const pugi::xml_node& element) -> AnimationNode& {
        // Elements that share a name share one node, and a map's nodes do not move, so the
        // pointers between them hold while more are added.
        AnimationNode& node = nodes[element.attribute("name").value()];
        node.name = element.attribute("name").value();
        return node;
    };
    AnimationNode& root = nodeOf(animation.child("node"));
    for (const pugi::xml_node element : animation.children("node")) {
        for (const pugi::xml_node childElement : element.child("children").children("node")) {
            // One parent each and none for the root, so that a malformed file cannot make a circle below it.
            if (AnimationNode& child = nodeOf(childElement); &child != &root && !child.parent) {
                child.parent = &nodeOf(element);
                nodeOf(element).children.push_back(&child);
            }
        }
        for (const pugi::xml_node track : element.child("tracks").children("track")) {
            // Tracks go to the node that the track names, which need not be the element that holds
            // them.
            std::vector<Matrix>& matrices = nodeOf(track).tracks;
            for (const pugi::xml_node frame : track.children("frame")) matrices.push_back(matrixOf(frame));
        }
    }
    root.flatten();
    Motions leaves;
    root.getLeaves(leaves);
    return leaves;
}

}  // namespace skv
