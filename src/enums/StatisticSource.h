/*
 * Fixes the words under which events are reported, so that the same cause is counted under the
 * same word wherever it is reported. The values leave the game, so renaming a constant is harmless
 * but changing its text starts a new series on the server. Some words name a cause, some a
 * currency and some an action, and the type doesn't separate them: the caller must pick one that
 * fits the report.
 */
#pragma once

#include <string_view>

namespace skv {

// Where a currency change or a resident came from, and names of actions, spelt as the statistics servers expect them.
struct StatisticSource {
    static constexpr std::string_view BUY_FLOOR = "buy_floor";
    static constexpr std::string_view BUY = "buy";
    static constexpr std::string_view PRODUCTION = "production";
    static constexpr std::string_view CELEBRITY = "celebrity";
    static constexpr std::string_view FRIEND = "friend";
    static constexpr std::string_view COURIER = "courier";
    static constexpr std::string_view KEEPLING = "keepling";
    static constexpr std::string_view MONEY = "money";
    // Singular, while the text of CurrencyType::PREMIUM is "diamonds", so toString of a currency
    // is no substitute for this.
    static constexpr std::string_view DIAMOND = "diamond";
    static constexpr std::string_view ELEVATOR_UPGRADE = "elevator_upgrade";
    static constexpr std::string_view ELEVATOR_TRANSPORT = "elevator_transport";
    static constexpr std::string_view MOVE_OUT_KEEPLING = "move_out_keepling";
    static constexpr std::string_view MOVE_IN_KEEPLING = "move_in_keepling";
    // A word of its own beside move_in_keepling, so a total of all move-ins has to add the two.
    static constexpr std::string_view SPEED_UP_MOVE_IN_KEEPLING = "speed_up_move_in_keepling";
    static constexpr std::string_view HIRE_KEEPLING = "hire_keepling";
    static constexpr std::string_view FIRE_KEEPLING = "fire_keepling";
    static constexpr std::string_view AVATAR_CHANGED = "avatar_changed";
    static constexpr std::string_view GROUND = "ground";
    static constexpr std::string_view BOUGHT = "bought";
    // Three words concern families: this one, the premium resident's below, and the plain "family"
    // further down. They are counted apart.
    static constexpr std::string_view BOUGHT_FAMILY = "bought_family";
    static constexpr std::string_view BOUGHT_FAMILY_PREMIUM_KEEPLING = "bought_family_premium_keepling";
    static constexpr std::string_view BOUGHT_WORKAHOLIC = "bought_workaholic";
    static constexpr std::string_view BOUGHT_PREMIUM_KEEPLING = "bought_premium_keepling";
    static constexpr std::string_view TOP_PANEL_CLICKED = "top_panel_clicked";
    static constexpr std::string_view EXPERT_FINISH = "expert_finish";
    static constexpr std::string_view ACHIEVEMENT = "achievement";
    // Keep the spelling of the value as it is, because the servers match it letter by letter.
    static constexpr std::string_view EXPERT_ASSESMENT_FINISH = "expert_assesment_finish";
    static constexpr std::string_view PROMOTION = "promotion";
    static constexpr std::string_view PROMOTION_MONEY = "promotion_money";
    static constexpr std::string_view SPEED_UP_FLOOR = "speed_up_floor";
    // The same text as HttpRequestType::STORE by coincidence of wording. One is a statistics word
    // and the other a request, so keep them as two constants.
    static constexpr std::string_view STORE = "store";
    static constexpr std::string_view PRODUCE_AND_STORE = "produce_and_store";
    static constexpr std::string_view SPEED_UP_CELEBRITY = "speed_up_celebrity";
    static constexpr std::string_view TREASURE = "treasure";
    static constexpr std::string_view DAILY_REWARD = "daily_reward";
    static constexpr std::string_view FAMILY = "family";
    // From here on the values are in camel case, so a value can't be made by lower-casing its
    // constant's name.
    static constexpr std::string_view MARKETING_POPUP = "MarketingPopupOk";
    static constexpr std::string_view BUY_PRODUCTION = "buyProduction";
    // Compare BUY_FLOOR, whose value is buy_floor: the two share neither style nor prefix as text.
    static constexpr std::string_view BUY_FLOOR_PREMIUM = "buyFloorPremium";
};

}  // namespace skv
