/*
 * Loads one skeleton and its motions from XML, then computes where each bone stands in every frame
 * of a motion. The constructor breaks moves into tracks, one per bone and value, whose keys span
 * one cycle. For each frame, pose samples the tracks into local moves, place chains these through
 * the parents, and the figure is then set on the ground and given its face. Moves and joints share
 * the index order of _bones.
 */
#include "people/Rig.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace tools {
namespace {

constexpr const char* SOURCE = "art/people/rig.xml";
constexpr std::pair<const char*, double Joint::*> VALUES[] = {
    {"turn", &Joint::degrees}, {"x", &Joint::x}, {"y", &Joint::y}};

std::vector<std::string> words(pugi::xml_node node, const char* attribute) {
    return split(node.attribute(attribute).value(), ' ');
}

// A closed Catmull-Rom curve through the keys, which stays flat between two that are equal.
double valueAt(const std::vector<double>& keys, double turn) {
    // The keys divide the cycle evenly, and the last leads back to the first. With keys 0 10 0
    // -10, a turn of 0.125 gives position 0.5: halfway from 0 to 10 with slopes 10 and 0, so 5 +
    // 1.25 = 6.25.
    const double position = turn * static_cast<double>(keys.size());
    const auto key = [&](int step) {
        return keys[(static_cast<std::size_t>(position) + keys.size() + step) % keys.size()];
    };
    if (key(0) == key(1)) return key(0);
    const double t = position - std::floor(position);
    const double startSlope = (key(1) - key(-1)) / 2;
    const double endSlope = (key(2) - key(0)) / 2;
    return std::lerp(key(0), key(1), t * t * (3 - 2 * t)) + t * (1 - t) * (startSlope * (1 - t) - endSlope * t);
}

}  // namespace

// y grows downwards, so positive degrees turn clockwise. The scale touches only the first four
// numbers: fromX and fromY are taken unscaled along the joint's turned axes.
std::array<double, 6> matrixOf(const Joint& joint, double fromX, double fromY, double scale) {
    const double sin = std::sin(joint.degrees * std::numbers::pi / 180);
    const double cos = std::cos(joint.degrees * std::numbers::pi / 180);
    const double x = joint.x + cos * fromX - sin * fromY;
    const double y = joint.y + sin * fromX + cos * fromY;
    return {cos * scale, sin * scale, -sin * scale, cos * scale, x, y};
}

Rig::Rig(const Build& build) {
    pugi::xml_document document;
    if (const auto result = document.load_string(readFile(build.content / SOURCE).c_str()); !result) {
        throw std::runtime_error(std::string(SOURCE) + ": " + result.description());
    }
    const pugi::xml_node rig = document.document_element();
    for (const pugi::xml_node node : rig.children("bone")) {
        Bone& bone = _bones.emplace_back();
        bone.name = node.attribute("name").value();
        bone.x = node.attribute("x").as_double();
        bone.y = node.attribute("y").as_double();
        bone.level = node.attribute("level").as_bool();
        if (node.attribute("sole")) bone.sole = node.attribute("sole").as_double();
        bone.piece = node.attribute("piece").value();
        std::istringstream(node.attribute("box").value()) >> bone.box.x >> bone.box.y >> bone.box.width >>
            bone.box.height;
    }
    // Parents are linked in a second pass, because bones are listed back to front and a child may
    // come before its parent.
    for (const pugi::xml_node node : rig.children("bone")) {
        if (const auto parent = node.attribute("parent")) {
            _bones[find(node.attribute("name").value())].parent = find(parent.value());
        }
    }

    const auto addMoves = [this](Motion& motion, pugi::xml_node group) {
        for (const pugi::xml_node move : group.children("move")) {
            Track track;
            track.bodies = words(move.attribute("bodies") ? move : group, "bodies");
            for (const std::string& bone : words(move, "bones")) {
                track.bone = find(bone);
                for (const auto& [name, value] : VALUES) {
                    track.value = value;
                    track.keys.clear();
                    for (const std::string& key : words(move, name)) track.keys.push_back(std::stod(key));
                    if (!track.keys.empty()) motion.tracks.push_back(track);
                }
                // Each further bone of the move runs this share of a cycle ahead of the one
                // before: with apart=0.5, two bones swing in opposition.
                track.phase += move.attribute("apart").as_double();
            }
        }
    };
    for (const pugi::xml_node node : rig.children("motion")) {
        Motion& motion = _motions[node.attribute("kind").value()];
        motion.frames = node.attribute("frames").as_int(1);
        const std::vector<std::string> faces = words(node, "face");
        for (std::size_t i = 0; i + 1 < faces.size(); i += 2) {
            motion.faceFromFrame[std::stoi(faces[i])] = find(faces[i + 1]);
        }
        addMoves(motion, node);
        // These tracks come last, and pose assigns values instead of adding them, so they replace
        // the motion's own where both set the same value of a bone.
        for (const pugi::xml_node always : rig.children("always")) addMoves(motion, always);
    }
}

