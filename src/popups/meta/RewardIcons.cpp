/*
 * Writes a heading across the area and centres a row of icons with their amounts below it.
 */
#include "popups/meta/RewardIcons.h"

#include "lang/Texts.h"
#include "ui/StyledTextField.h"
#include "utils/Utils.h"

namespace skv {

std::vector<double> addRewardIcons(SkelSprite& parent, const std::vector<Ref<Bonus>>& bonuses, Box area, double step,
                                   HAlign amountAlign) {
    constexpr double LABEL_HEIGHT = 28;
    constexpr double ICON_WIDTH = 90;
    constexpr double AMOUNT_BELOW_ICON_TOP = 78;
    parent.addLabel(text::Reward, FontStyle::PRODUCT_LABEL, {area.x, area.y, area.width, LABEL_HEIGHT});

    std::vector<double> places;
    const double y = area.y + LABEL_HEIGHT;
    // The row is as wide as its steps plus one icon. Three rewards 150 apart in an area 500 wide
    // from 0 take 390, so the icons stand at 55, 205 and 355.
    double x = std::round(area.x + (area.width - step * (count(bonuses) - 1) - ICON_WIDTH) / 2);
    for (const auto& bonus : bonuses) {
        parent.addPicture(concat("shop_icons/", bonus->type, "_1"), {x, y});
        // A centred label is one step wide about the icon's middle: with a step of 150 it starts
        // 30 to the left.
        const double left = amountAlign == HAlign::LEFT ? x + ICON_WIDTH / 4 : x - (step - ICON_WIDTH) / 2;
        onPaper(parent.addLabel(concat('+', Utils::formatAmount(bonus->parameter, parent.context())),
                                FontStyle::WINDOW_TITLE_SMALL, {left, y + AMOUNT_BELOW_ICON_TOP, step, 30},
                                amountAlign));
        places.push_back(x);
        x += step;
    }
    return places;
}

}  // namespace skv
