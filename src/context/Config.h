#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace skv {

// The addresses, ids and versions that the build was configured with (cmake/Settings.cmake).
class Config {
public:
    static constexpr std::string_view SERVER_ADDRESS = "ServerAddress";
    static constexpr std::string_view REGISTRATION_KEY = "RegistrationKey";
    static constexpr std::string_view STATISTICS_HOST = "StatisticsHost";
    // The root of the static content host, as is STATIC_ADDRESS.
    static constexpr std::string_view GIFT_CODE = "GiftCode";
    static constexpr std::string_view STATIC_ADDRESS = "StaticAddress";
    static constexpr std::string_view TERMS_ADDRESS = "TermsAddress";
    static constexpr std::string_view SEASON_ADDRESS = "SeasonAddress";
    static constexpr std::string_view VERSION_NUMBER = "VersionNumber";
    static constexpr std::string_view GAME_ID = "GameID";
    static constexpr std::string_view SOCIAL_ADDRESS = "SocialAddress";
    static constexpr std::string_view FACEBOOK_APP_ID = "FacebookAppId";
    // The pages on the social network that the marketing prompts lead to.
    static constexpr std::string_view PUBLISHER_PAGE = "PublisherPage";
    static constexpr std::string_view GAME_PAGE = "GamePage";
    static constexpr std::string_view STUDIO_PAGE = "StudioPage";
    static constexpr std::string_view CONTENT_VERSION = "ContentVersion";
    static constexpr std::string_view ENV = "Env";
    // Empty unless a build names someone, and empty matches nobody.
    static constexpr std::string_view CHEATER_ID = "CheaterId";
    static constexpr std::string_view STORE_OWNER = "store_owner";
    // The ids under which the publisher knows the game.
    static constexpr std::string_view XPROMO_PHONE_ID = "XpromoPhoneId";
    static constexpr std::string_view XPROMO_TABLET_ID = "XpromoTabletId";
    static constexpr std::string_view XPROMO_ANDROID_ID = "XpromoAndroidId";
    static constexpr std::string_view XPROMO_AMAZON_ID = "XpromoAmazonId";

    using Table = std::map<std::string_view, std::string>;

    // Tests pass the keys that they want different, such as the address of their own server.
    explicit Config(Table overrides = {});

    // The settings that name the build's own server, moved to another root that ends in a slash.
    static Table movedTo(const std::string& serverRoot);

    std::optional<std::string> getParam(std::string_view key) const;

private:
    Table _params;
};

}  // namespace skv
