#pragma once

namespace skv {

// The ids of the achievement rows of the content database, grouped by what moves them.
struct SkelAchievements {
    // Visiting friends delivered
    static constexpr int ACHI1 = 1, ACHI2 = 2, ACHI3 = 3;
    // Residents delivered
    static constexpr int ACHI4 = 4, ACHI5 = 5, ACHI6 = 6;
    // Workers in their own speciality
    static constexpr int ACHI7 = 7, ACHI8 = 8, ACHI9 = 9;
    // The elevator kind
    static constexpr int ACHI10 = 10, ACHI11 = 11, ACHI12 = 12;
    // Goods put on sale
    static constexpr int ACHI13 = 13, ACHI14 = 14, ACHI15 = 15;
    // Instant productions
    static constexpr int ACHI16 = 16, ACHI17 = 17, ACHI18 = 18;
    // Skills trained to the top
    static constexpr int ACHI19 = 19, ACHI20 = 20, ACHI21 = 21;
    // Hours played
    static constexpr int ACHI22 = 22, ACHI23 = 23, ACHI24 = 24;
    // Buttons tapped
    static constexpr int ACHI25 = 25, ACHI26 = 26;
    // Moved by the achievement manager itself
    static constexpr int ACHI27 = 27;
    // Tunnel floors opened
    static constexpr int ACHI28 = 28, ACHI29 = 29;
    // Trainings
    static constexpr int ACHI30 = 30, ACHI31 = 31, ACHI32 = 32;
    // All tutorials completed
    static constexpr int ACHI33 = 33;
    // Playing after the end of the world
    static constexpr int ACHI34 = 34;
    // Residents in the shelter
    static constexpr int ACHI35 = 35, ACHI36 = 36, ACHI37 = 37, ACHI38 = 38, ACHI39 = 39;
    // Friends added
    static constexpr int ACHI40 = 40, ACHI41 = 41, ACHI42 = 42, ACHI43 = 43, ACHI44 = 44, ACHI45 = 45;
    // Distance travelled by elevator
    static constexpr int ACHI46 = 46, ACHI47 = 47, ACHI48 = 48;
    // Diamonds, gold and supplies spent, in that order
    static constexpr int ACHI49 = 49, ACHI50 = 50, ACHI51 = 51;
    // Supplies picked up in the tunnel
    static constexpr int ACHI52 = 52, ACHI53 = 53, ACHI54 = 54;
    // A production floor and a residential floor built
    static constexpr int ACHI55 = 55;
    // Floors opened
    static constexpr int ACHI56 = 56, ACHI57 = 57, ACHI58 = 58, ACHI59 = 59;
    // Sales collected
    static constexpr int ACHI60 = 60, ACHI61 = 61, ACHI62 = 62;
    // The player's figure replaced
    static constexpr int ACHI63 = 63;
};

}  // namespace skv
