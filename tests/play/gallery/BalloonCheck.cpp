#include "play/gallery/BalloonCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "play/Player.h"
#include "popups/tutorial/TalkWindows.h"
#include "vantor/Numbers.h"
#include "vantor/text/TextField.h"

namespace test {

using namespace skv;

namespace {

// Darker than this is the balloon's outline; its face is white, and the shade along its foot a pale grey.
constexpr double OUTLINE = 0.5;
// The rows beside the balloon's tail lie no farther than this from a row that meets its side.
constexpr double TAIL_REACH = 12;

const char* kindOf(const TutorialTalkWindow& window) {
    if (dynamic_cast<const TutorialModalWindow*>(&window)) return "modal";
    if (dynamic_cast<const TutorialNonModalWindow*>(&window)) return "non-modal";
    if (dynamic_cast<const TutorialModalRewardWindow*>(&window)) return "reward";
    if (dynamic_cast<const TutorialModalCourierWindow*>(&window)) return "courier";
    return "promotion";
}

const TutorialTalkWindow* talkWindowOf(const TextField& field) {
    for (const DisplayObject* part = field.parent(); part; part = part->parent()) {
        if (const auto* window = dynamic_cast<const Window*>(part)) {
            const auto* talk = dynamic_cast<const TutorialTalkWindow*>(window);
            return talk && &talk->body() == &field ? talk : nullptr;
        }
    }
    return nullptr;
}

// The first pixel of the outline met from `from` on along the row, going by `step`; none at the screen's edge.
std::optional<int> outlineFrom(const platform::Bitmap& ground, int from, int y, int step) {
    for (int x = from; x >= 0 && x < ground.width(); x += step) {
        if (luma(ground.at(x, y)) < OUTLINE) return x;
    }
    return std::nullopt;
}

// How many pixels of the face lie between a letter's pixel and the outline beyond it, going by `step` along the rows.
// Beside the tail the row runs out through its opening, so the rows above and below are searched too, and the outline
// is as far as the nearest of them.
std::optional<int> faceBeside(const platform::Bitmap& ground, int x, int y, int step, double scale) {
    const int around = static_cast<int>(std::ceil(TAIL_REACH * scale));
    std::optional<double> nearest;
    for (int row = std::max(0, y - around); row <= std::min(ground.height() - 1, y + around); ++row) {
        if (const std::optional<int> edge = outlineFrom(ground, x + step, row, step)) {
            const double away = std::hypot(*edge - x, row - y);
            nearest = std::min(nearest.value_or(away), away);
        }
    }
    if (!nearest) return std::nullopt;
    return static_cast<int>(std::lround(*nearest)) - 1;
}

}  // namespace

void BalloonMargins::add(int left, int right) {
    leastLeft = windows ? std::min(leastLeft, left) : left;
    mostLeft = windows ? std::max(mostLeft, left) : left;
    leastRight = windows ? std::min(leastRight, right) : right;
    mostRight = windows ? std::max(mostRight, right) : right;
    mostApart = std::max(mostApart, std::abs(left - right));
    ++windows;
}

void checkBalloonMargins(Player& player, const std::string& name, const std::vector<TextField*>& fields,
                         const Drawings& drawings, std::map<std::string, BalloonMargins>& tally) {
    const platform::Bitmap& seen = drawings.seen;
    const platform::Bitmap& bare = drawings.bare;
    const platform::Bitmap& ground = drawings.ground();
    const double scale = seen.width() / player.context().bounds().width;
    for (const TextField* field : fields) {
        const TutorialTalkWindow* window = talkWindowOf(*field);
        if (!window || !field->visible() || field->text().empty()) continue;
        const char* kind = kindOf(*window);
        const auto fail = [&](std::string_view fault) {
            ADD_FAILURE() << name << ": the " << kind << " talk window's words \"" << field->text() << "\" " << fault;
        };

        const ScreenArea area = screenAreaOf(*field, seen, scale);
        // The narrowest face met on either side, over the rows that the letters reach.
        std::optional<int> leftGap;
        std::optional<int> rightGap;
        std::optional<int> open;
        for (int y = area.top; y < area.bottom && !open; ++y) {
            std::optional<int> first;
            int last = 0;
            for (int x = area.left; x < area.right; ++x) {
                if (!inked(seen.at(x, y), bare.at(x, y))) continue;
                if (!first) first = x;
                last = x;
            }
            if (!first) continue;
            const std::optional<int> leftFace = faceBeside(ground, *first, y, -1, scale);
            const std::optional<int> rightFace = faceBeside(ground, last, y, 1, scale);
            if (!leftFace || !rightFace) {
                open = y;
                continue;
            }
            leftGap = std::min(leftGap.value_or(*leftFace), *leftFace);
            rightGap = std::min(rightGap.value_or(*rightFace), *rightFace);
        }
        if (open || !leftGap) {
            fail(open ? concat("have no outline beside them on row ", *open) : std::string("cannot be seen"));
            continue;
        }
        tally[kind].add(*leftGap, *rightGap);
        if (std::min(*leftGap, *rightGap) < BALLOON_CLEARANCE * scale)
            fail(concat("come within ", std::min(*leftGap, *rightGap), " px of the balloon's outline (left ", *leftGap,
                        ", right ", *rightGap, ')'));
        if (std::abs(*leftGap - *rightGap) > BALLOON_LOPSIDE * scale)
            fail(concat("sit lopsided in the balloon, ", *leftGap, " px from its outline on the left and ", *rightGap,
                        " on the right"));
    }
}

}  // namespace test
