/*
 * Lays out a table of skills from a fixed list of rows and can be filled again with other values.
 * init drops the old children, sets the labels, and then places the bars and numbers to the right
 * of the widest label. No resident is kept between calls, so a redraw needs all its arguments
 * again.
 */
#include "popups/production/SkillsSlot.h"

#include <array>

#include "lang/Texts.h"
#include "residents/Keepling.h"
#include "ui/StyledTextField.h"

namespace skv {
namespace {

struct SkillRow {
    FloorType skill;
    int label;
    std::string_view box;
};

constexpr std::array<SkillRow, 5> ROWS = {{
    {FloorType::FOOD, text::SkillFood, "orange_small_box"},
    {FloorType::CULTURE, text::SkillCulture, "pink_small_box"},
    {FloorType::WORKSHOP, text::SkillWorkshop, "purple_small_box"},
    {FloorType::SECURITY, text::SkillSecurity, "green_small_box"},
    {FloorType::SCIENCE, text::SkillScience, "blue_small_box"},
}};

constexpr double ROW_PITCH = 34;
constexpr double ROW_HEIGHT = 28;
constexpr double NARROWEST_LABELS = 176;
constexpr double BOX_PITCH = 26;

}  // namespace

void SkillsSlot::init(const Keepling& keepling, std::optional<FloorType> worksAtType, bool perfectMatchInfoEnabled,
                      double x, double top) {
    // Noted before the children go, so that the highlight can be put on the new ones at the end.
    const bool lit = highlighted();
    destroyChildren();
    // An empty `worksAtType` equals no skill, so then no row stands out.
    const auto styleOf = [&](const SkillRow& row) {
        return perfectMatchInfoEnabled && row.skill == worksAtType ? FontStyle::LVL_GREY : FontStyle::PRODUCT_LABEL;
    };

    // The labels come first because the bars share one left edge, which depends on the widest
    // translation.
    double labelsWidth = NARROWEST_LABELS;
    for (int k = 0; k < count(ROWS); ++k) {
        const auto* label = onPaper(addLabel(ROWS[k].label, styleOf(ROWS[k]), {x, top + k * ROW_PITCH, 0, ROW_HEIGHT}));
        labelsWidth = std::max(labelsWidth, label->getRowWidth(0));
    }

    const double barX = x + labelsWidth;
    for (int k = 0; k < count(ROWS); ++k) {
        const double y = top + k * ROW_PITCH;
        const int level = keepling.getSkill(ROWS[k].skill);
        for (int box = 0; box < Keepling::MAX_SKILL; ++box) {
            addPicture(box < level ? ROWS[k].box : "grey_small_box", {barX + box * BOX_PITCH, y + 4});
        }
        // With x 30 and labels 176 wide, the bar takes 206 to 466. Level 7 then ends at 486, and
        // level 10 at 501, as it has a second digit.
        const double numberRight = barX + Keepling::MAX_SKILL * BOX_PITCH + (level == Keepling::MAX_SKILL ? 35 : 20);
        onPaper(addLabel(concat(level), styleOf(ROWS[k]), {numberRight - 50, y, 50, ROW_HEIGHT}, HAlign::RIGHT));
    }
    if (lit) highlightAll();
}

}  // namespace skv
