#include "play/Pupil.h"

#include "social/tunnel/FriendShaft.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialManager.h"

namespace test {

using namespace skv;

namespace {

// How near the arrow's tip must come to what it points at, for the rounded corners of a button.
constexpr double TIP_SLACK = 6;

bool isOnButton(DisplayObject* part) {
    return part && (as<SkelButton>(part) || isOnButton(part->parent()));
}

// The way that an arrow on that side of a thing points.
Point pointing(ArrowSide side) {
    return {side == ArrowSide::LEFT    ? 1.0
            : side == ArrowSide::RIGHT ? -1.0
                                       : 0.0,
            side == ArrowSide::ABOVE   ? 1.0
            : side == ArrowSide::BELOW ? -1.0
                                       : 0.0};
}

// The first button that a finger would hit on going from the arrow's tip the way it points, or else the first thing.
std::optional<Point> pointedAt(const Player& player, const TutorialArrow& arrow) {
    if (!arrow.visible()) return std::nullopt;
    const Point way = pointing(arrow.side());
    std::optional<Point> first;
    for (double distance = 25; distance < 120; distance += 10) {
        const Point point = arrow.target() + Point{way.x * distance, arrow.parent()->globalY() + way.y * distance};
        DisplayObject* hit = player.hitAt(point);
        // Not on its very edge, which a scaled screen would round away.
        const Point within = point + Point{way.x * 2, way.y * 2};
        if (isOnButton(hit)) return within;
        if (hit && !first) first = within;
    }
    return first;
}

// The button of a window that the tutorial has opened for the player to read.
std::optional<Point> askedFor(const Player& player) {
    Window* window = player.windows().getWindowAtTop();
    const WindowName name = player.windows().getWindowAtTopType();
    if (!name.starts_with("TUTORIAL_") && !name.starts_with("PROMOTION_")) return std::nullopt;
    for (SkelButton* button : findAll<SkelButton>(*window)) {
        if (const auto point = player.reach(*button)) return point;
    }
    return std::nullopt;
}

// Where the arrow's tip rests, on the screen.
Point tipOf(const TutorialArrow& arrow) {
    return arrow.target() + Point{0, arrow.parent()->globalY()};
}

// Whether the arrow's tip lies on something that may be touched, or within a few pixels of it: an arrow that stops
// short or rests on a dimmed neighbour tells a newcomer one thing and shows another.
bool tipTouchesTarget(const Player& player, const TutorialArrow& arrow) {
    for (const double dx : {0.0, -TIP_SLACK, TIP_SLACK}) {
        for (const double dy : {0.0, -TIP_SLACK, TIP_SLACK}) {
            if (player.hitAt(tipOf(arrow) + Point{dx, dy})) return true;
        }
    }
    return false;
}

// A shaft's arrow is placed from the left of its picture and on a line of the screen.
Point cornerOf(const DisplayObject& subject) {
    if (const auto* shaft = dynamic_cast<const FriendShaft*>(&subject)) return {shaft->screenX(), 0};
    return {subject.globalX(), subject.globalY()};
}

}  // namespace

std::optional<Point> promptedSpot(const Player& player) {
    const auto spot = pointedAt(player, player.game().tutorialManager->running()->arrow());
    return spot ? spot : askedFor(player);
}

void followTutorial(Player& player, Temper temper, const std::function<void(int)>& onPrompt) {
    const Ref<Tutorial> tutorial = player.game().tutorialManager->running();
    const auto over = [&] { return player.game().tutorialManager->running() != tutorial; };
    int lastStep = 0;
    for (int attempts = 0; !over();) {
        const int step = tutorial->currentState() + 1;
        const auto stepOver = [&] { return over() || tutorial->currentState() + 1 != step; };
        attempts = step == lastStep ? attempts + 1 : 0;
        if (attempts > 8)
            throw std::runtime_error(concat("step ", step, " does not end (", player.describeScreen(), ')'));
        if (step != std::exchange(lastStep, step) && temper == Temper::SLOW) player.skip(HOUR);
        if (temper == Temper::HASTY && player.windows().getWindowAtTopType() != SkelWindows::PROMOTION_SECOND_WINDOW)
            player.pressBack();

        std::optional<Point> spot;
        const auto prompted = [&] { return stepOver() || (spot = promptedSpot(player)); };
        player.waitUntil(prompted, concat("something to tap in step ", step), MINUTE);
        if (temper != Temper::HASTY && !stepOver()) player.wait(SECOND / 2);
        if (!prompted() || stepOver()) continue;
        if (onPrompt) onPrompt(step);
        const TutorialArrow& arrow = tutorial->arrow();
        if (arrow.visible()) {
            const Point tip = tipOf(arrow);
            EXPECT_TRUE(tipTouchesTarget(player, arrow))
                << "step " << step << ": the arrow's tip at " << tip.x << ", " << tip.y << " touches nothing to tap";
        }

        player.tapAt(*spot);
        if (temper == Temper::HASTY) player.tapAt(*spot);
        for (int frame = 0; frame < 60 && !stepOver(); ++frame) player.platform().frame();
    }
}

void expectArrowsAt(Player& player, const std::vector<ArrowPlace>& places) {
    // Turned to the right, the arrow stands a little further off, its centre a whole picture's width from the point.
    constexpr double RIGHT_SIDE_GAP = TutorialArrow::ARROW_WIDTH - TutorialArrow::ARROW_HEIGHT / 2;
    // For rounding, and for a list that settles after the arrow was sent.
    constexpr double SLACK = 1;
    const Tutorial& tutorial = *player.game().tutorialManager->running();
    std::vector<std::string> seen;
    auto place = places.begin();
    std::optional<Point> lastTip;
    followTutorial(player, Temper::CALM, [&](int step) {
        const TutorialArrow& arrow = tutorial.arrow();
        if (!arrow.visible() || tipOf(arrow) == lastTip) return;
        lastTip = tipOf(arrow);
        const Point from = tipOf(arrow) - cornerOf(*arrow.subject());
        seen.push_back(concat("step ", step, " at ", from.x, ", ", from.y));
        if (place == places.end()) return;
        const ArrowPlace& expected = *place++;
        const Point gap{expected.side == ArrowSide::RIGHT ? RIGHT_SIDE_GAP : 0, 0};
        const Point off = from - (expected.point + gap);
        const Point way = pointing(expected.side);
        const double along = off.x * way.x + off.y * way.y;
        const double across = off.x * way.y - off.y * way.x;
        EXPECT_EQ(step, expected.step);
        EXPECT_EQ(arrow.side(), expected.side) << "step " << step;
        EXPECT_NEAR(across, 0, SLACK) << "step " << step << " at " << from.x << ", " << from.y;
        EXPECT_GE(along, -SLACK) << "step " << step << " at " << from.x << ", " << from.y;
        EXPECT_LE(along, TutorialArrow::ARROW_HEIGHT) << "step " << step << " at " << from.x << ", " << from.y;
    });
    EXPECT_EQ(seen.size(), places.size()) << platform::join(seen, "; ");
}

}  // namespace test
