/*
 * Checks the text helpers of Utils and its shuffle against fixed expected results. Many cases sit
 * where a result changes, such as the second at which minutes turn into hours or the digit at
 * which grouping begins.
 */
#include <gtest/gtest.h>

#include <set>

#include "enums/LanguageType.h"
#include "lang/Language.h"
#include "support/TestPlatform.h"
#include "utils/Utils.h"

using namespace skv;

TEST(Utils, TimeTextsRoundAtTheEdgesOfTheirUnits) {
    test::TestPlatform platform;
    const auto english = makeRef<Language>(*platform.files, "EN_EN");
    // The simple form rounds to the nearest unit with halves going up: 3569 s is 59.48 min and
    // gives 59, while 3570 s is 59.5, which rounds to 60 and so becomes 1 h. The clock form drops
    // whole hours without rounding, so 5399 s, or 89:59, shows 29:59.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "1 s", "00:00"},    {45, "45 s", "00:45"},     {60, "1 min", "01:00"}, {89, "1 min", "01:29"},
        {90, "2 min", "01:30"}, {3569, "59 min", "59:29"}, {3570, "1 h", "59:30"}, {5399, "1 h", "29:59"},
        {5400, "2 h", "30:00"}, {216000, "60 h", "00:00"},
    };
    for (const auto& [seconds, simple, clock] : cases) {
        EXPECT_EQ(Utils::formatTimeSimple(seconds, *english), simple);
        EXPECT_EQ(Utils::formatTimeMinutes(seconds), clock);
    }
}

// Every language groups the digits its own way; some leave a four-digit number whole. The top bar spaces them in all.
TEST(Utils, AmountsAreGroupedAsEachLanguageWritesThem) {
    const std::tuple<std::string_view, const char*, const char*, const char*> cases[] = {
        {LanguageType::EN_EN, "999", "1,500", "1,000,000"}, {LanguageType::JA_JA, "999", "1,500", "1,000,000"},
        {LanguageType::KO_KO, "999", "1,500", "1,000,000"}, {LanguageType::ZH_ZH, "999", "1,500", "1,000,000"},
        {LanguageType::DE_DE, "999", "1.500", "1.000.000"}, {LanguageType::IT_IT, "999", "1.500", "1.000.000"},
        {LanguageType::PT_BR, "999", "1.500", "1.000.000"}, {LanguageType::ES_ES, "999", "1500", "1.000.000"},
        {LanguageType::FR_FR, "999", "1 500", "1 000 000"}, {LanguageType::RU_RU, "999", "1 500", "1 000 000"},
        {LanguageType::PL_PL, "999", "1500", "1 000 000"},  {LanguageType::PT_PT, "999", "1500", "1 000 000"},
    };
    // Stops the test when a language is added without a row here, which the loop alone would not
    // notice.
    ASSERT_EQ(std::size(cases), LanguageType::ALL.size());
    for (const auto& [language, hundreds, thousands, millions] : cases) {
        EXPECT_EQ(Utils::formatAmount(999, language), hundreds) << language;
        EXPECT_EQ(Utils::formatAmount(1500, language), thousands) << language;
        EXPECT_EQ(Utils::formatAmount(1'000'000, language), millions) << language;
    }
    EXPECT_EQ(Utils::formatAmount(40'000, LanguageType::ES_ES), "40.000");
    // The sign does not count as a digit, so -123 gets no space after it.
    EXPECT_EQ(Utils::groupDigits(-1234), "-1 234");
    EXPECT_EQ(Utils::groupDigits(-123), "-123");
}

TEST(Utils, NamesLoseTheirActionAndPathsTheirFolders) {
    // The part before the last underscore goes, so wave is dropped and 009 stays. A name without
    // underscores comes back unchanged.
    EXPECT_EQ(Utils::getKeeplingName("female_red_wave_009"), "female_red_009");
    EXPECT_EQ(Utils::getKeeplingName("celebritie_idle_04"), "celebritie_04");
    EXPECT_EQ(Utils::getKeeplingName("odd"), "odd");
    EXPECT_EQ(Utils::getBasename("images/floors/front.png"), "front.png");
    EXPECT_EQ(Utils::getBasename("front.png"), "front.png");
}

TEST(Utils, AShuffleReachesEveryOrder) {
    platform::Random random(1);
    std::set<std::string> orders;
    // Three letters have six orders. With a fair shuffle, the chance that 100 rounds miss one of
    // them is about 7 in 100 million, and the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 100; ++i) {
        std::string list = "abc";
        Utils::shuffle(list, random);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
}
