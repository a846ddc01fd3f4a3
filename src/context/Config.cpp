/*
 * Builds the table of settings from the caller's overrides and the build's values, and answers
 * lookups by key. The table is filled once, in the constructor, and getParam only reads it. A test
 * can pass the result of movedTo to the constructor to point the game at another server.
 */
#include "context/Config.h"

#include <utility>

namespace skv {

Config::Config(Table overrides) : _params(std::move(overrides)) {
    // A map's insert leaves existing keys alone, so an override that is already in the table wins
    // over the build's value.
    _params.insert({
        {SERVER_ADDRESS, SKELVANE_SERVER_ADDRESS},
        {REGISTRATION_KEY, SKELVANE_REGISTRATION_KEY},
        {STATISTICS_HOST, SKELVANE_STATISTICS_HOST},
        {GIFT_CODE, SKELVANE_STATIC_ADDRESS},
        {STATIC_ADDRESS, SKELVANE_STATIC_ADDRESS},
        {TERMS_ADDRESS, SKELVANE_TERMS_ADDRESS},
        {SEASON_ADDRESS, SKELVANE_SEASON_ADDRESS},
        {VERSION_NUMBER, SKELVANE_VERSION_NUMBER},
        {GAME_ID, "35"},
        {SOCIAL_ADDRESS, SKELVANE_SOCIAL_ADDRESS},
        {FACEBOOK_APP_ID, SKELVANE_FACEBOOK_APP_ID},
        {PUBLISHER_PAGE, SKELVANE_PUBLISHER_PAGE},
        {GAME_PAGE, SKELVANE_GAME_PAGE},
        {STUDIO_PAGE, SKELVANE_STUDIO_PAGE},
        {CONTENT_VERSION, "15"},
        {ENV, SKELVANE_ENV},
        {CHEATER_ID, SKELVANE_CHEATER_ID},
        {STORE_OWNER, SKELVANE_STORE_OWNER},
        {XPROMO_PHONE_ID, SKELVANE_XPROMO_PHONE_ID},
        {XPROMO_TABLET_ID, SKELVANE_XPROMO_TABLET_ID},
        {XPROMO_ANDROID_ID, SKELVANE_XPROMO_ANDROID_ID},
        {XPROMO_AMAZON_ID, SKELVANE_XPROMO_AMAZON_ID},
    });
}

Config::Table Config::movedTo(const std::string& serverRoot) {
    const std::string_view root = SKELVANE_SERVER_ADDRESS;
    Table moved;
    for (const auto& [key, value] : Config()._params) {
        // Only the prefix is exchanged: with the root "R/", "R/terms" moved to "L/" becomes
        // "L/terms". Settings that start otherwise stay out of the result and keep their build
        // values.
        if (value.starts_with(root)) moved[key] = serverRoot + value.substr(root.size());
    }
    return moved;
}

std::optional<std::string> Config::getParam(std::string_view key) const {
    const auto found = _params.find(key);
    if (found == _params.end()) return std::nullopt;
    return found->second;
}

}  // namespace skv