std::size_t Rig::find(const std::string& name) const {
    const auto bone = std::ranges::find(_bones, name, &Bone::name);
    if (bone == _bones.end()) throw std::runtime_error(std::string(SOURCE) + ": no bone is called " + name);
    return bone - _bones.begin();
}

Joint Rig::place(std::size_t index, const Pose& moves) const {
    const Bone& bone = _bones[index];
    const Joint& move = moves[index];
    // The recursion ends at a bone without a parent, which is placed from the origin. With a
    // parent at 10, 20 turned by 90 degrees, an offset of 5, 0 lands at 10, 25. A level bone
    // travels with its parent but ignores its turn.
    const Joint parent = bone.parent ? place(*bone.parent, moves) : Joint{};
    const auto matrix = matrixOf(parent, bone.x + move.x, bone.y + move.y);
    return {matrix[4], matrix[5], move.degrees + (bone.level ? 0 : parent.degrees)};
}

Rig::Pose Rig::pose(const Motion& motion, const std::string& body, int frame) const {
    Pose moves(_bones.size());
    for (const Track& track : motion.tracks) {
        if (track.bodies.empty() || std::ranges::count(track.bodies, body) > 0) {
            const double turn = static_cast<double>(frame) / motion.frames + track.phase;
            moves[track.bone].*track.value = valueAt(track.keys, turn);
        }
    }

    Pose joints;
    // The lowest sole has the largest y, and subtracting it puts that foot at 0. This also cancels
    // the first bone's own y, which is therefore added back: a move of -10 leaves the sole at -10,
    // above the ground. At least one bone must have a sole for the shift to be finite.
    double lowestSole = -HUGE_VAL;
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        joints.push_back(place(i, moves));
        if (_bones[i].sole) lowestSole = std::max(lowestSole, joints[i].y + *_bones[i].sole);
    }
    // The first bone's own move is what leaves the ground.
    for (Joint& joint : joints) joint.y += moves.front().y - lowestSole;

    // Joints start out shown, so the faces of all motions are hidden before one is chosen.
    for (const auto& [kind, other] : _motions) {
        for (const auto& [from, face] : other.faceFromFrame) joints[face].shown = false;
    }
    // The latest entry at or before the frame wins: with faces from frames 0 and 6, frame 4 shows
    // the first. Before the first entry no face is shown.
    const auto nextFace = motion.faceFromFrame.upper_bound(frame);
    if (nextFace != motion.faceFromFrame.begin()) joints[std::prev(nextFace)->second].shown = true;
    return joints;
}

std::vector<Rig::Pose> Rig::poses(const std::string& body, const std::string& kind) const {
    const auto motion = _motions.find(kind);
    if (motion == _motions.end()) throw std::runtime_error(std::string(SOURCE) + ": no motion is called " + kind);
    std::vector<Pose> frames;
    for (int frame = 0; frame < motion->second.frames; ++frame) frames.push_back(pose(motion->second, body, frame));
    return frames;
}

}  // namespace tools
