#pragma once

#include <map>
#include <string>
#include <vector>

#include "play/gallery/GroundCheck.h"

namespace test {

// The fewest pixels of the balloon's face that must lie between the tutor's words and its outline, on either side.
constexpr int BALLOON_CLEARANCE = 8;
// How much wider the face may be left on one side of the words than on the other.
constexpr int BALLOON_LOPSIDE = 3;

// The margins measured on the shots of one kind of talk window, in the screen's pixels.
struct BalloonMargins {
    int windows = 0;
    int leastLeft = 0;
    int mostLeft = 0;
    int leastRight = 0;
    int mostRight = 0;
    // The most by which the two sides of one balloon differ.
    int mostApart = 0;

    void add(int left, int right);
};

// Finds the talk windows among the words' sheets and measures, on the pixels of the screen, the face of the balloon
// left between its outline and the outermost letters of the tutor's words on either side, row by row. Fails where a
// side keeps less than BALLOON_CLEARANCE, where the two sides differ by more than BALLOON_LOPSIDE, and where the words
// or the outline cannot be found. Adds what it measured to `tally`, by the kind of window.
void checkBalloonMargins(Player& player, const std::string& name, const std::vector<vantor::TextField*>& fields,
                         const Drawings& drawings, std::map<std::string, BalloonMargins>& tally);

}  // namespace test
