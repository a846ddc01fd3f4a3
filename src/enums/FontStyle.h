/*
 * Turns a use, such as a green button or a window title, into the text that picks its font and
 * style. Code can name the use instead of the stem, so one use gets a new look by changing one
 * value here. There is no state and no lookup: the values are constants over string literals and
 * stay valid for the whole run. Uses that share a stem are equal as text, so a stem can't be
 * traced back to its use.
 */
#pragma once

#include <string_view>

namespace skv {

// Text styles by use. A value is the stem of a bitmap font and an entry of the text-style file; many uses share one.
struct FontStyle {
    // The colour in these names doesn't reach the value: the five production floors and the
    // residential floor all give lvl_white, so the stem alone can't tell them apart.
    static constexpr std::string_view BLUE_PRODUCTION_FLOOR = "lvl_white";
    static constexpr std::string_view GREEN_PRODUCTION_FLOOR = "lvl_white";
    static constexpr std::string_view PURPLE_PRODUCTION_FLOOR = "lvl_white";
    static constexpr std::string_view ORANGE_PRODUCTION_FLOOR = "lvl_white";
    static constexpr std::string_view PINK_PRODUCTION_FLOOR = "lvl_white";
    static constexpr std::string_view RESIDENTIAL_FLOOR = "lvl_white";
    static constexpr std::string_view WINDOW_TITLE_BIG = "window_title_big";
    static constexpr std::string_view WINDOW_TITLE_SMALL = "window_title_small";
    static constexpr std::string_view BUTTON_GREEN = "button";
    static constexpr std::string_view BUTTON_GOLD = "button";
    static constexpr std::string_view BUTTON_FLOOR_GREEN = "button";
    static constexpr std::string_view BUTTON_FLOOR_GREY = "button";
    static constexpr std::string_view BUTTON_FLOOR_PURPLE = "button";
    static constexpr std::string_view BUTTON_FLOOR_PINK = "button";
    static constexpr std::string_view BUTTON_FLOOR_BLUE = "button";
    static constexpr std::string_view BUTTON_FLOOR_ORANGE = "button";
    static constexpr std::string_view BUTTON_ORANGE = "button";
    static constexpr std::string_view BUTTON = "button";
    static constexpr std::string_view BUTTON_LOCKED = "button_locked";
    // Product names borrow the stems of the window titles, so an edit to either title font shows
    // in both places.
    static constexpr std::string_view PRODUCT_NAME = "window_title_small";
    static constexpr std::string_view PRODUCT_NAME_BIG = "window_title_big";
    static constexpr std::string_view PRODUCT_LABEL = "product_label";
    static constexpr std::string_view PRODUCT_LABEL_WHITE = "product_label_white";
    static constexpr std::string_view LVL_PINK = "lvl_white";
    static constexpr std::string_view LVL_WHITE = "lvl_white";
    static constexpr std::string_view LVL_GREY = "lvl_grey";
    // Purple gives lvl_grey while pink gives lvl_white, so a stem can't be worked out from the
    // colour in the name.
    static constexpr std::string_view LVL_PURPLE = "lvl_grey";
    static constexpr std::string_view PRODUCT_LABEL_BOLD = "product_label_2";
    static constexpr std::string_view PRODUCT_LABEL_BOLD_GREEN = "product_label_2";
    static constexpr std::string_view BUTTON_RED = "button";
    static constexpr std::string_view INFO_CELEBRITY = "product_label";
    static constexpr std::string_view CELEBRITY_FLOOR = "celebrity_floor";
    static constexpr std::string_view KEEPLING_TRAINING = "keepling_training";
    static constexpr std::string_view PRODUCT_LABEL_2 = "product_label_2";
    // The 3 isn't in the value: this gives product_label_2, as the two bold labels do.
    static constexpr std::string_view PRODUCT_LABEL_3 = "product_label_2";
    static constexpr std::string_view SYSTEM_WHITE = "system_white";
    static constexpr std::string_view SYSTEM_BLACK = "system_black";
    static constexpr std::string_view INSTANT_KEPL = "instant_kepl";
    static constexpr std::string_view VISIT_FRIENDS_PLANK = "lvl_white";
    static constexpr std::string_view WORKAHOLIC_PRICE_LABEL = "button";
    static constexpr std::string_view FRIEND_SHAFT_FLOORS_NUMBER = "product_label_white";
};

}  // namespace skv
