#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Build.h"
#include "core/Image.h"

namespace tools {

// Where a bone is in one frame, from between the feet.
struct Joint {
    double x = 0;
    double y = 0;
    double degrees = 0;
    bool shown = true;
};

// The one skeleton of all people, and its motions (content/art/people/rig.xml).
class Rig {
public:
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
        double x = 0;
        double y = 0;
        bool level = false;
        std::optional<double> sole;
        // Empty for a bone that only carries others.
        std::string piece;
        Box box;
    };

    // A joint for each bone.
    using Pose = std::vector<Joint>;

    explicit Rig(const Build& build);

    // Back to front.
    const std::vector<Bone>& bones() const { return _bones; }
    // The frames of a kind of motion, for the body "male", "female" or "courier".
    std::vector<Pose> poses(const std::string& body, const std::string& kind) const;

private:
    // The keys of one value of one bone.
    struct Track {
        std::size_t bone = 0;
        double Joint::*value = nullptr;
        std::vector<double> keys;
        double phase = 0;
        // Empty for all.
        std::vector<std::string> bodies;
    };
    struct Motion {
        int frames = 1;
        std::map<int, std::size_t> faceFromFrame;
        std::vector<Track> tracks;
    };

    std::size_t find(const std::string& name) const;
    Joint place(std::size_t bone, const Pose& moves) const;
    Pose pose(const Motion& motion, const std::string& body, int frame) const;

    std::vector<Bone> _bones;
    std::map<std::string, Motion> _motions;
};

// The matrix a, b, c, d, tx, ty that takes a point given from the joint, and scaled, to its place.
std::array<double, 6> matrixOf(const Joint& joint, double fromX = 0, double fromY = 0, double scale = 1);

}  // namespace tools
