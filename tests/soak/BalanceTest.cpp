#include "soak/Habits.h"
#include "soak/ThriftyPlayer.h"

namespace test {
namespace {

// How long he plays: by default the first quarter of an hour alone. scripts/soak asks for 30 days.
const int DAYS = setting("SKELVANE_SOAK_DAYS", 0);

constexpr Millis VISIT = 6 * MINUTE;
// Counted from the hour of the first start.
constexpr std::array VISITING_HOURS = {0, 4, 8, 12};

TEST(Balance, APlayerWhoBuysNothingKeepsBusyAndDigsAtTheIntendedPace) {
    ThriftyPlayer player;
    player.seed = setting("SKELVANE_SOAK_SEED", 1);
    const auto report = [&](const std::string& when) {
        std::printf("%s: %s; longest lull %d s\n", when.c_str(), player.summary().c_str(),
                    static_cast<int>(player.longestLull() / SECOND));
        std::fflush(stdout);
    };

    player.visit(0, 15 * MINUTE);
    report("15 minutes");
    EXPECT_LT(player.longestLull(), MINUTE);
    if (DAYS == 0) return;

    player.visit(16 * MINUTE, 44 * MINUTE);
    report("1 hour");
    EXPECT_NEAR(player.openedFloors(), 6, 1);

    int floorsAWeekAgo = 0;
    for (int day = 1; day <= DAYS; ++day) {
        for (const int hour : VISITING_HOURS) {
            if (day > 1 || hour > 0) player.visit((day - 1) * DAY + hour * HOUR, VISIT);
        }
        report(platform::concat("day ", day));
        if (day == 3) EXPECT_NEAR(player.openedFloors(), 15, 2);
        if (day == 30) EXPECT_NEAR(player.openedFloors(), 35, 3);
        if (day % 7 == 0) EXPECT_GT(player.openedFloors(), std::exchange(floorsAWeekAgo, player.openedFloors()));
    }
}

}  // namespace
}  // namespace test
