/*
 * Checks the lookups that turn outside text into the program's own values: locales into language
 * codes, system names into device classes, and keys into settings. The longer tests are tables of
 * input and expected output, and they print the input when a case fails.
 */
#include <gtest/gtest.h>

#include "context/Config.h"
#include "context/DeviceInfo.h"
#include "enums/DailyRewardType.h"
#include "enums/LanguageType.h"
#include "platform/Device.h"

namespace skv {
namespace {

TEST(LanguageType, FindsTheClosestCodeForALocale) {
    // The language alone can decide: zh-TW finds ZH_ZH, and pt gives PT_BR, while pt-PT finds its
    // exact code. A language without a code, as in sv or de-AT, gives EN_EN.
    const std::pair<const char*, const char*> cases[] = {
        {"en", "EN_EN"}, {"pt", "PT_BR"},    {"pt-PT", "PT_PT"}, {"zh-TW", "ZH_ZH"},
        {"sv", "EN_EN"}, {"de-AT", "EN_EN"}, {"KO_KO", "KO_KO"}, {"", "PL_PL"},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(LanguageType::findClosest(locale), code) << locale;
}

TEST(EnumTexts, OnlyTheExactTextIsRecognised) {
    EXPECT_EQ(fromString<DailyRewardType>("diamond"), DailyRewardType::DIAMOND);
    EXPECT_EQ(fromString<DailyRewardType>("diamonds"), std::nullopt);
}

TEST(DeviceInfo, ClassesAndModelsComeFromTheOperatingSystem) {
    // Class and model are judged separately: iPad1,1 has the class iPod but the model ipad1. The
    // name may stand later in the text and in capitals, and the model stops at the comma, so
    // IPOD4,1 gives ipod4.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"iPad1,1", "iPod", "ipad1"},        {"OS 6.1 iPad3,4", "iPad", "ipad3"}, {"iPod5,1", "iPhone", "ipod5"},
        {"IPOD4,1", "iPod", "ipod4"},        {"iPhone4,1", "iPhone4", "iphone4"}, {"iPhone5,2", "iPhone", "iphone5"},
        {"Linux 3.0", "android", "unknown"}, {"Desktop", "unknown", "unknown"},
    };
    for (const auto& [system, type, model] : cases) {
        EXPECT_EQ(toString(DeviceInfo::deviceType(system)), type) << system;
        EXPECT_EQ(DeviceInfo::modelCode(system), model) << system;
    }
}

TEST(DeviceInfo, TheSharedIdIsOnlyAFallBack) {
    EXPECT_EQ(DeviceInfo::getDeviceId({.uid = "4f2a"}), "4f2a");
    EXPECT_EQ(DeviceInfo::getDeviceId({}), "pcdevice011");
}

TEST(Config, HoldsTheBuildSettingsUnlessOverridden) {
    // An override replaces its own key and leaves the others alone. An unknown key gives no value
    // rather than an error.
    const Config config(Config::Table{{Config::ENV, "dev"}});
    EXPECT_EQ(config.getParam(Config::VERSION_NUMBER), "130.48.08");
    EXPECT_EQ(config.getParam(Config::CHEATER_ID), "");
    EXPECT_EQ(config.getParam(Config::ENV), "dev");
    EXPECT_EQ(config.getParam("Unknown"), std::nullopt);
}

TEST(Config, MovesEveryAddressOfTheServerAndNothingElse) {
    // The new base ends in a slash, and the paths follow straight after it. The last two keys are
    // not addresses and must keep their values.
    const Config config(Config::movedTo("http://127.0.0.1:40001/"));
    const std::pair<std::string_view, const char*> expected[] = {
        {Config::SERVER_ADDRESS, "http://127.0.0.1:40001/"},
        {Config::STATISTICS_HOST, "http://127.0.0.1:40001/post.php"},
        {Config::GIFT_CODE, "http://127.0.0.1:40001/"},
        {Config::SOCIAL_ADDRESS, "http://127.0.0.1:40001/social/"},
        {Config::STUDIO_PAGE, "http://127.0.0.1:40001/pages/studio.txt"},
        {Config::REGISTRATION_KEY, "k"},
        {Config::FACEBOOK_APP_ID, "skelvane-local"},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(config.getParam(key), value) << key;
}

}  // namespace
}  // namespace skv
