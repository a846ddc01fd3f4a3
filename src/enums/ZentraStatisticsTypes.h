/*
 * Supplies the text values that fill in an analytics report: what was bought, why a currency
 * changed, which screen was open. The groups share one flat struct and one type, string_view, so
 * the compiler does not notice when a value of one group is passed where another is meant. The
 * spelling differs between groups, and the comment above each group is the guide to which one
 * applies.
 */
#pragma once

#include <string_view>

namespace skv {

// The values that go with a report to the publisher's analytics.
struct ZentraStatisticsTypes {
    // Purchased items; the first three are prefixes.
    static constexpr std::string_view PREMIUM = "Premium_";
    // This prefix has no underscore at its end, unlike PREMIUM, so a suffix of 3 gives BuyFloor3,
    // where PREMIUM would give Premium_3.
    static constexpr std::string_view BUY_FLOOR = "BuyFloor";
    static constexpr std::string_view SUPPLY_ELEVATOR = "SupplyElevator";
    static constexpr std::string_view DIAMOND_ELEVATOR = "DiamondElevator";
    static constexpr std::string_view GIFT_FLOOR = "GiftFloor";

    // Social actions
    static constexpr std::string_view FACEBOOK = "facebook";
    static constexpr std::string_view FACEBOOK_LOGIN = "facebook_login";
    static constexpr std::string_view FACEBOOK_LOGOUT = "facebook_logout";
    // The text is plain invite, without the facebook_ that login, logout and the achievement post
    // carry.
    static constexpr std::string_view FACEBOOK_INVITE = "invite";
    static constexpr std::string_view FACEBOOK_POST_ACHIEVEMENT = "facebook_post_achievement";

    // Whether real money was paid
    static constexpr std::string_view FALSE = "false";
    // A text, not a bool: "false" is a string too and is not empty, so a flag has to be turned
    // into one of these two explicitly.
    static constexpr std::string_view TRUE = "true";

    // Kinds of currency change
    static constexpr std::string_view GIFTED = "gifted";
    static constexpr std::string_view GIFTED_DAILY = "gifted_daily_reward";
    static constexpr std::string_view GIFTED_MARKETING = "gifted_marketing_features";
    static constexpr std::string_view GIFTED_TREASURE = "gifted_treasure";
    static constexpr std::string_view SPENT = "spent";
    static constexpr std::string_view SPENT_SPEED_UP_EXPERT = "spent_speed_up_expert";
    // The kind of spending, not the item: this is spent_buy_floor, while the item prefix BUY_FLOOR
    // is BuyFloor.
    static constexpr std::string_view SPENT_BUY_FLOOR = "spent_buy_floor";
    static constexpr std::string_view SPENT_WORKAHOLIC = "spent_workaholic";
    static constexpr std::string_view EARNED = "earned";
    static constexpr std::string_view BOUGHT = "bought";

    // Screen modes
    static constexpr std::string_view GENERAL = "general";
    static constexpr std::string_view ELEVATOR_USE = "elevator_use";
    static constexpr std::string_view FRIENDS_TUNNEL = "friends_tunnel";
    static constexpr std::string_view BANK = "bank";
    static constexpr std::string_view FRIENDS = "friends";
    static constexpr std::string_view ACHIEVEMENTS = "achievements";
    static constexpr std::string_view AVATAR = "avatar";
    static constexpr std::string_view ELEVATOR_BUY = "elevator_buy";
    static constexpr std::string_view SETTINGS = "settings";
    static constexpr std::string_view ABOUT = "about";
    static constexpr std::string_view KEEPLING_CENTRAL = "keepling_central";
    static constexpr std::string_view GIFT_CODE = "gift_code";
    // Upper case, unlike the other screen modes, and the comparison of string views is
    // case-sensitive.
    static constexpr std::string_view UI = "UI";
    static constexpr std::string_view MOVE_FRIEND = "move_friend";

    // Small purchases for diamonds
    static constexpr std::string_view STORE_GOODS = "StoreGoods";
    static constexpr std::string_view FINISH_KEPL = "FinishKepl";
    static constexpr std::string_view FINISH_FLOOR = "FinishFloor";
    static constexpr std::string_view BUY_KEEPLING = "BuyKeepling";
};

}  // namespace skv
