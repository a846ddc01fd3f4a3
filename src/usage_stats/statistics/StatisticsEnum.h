/*
 * Gives the event names as compile-time text, which the statistic constructors pass on as the
 * "event" member of the JSON.
 */
#pragma once

#include <string_view>

namespace skv {

// The event names that the statistics host knows.
struct StatisticsEnum {
    using Name = std::string_view;

    static constexpr Name RESOURCES = "resources";
    static constexpr Name INTERFACE_CLICK = "interface_click";
    static constexpr Name WINDOW_SHOW = "window_show";
    static constexpr Name WINDOW_CLOSE = "window_close";
    static constexpr Name ACTIONS = "actions";
    // The text sent differs from the constant's name.
    static constexpr Name PAYMENT = "pre_payment";
    static constexpr Name LOGIN_DATA = "login_data";
    // This is the name that LoginDataStatistic sends, not LOGIN_DATA.
    static constexpr Name LOGIN_ACTION = "login_action";
    static constexpr Name STATE = "state";
    static constexpr Name REGISTER = "register";
    static constexpr Name MAP = "map";
    static constexpr Name COLLECTOR = "collector";
    static constexpr Name SYSTEM = "system";
    static constexpr Name ADD_FRIEND = "add_friend";
    static constexpr Name ACHIEVEMENT_ACHIEVED = "achievement_achieved";
    static constexpr Name FEED = "feed";
    static constexpr Name USER_DATA = "user_data";
    // Default type of sendQuestStatistics(), where it fills both the event name and the "type"
    // property.
    static constexpr Name START_QUEST = "start_quest";
    static constexpr Name STOP_QUEST = "stop_quest";
};

}  // namespace skv
