/*
 * Turns each kind of event into an event name and two maps of fields, "properties" and
 * "additional". The constructors differ only in how they fill these, and stamped() later wraps
 * them, together with the player's identity and a time, into one JSON object. Because the fields
 * sit in sorted maps, members come out in the order of their keys and not as written here.
 */
#include "usage_stats/statistics/Statistics.h"

#include <cmath>
#include <utility>

namespace skv {
namespace {

// Changes the first comma alone: "a,b,c" becomes "a-b,c". Text without a comma comes back as it
// was.
std::string withFirstCommaAsHyphen(std::string text) {
    if (const auto comma = text.find(','); comma != text.npos) text[comma] = '-';
    return text;
}

}  // namespace

// Within the parentheses the names mean the parameters, not the members. The event name is copied
// into a string, so the caller's view need not outlive the call.
BaseStatistic::BaseStatistic(std::string_view event, StatFields properties, StatFields additional)
    : event(event), properties(std::move(properties)), additional(std::move(additional)) {}

// Leaves the event itself unchanged. Of the identity, game_name is left out here; it is posted
// beside the package as the form's "name".
StatValue BaseStatistic::stamped(const EventStatisticParameters& identity, std::int64_t timestamp) const {
    return StatValue::object({{"event", event},
                              {"partner_code", identity.partner_code},
                              {"portal_code", identity.portal_code},
                              {"game_id", identity.game_id},
                              {"instance_id", identity.instance_id},
                              {"timestamp", timestamp},
                              {"session_id", identity.session_id},
                              {"partner_player_id", identity.partner_player_id},
                              {"properties", StatValue::object(properties)},
                              {"additional", StatValue::object(additional)}});
}

// "register" travels as 1 or 0 rather than as a JSON boolean, and "from" is always null.
LoginDataStatistic::LoginDataStatistic(bool registers)
    : BaseStatistic(StatisticsEnum::LOGIN_ACTION, {{"register", registers ? 1 : 0}, {"from", nullptr}}) {}

// "amount" occurs at two levels: inside the package it is the number of items, outside it is the
// price. Three of "gold" for 5 give a "packages" array with one object of amount 3, beside an
// outer amount of 5.
PaymentStatistic::PaymentStatistic(std::string_view package, int count, std::string_view currency, int amount, int test,
                                   StatFields additional)
    : BaseStatistic(StatisticsEnum::PAYMENT,
                    {{"packages", StatValue::array({StatValue::object({{"package", package}, {"amount", count}})})},
                     {"amount", amount},
                     {"currency", currency},
                     {"test", test}},
                    std::move(additional)) {}

ActionStatistic::ActionStatistic(std::string_view type, StatFields additional)
    : BaseStatistic(StatisticsEnum::ACTIONS, {{"type", type}}, std::move(additional)) {}

// The sign is split off into "direction": -20 becomes amount 20 with direction 0, and 20 becomes
// amount 20 with direction 1. Zero gets direction 0. fabs works in double, so even the lowest int
// has a correct absolute value.
ResourceStatistic::ResourceStatistic(std::string_view type, std::string_view source, int amount, StatFields additional)
    : BaseStatistic(
          StatisticsEnum::RESOURCES,
          {{"type", type}, {"source", source}, {"amount", std::fabs(amount)}, {"direction", amount > 0 ? 1 : 0}},
          std::move(additional)) {}

// The state itself goes into "additional", while "properties" only says which kind of system event
// this is.
OnlineStatus::OnlineStatus(bool online)
    : BaseStatistic(StatisticsEnum::SYSTEM, {{"type", "online"}}, {{"online", online ? 1 : 0}}) {}

SystemInfoStatistic::SystemInfoStatistic(std::string_view os) : BaseStatistic(StatisticsEnum::SYSTEM, {{"os", os}}) {}

// Only systemInfo is moved out of the user, and no other entry reads it, so the order of the
// entries does not matter.
UserDataStatistics::UserDataStatistics(UserData user, int timeZone)
    : BaseStatistic(StatisticsEnum::USER_DATA, {{"gender", user.gender},
                                                {"language", user.language},
                                                {"region", user.region},
                                                {"deviceInfo", user.deviceInfo},
                                                {"time_zone", timeZone},
                                                {"game_version", user.gameVersion},
                                                {"systemInfo", withFirstCommaAsHyphen(std::move(user.systemInfo))},
                                                {"deviceID", user.deviceId}}) {}

InterfaceClickStatistic::InterfaceClickStatistic(std::string_view type, StatFields additional)
    : BaseStatistic(StatisticsEnum::INTERFACE_CLICK, {{"type", type}}, std::move(additional)) {}

WindowShowStatistic::WindowShowStatistic(std::string_view type, StatFields additional)
    : BaseStatistic(StatisticsEnum::WINDOW_SHOW, {{"type", type}}, std::move(additional)) {}

FeedStatistic::FeedStatistic(StatFields properties, StatFields additional)
    : BaseStatistic(StatisticsEnum::FEED, std::move(properties), std::move(additional)) {}

// Here the type is also the event name, so a quest's start and stop arrive as different events.
QuestStatistic::QuestStatistic(std::string_view id, std::string_view type)
    : BaseStatistic(type, {{"type", type}}, {{"id", id}}) {}

}  // namespace skv
