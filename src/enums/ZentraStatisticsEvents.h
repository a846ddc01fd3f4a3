/*
 * Names the reports sent to the publisher's analytics as views on string literals, which exist at
 * compile time and stay valid for the whole run.
 */
#pragma once

#include <string_view>

namespace skv {

// Event names of the publisher's analytics, spelt as its servers expect them.
struct ZentraStatisticsEvents {
    static constexpr std::string_view MODE = "mode";
    static constexpr std::string_view BUY_ATTEMPT = "buy_attempt";
    static constexpr std::string_view BUY_SUCCESS = "buy_success";
    // The ce_ prefix belongs to this text, while the summary below has the plain resource_change,
    // so the two are easy to swap.
    static constexpr std::string_view RESOURCE_CHANGE = "ce_resource_change";
    static constexpr std::string_view RESOURCE_CHANGE_SUMMARY = "resource_change";
    static constexpr std::string_view SOCIAL_ACTION = "social_action";
    static constexpr std::string_view IN_APP_PURCHSE = "inapp_purchase";
    // The leading exclamation mark is part of the text.
    static constexpr std::string_view ACHIEVEMENT = "!achievement";
    static constexpr std::string_view ACTIVE = "active";
    static constexpr std::string_view VER = "ver";
    static constexpr std::string_view INC_LEVEL = "inc_level";
    static constexpr std::string_view SYS = "sys";
    static constexpr std::string_view SPENT_DOLLARS = "ce_spent_dollars";
    static constexpr std::string_view CONVERTED = "ce_converted";
};

}  // namespace skv
