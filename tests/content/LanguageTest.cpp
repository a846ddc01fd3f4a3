/*
 * Checks how Language reads its text files and fills in values, first with small files that load()
 * writes to a temporary folder, then with the real texts. The last two tests compare the constants
 * of Texts.h with the source table and with the texts of each language in LanguageType::ALL, so a
 * constant without a text fails here.
 */
#include "lang/Language.h"

#include <gtest/gtest.h>

#include <regex>

#include "content/Sandbox.h"
#include "enums/LanguageType.h"
#include "lang/Texts.h"
#include "support/LogCapture.h"

namespace skv {
namespace {

class LanguageTest : public testing::Test {
protected:
    // Writes the English file whatever code is asked for, so any other code meets a missing file.
    Ref<Language> load(std::string_view english, std::string_view code = LanguageType::EN_EN) {
        folder.write("lang/Lockit_EN_EN.lockit", english);
        return makeRef<Language>(platform::Files(folder.path(), folder.path()), code);
    }

    test::TestPlatform platform;
    test::Sandbox folder;
};

TEST_F(LanguageTest, KeepsOnlyWellFormedLinesAndAllowsGaps) {
    // A line is an id, the separator and a text. The later of two lines for 6 wins, but the third
    // has a second separator and is dropped, as are lines with no separator, no text or no numeric
    // id. The id of two billion shows that gaps between ids are allowed.
    const auto language = load("5#+#five\n6#+#old\n6#+#new\n6#+#a#+#b\nnoise\n\n7#+#\nx#+#y\n2000000000#+#far\r\n");
    // Only the line feed ends a line, so a carriage return stays in the text.
    const std::pair<int, const char*> expected[] = {{5, "five"},
                                                    {6, "new"},
                                                    {2'000'000'000, "far\r"},
                                                    {0, "Error: Bad lockit id:0"},
                                                    {7, "Error: Bad lockit id:7"},
                                                    {-1, "Error: Bad lockit id:-1"}};
    for (const auto& [id, text] : expected) EXPECT_EQ(language->getText(id), text);
}

TEST_F(LanguageTest, FillsPlaceholdersInOrderAndRemembersTheValues) {
    const auto language = load("1#+#^ of ^");
    EXPECT_EQ(language->getTextWithLastParams(1), "^ of ^");
    // The number 5.0 is written as 5, and a value with no placeholder left is ignored.
    EXPECT_EQ(language->getText(1, 5.0, 2, "spare"), "5 of 2");
    // Asking without values leaves the placeholders as they are and does not wipe the remembered
    // values, as the next check shows.
    EXPECT_EQ(language->getText(1), "^ of ^");
    EXPECT_EQ(language->getTextWithLastParams(1), "5 of 2");
    // Inserted text is not searched for placeholders again, and a placeholder without a value
    // stays.
    EXPECT_EQ(language->getText(1, "^_^"), "^_^ of ^");
    EXPECT_EQ(language->getText(1, Language::Parameters{"a", "b"}), "a of b");
}

TEST_F(LanguageTest, AMissingFileGivesEnglish) {
    const test::LogCapture log;
    const auto language = load("460#+#OK", LanguageType::PL_PL);
    EXPECT_EQ(language->OK(), "OK");
    // The language keeps the id that was asked for, although its texts are the English ones.
    EXPECT_EQ(language->languageId(), LanguageType::PL_PL);
    EXPECT_TRUE(log.hasError("PL_PL"));
}

TEST_F(LanguageTest, EveryNamedIdMatchesItsSourceRowAndHasATextInEveryLanguage) {
    std::vector<Ref<Language>> languages;
    for (const auto code : LanguageType::ALL) languages.push_back(makeRef<Language>(*platform.files, code));
    const std::string source = test::readFile(SKELVANE_SOURCE_DIR "/content/lang/EN_EN.tsv");
    const std::string header = test::readFile(SKELVANE_SOURCE_DIR "/src/lang/Texts.h");

    const std::regex constant(R"(int (\w+) = (\d+);)");
    std::sregex_iterator match(header.begin(), header.end(), constant);
    // Without this, a pattern that matched nothing would let the test pass unchecked.
    ASSERT_NE(match, std::sregex_iterator());
    for (; match != std::sregex_iterator(); ++match) {
        // For "int Foo = 12;" this looks for a row starting with 12, a tab, Foo and a tab. The
        // leading line feed keeps 12 from matching inside 112.
        EXPECT_NE(source.find(match->format("\n$2\t$1\t")), source.npos) << match->str();
        for (const auto& language : languages) {
            // getText answers an unknown id with a text that begins with "Error:", so the prefix
            // reveals a missing one.
            EXPECT_FALSE(language->getText(std::stoi(match->str(2))).starts_with("Error:")) << match->str();
        }
    }
}

// Buttons that a screen or the one beside it shows for different things are worded apart in every language: the
// account's log-out beside the exit question's Leave, and a built floor's Open beside a production slot's Unlock.
TEST_F(LanguageTest, ButtonsForDifferentThingsSideBySideAreWordedApart) {
    const std::pair<int, int> neighbours[] = {{text::LogOut, text::ExitLeave}, {text::OpenFloor, text::Unlock}};
    for (const auto code : LanguageType::ALL) {
        const auto language = makeRef<Language>(*platform.files, code);
        for (const auto& [one, other] : neighbours) {
            EXPECT_NE(language->getText(one), language->getText(other)) << code << ": " << one << " and " << other;
        }
    }
}

}  // namespace
}  // namespace skv
