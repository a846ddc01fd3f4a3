#include "play/gallery/GroundCheck.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "play/Player.h"
#include "support/TestPlatform.h"
#include "support/TestStage.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialManager.h"
#include "vantor/Numbers.h"
#include "vantor/text/TextField.h"
#include "vantor/text/TextStyles.h"

namespace test {

using namespace skv;

namespace {

// Luma of the stored colour values, 0 to 1. A tint scales it in proportion.
double luma(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255;
}

double luma(std::uint32_t rgb) {
    return luma(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff);
}

// How far a colour is from grey, 0 to 1.
double chroma(platform::Pixel pixel) {
    return (std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b})) / 255.0;
}

// Paper, white and the pale grey face lie above it, and so do gold and the lamps' yellow, which are colour.
constexpr double LIGHT = 0.7;
// Paper, white, the pale grey face and the pale peach lie below it; gold and the other colours above.
constexpr double PALE = 0.45;
// The outline, the earth and the dark steel lie below it.
constexpr double DARK = 0.3;

// How far apart the two drawings must be, over the three channels, for a pixel to count as the words'. Words seen
// faintly through a pane stay below it, and so does a white face on paper; its outline does not.
constexpr int INKED = 90;

int apart(platform::Pixel a, platform::Pixel b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
// What dark letters on a dark ground still change.
constexpr int FAINT = 6;
// Fewer inked pixels than this, or a smaller share of the box, mean words that are covered or too faint to judge; what
// shows of them may be a neighbour's outline.
constexpr int FEWEST_INKED = 20;
constexpr double LEAST_INKED_SHARE = 0.1;
// Reaches past the glyphs' box to their outline, and to words turned a little.
constexpr double BORDER = 4;

const TextStyles& styles(Player& player) {
    static const TextStyles read =
        parseTextStyles(player.platform().files->read(platform::Folder::APPLICATION, "text_styles").value_or("{}"));
    return read;
}

platform::Bitmap draw(Player& player) {
    player.platform().frameAfter(0);
    return player.platform().testStage().screenshot();
}

}  // namespace

double luma(platform::Pixel pixel) {
    return luma(pixel.r, pixel.g, pixel.b);
}

ScreenArea screenAreaOf(const TextField& field, const platform::Bitmap& screen, double scale) {
    const vantor::Rectangle box = field.textBounds();
    const double left = (field.globalX() + box.x * field.scaleX() - BORDER) * scale;
    const double top = (field.globalY() + box.y * field.scaleY() - BORDER) * scale;
    return {std::max(0, roundDown(left)), std::max(0, roundDown(top)),
            std::min(screen.width(), roundUp(left + (box.width * field.scaleX() + 2 * BORDER) * scale)),
            std::min(screen.height(), roundUp(top + (box.height * field.scaleY() + 2 * BORDER) * scale))};
}

bool inked(platform::Pixel seen, platform::Pixel bare) {
    return apart(seen, bare) > INKED;
}

Drawings drawWithAndWithoutWords(Player& player, const std::vector<TextField*>& fields) {
    TestStage& stage = player.platform().testStage();
    stage.useRealGpu();
    player.platform().frameAfter(0);
    player.platform().frameAfter(0);
    Drawings drawings{draw(player), {}, {}};
    for (TextField* field : fields) field->setVisible(false);
    drawings.bare = draw(player);
    const Tutorial* tutorial = player.game().tutorialManager->running();
    if (tutorial && tutorial->arrow().visible()) {
        TutorialArrow& arrow = tutorial->arrow();
        arrow.setVisible(false);
        drawings.unpointed = draw(player);
        arrow.setVisible(true);
    }
    for (TextField* field : fields) field->setVisible(true);
    player.platform().frameAfter(0);
    stage.useNoGpu();
    return drawings;
}

void checkGround(Player& player, const std::string& name, const std::vector<TextField*>& fields,
                 const Drawings& drawings, int& sampled) {
    const platform::Bitmap& seen = drawings.seen;
    const platform::Bitmap& bare = drawings.bare;

    const double scale = seen.width() / player.context().bounds().width;
    // Where the words' boxes lie on the screen, in its pixels. The fields come from the bottom up, so where boxes
    // overlap, the pixels are the upper words'.
    std::vector<ScreenArea> areas;
    std::vector<int> owners(static_cast<std::size_t>(seen.width()) * seen.height(), -1);
    for (const TextField* field : fields) {
        const ScreenArea area = screenAreaOf(*field, seen, scale);
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                owners[static_cast<std::size_t>(y) * seen.width() + x] = static_cast<int>(areas.size());
            }
        }
        areas.push_back(area);
    }

    const bool lesson = player.game().tutorialManager->running();
    for (std::size_t at = 0; at < fields.size(); ++at) {
        const TextField& field = *fields[at];
        // A lesson greys what it does not point at, ground and words alike, and means it to be passed over.
        if (lesson && !field.highlighted()) continue;
        const auto style = styles(player).find(field.fontStyle());
        if (style == styles(player).end()) continue;
        const double lettering = luma(style->second.color);
        const bool light = lettering >= LIGHT;
        if (!light && lettering > DARK) continue;

        const ScreenArea& area = areas[at];
        std::vector<double> ground;
        std::vector<double> tone;
        std::vector<double> behind;
        std::vector<double> behindTone;
        int own = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (owners[static_cast<std::size_t>(y) * seen.width() + x] != static_cast<int>(at)) continue;
                ++own;
                const platform::Pixel a = seen.at(x, y);
                const platform::Pixel b = bare.at(x, y);
                if (apart(a, b) > FAINT) {
                    behind.push_back(luma(b));
                    behindTone.push_back(chroma(b));
                }
                if (inked(a, b)) {
                    ground.push_back(luma(b));
                    tone.push_back(chroma(b));
                }
            }
        }
        if (std::ssize(ground) < std::max<double>(FEWEST_INKED, LEAST_INKED_SHARE * own)) {
            // Dark letters without an outline all but vanish into a dark ground, where covered ones leave no trace.
            if (light || std::ssize(behind) < std::max<double>(FEWEST_INKED, LEAST_INKED_SHARE * own)) continue;
            ground = std::move(behind);
            tone = std::move(behindTone);
        }
        ++sampled;
        const auto middle = ground.begin() + std::ssize(ground) / 2;
        std::ranges::nth_element(ground, middle);
        const auto toneMiddle = tone.begin() + std::ssize(tone) / 2;
        std::ranges::nth_element(tone, toneMiddle);
        if (light ? *middle >= LIGHT && *toneMiddle <= PALE : *middle <= DARK) {
            ADD_FAILURE() << name << ": \"" << field.text() << "\" is " << (light ? "light" : "dark") << " ("
                          << field.fontStyle() << ") on a " << (light ? "light" : "dark") << " ground, of luma "
                          << *middle << " and chroma " << *toneMiddle;
        }
    }
}

}  // namespace test
