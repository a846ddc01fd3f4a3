#pragma once

#include <string>
#include <vector>

#include "art/Picture.h"
#include "art/Placeholders.h"
#include "people/Rig.h"

namespace tools {

class Sheets;

// One character: a resident, an expert or a courier (content/art/people/looks.xml).
struct Look {
    std::string name;
    // The motion table that it moves by: "male", "female" or "courier".
    std::string body;
    std::vector<std::string> kinds;
    Variables values;

    bool hasProp() const { return values.at("prop") != "0"; }
    bool draws(const Rig::Bone& bone) const { return !bone.piece.empty() && (bone.piece != "prop" || hasProp()); }
    // "male_red_walk_000" for "male_red_000", "courier1_walk" for "courier1".
    std::string clipName(const std::string& kind) const;

    // One bone's piece, filling its box.
    Picture piece(const Sheets& sheets, const Rig::Bone& bone) const;
    // The whole figure in a picture whose top left corner is at frame.x, frame.y from between the feet.
    Picture figure(const Sheets& sheets, const Rig& rig, const Rig::Pose& pose, const Box& frame) const;
};

// What the bodies can do.
std::vector<std::string> kindsOfBody(const std::string& body);

std::vector<Look> readLooks(const Build& build, const Sheets& sheets);

// "<look>_avatar" for every look.
std::vector<Picture> portraits(const Build& build, const Sheets& sheets);

}  // namespace tools
