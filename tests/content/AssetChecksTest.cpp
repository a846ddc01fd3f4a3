/*
 * Runs the asset build as a separate process and judges it by its exit status, its error output
 * and the files it leaves. Each test changes the sources in its own sandbox before a run, so the
 * real ones stay as they are. Changes pile up within a test: what an earlier step wrote is still
 * there for the next run unless it is overwritten.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/Sandbox.h"
#include "platform/Text.h"

namespace {

using platform::concat;

// Runs the asset build's own program on a copy of the sources.
class AssetChecksTest : public testing::Test {
protected:
    AssetChecksTest() {
        folder.copy(SKELVANE_SOURCE_DIR "/content/database", "content/database");
        folder.copy(SKELVANE_SOURCE_DIR "/content/lang/EN_EN.tsv", "content/lang/EN_EN.tsv");
        folder.copy(test::assetsFolder() + "/images_mobile/fonts", "assets/images_mobile/fonts");
        folder.copy(test::assetsFolder() + "/fonts/cyrillic.ttf", "assets/fonts/cyrillic.ttf");
    }

    // Changes into the sandbox first, so that the relative folders and the report end up there.
    // The report is started anew by each run, and true means that the program exited with 0.
    bool passes(std::string_view step) {
        const std::string command = concat("cd '", folder.path(), "' && '", test::assetsFolder(),
                                           "/../skelvane-assets' ", step, " content assets cache 2> report");
        return std::system(command.c_str()) == 0;
    }

    // Looks for each text anywhere in the report. Further messages do not fail the test, so one
    // change may cause more faults than are listed.
    void expectFaults(std::string_view step, const std::vector<std::string>& faults) {
        EXPECT_FALSE(passes(step));
        const std::string report = test::readFile(folder / "report");
        for (const std::string& fault : faults) EXPECT_NE(report.find(fault), report.npos) << fault << "\n" << report;
    }

    test::Sandbox folder;
};

TEST_F(AssetChecksTest, TheSameSourcesGiveTheSameDatabase) {
    ASSERT_TRUE(passes("database"));
    // Compares whole files byte for byte, so even a different order of rows would fail.
    EXPECT_TRUE(test::readFile(folder / "assets/content.s3db") ==
                test::readFile(test::assetsFolder() + "/content.s3db"));
}

TEST_F(AssetChecksTest, BrokenRulesAreReportedByFileAndRow) {
    // All changes go into one file and one run. The build must therefore go on after its first
    // fault, and no change may hide the fault of another. Each change takes one line, which is why
    // the first is reported as 99.sql:1.
    const std::pair<const char*, const char*> cases[] = {
        {"INSERT INTO LoadingHints VALUES (77)", "99.sql:1: error: LoadingHints row 16 (77): there is no text 77"},
        {"UPDATE Tutorial SET TextId = 476 WHERE Id = 2", "text 476 has a ^ that nothing fills"},
        {"UPDATE Parameters SET Value = 1 WHERE Name = 'StartGoldValue'", "(StartGoldValue, 1): does not cover"},
        {"UPDATE Parameters SET Value = 3600 WHERE Name = 'ElevatorUpgradeVip'", "3600): out of range"},
        {"DELETE FROM Parameters WHERE Name = 'GiftCodeCountdown'", "GiftCodeCountdown is missing"},
        {"UPDATE GoodsParameters SET UnlockCost = 1 WHERE rowid = 3", "the first production floor must be free"},
        {"UPDATE FloorPremium SET id = 8 WHERE id = 101", "an id above 0 that no other has"},
        {"DELETE FROM GoodsForFloors WHERE IdGood = 13", "needs three goods"},
        {"DELETE FROM FloorParameters WHERE FloorNumber = 77", "FloorParameters: number 77 is missing"},
        {"UPDATE CrossPromotion SET Code = 'Loud' WHERE id = 202", "no capitals"},
        {"UPDATE Elevators SET ArrivalTimeSec = 1 WHERE Id = 3", "rise by a factor of 1.6"},
        {"UPDATE Elevators SET CostPremium = 5 WHERE Id = 2", "the other prices are the text null"},
        {"UPDATE Treasures SET FloorNumber = 5 WHERE rowid = 3", "must come after a row with a lower number"},
        {"DELETE FROM KeeplingAnimation WHERE Animation = 'male_red_wave_000'", "lacks the clip wave"},
        {"UPDATE DailyReward SET RewardType = 'diamonds' WHERE Day = 3", "DailyReward row 3"},
    };
    std::vector<std::string> faults;
    for (const auto& [change, fault] : cases) {
        folder.append("content/database/99.sql", concat(change, ";\n"));
        faults.emplace_back(fault);
    }
    expectFaults("database", faults);
    // A failed run must leave no database behind that a later step could take for a finished one.
    EXPECT_FALSE(std::filesystem::exists(folder / "assets/content.s3db"));

    folder.write("content/database/99.sql", "-- A comment\n\nINSERT INTO LoadingHints VALUES (text('Nothing'));");
    expectFaults("database", {"99.sql:3: there is no text named Nothing"});
}

TEST_F(AssetChecksTest, MissingPicturesAndSkinsAreReported) {
    folder.copy(test::assetsFolder() + "/pictures.txt", "assets/pictures.txt");
    // A background's name is put where a front is expected, so the picture is looked up in the
    // wrong pack. The fault is blamed on the line that changed the row, not on the one that first
    // added it.
    folder.write("content/database/99.sql", "UPDATE Floors SET front = background WHERE id = 1;");
    expectFaults("check", {"99.sql:1: error: Floors row 1", R"(no picture "room_library" in the pack fronts)",
                           R"(no skin "courier1")"});
}

TEST_F(AssetChecksTest, TranslationsMustMatchTheEnglishAndTheirFonts) {
    // English rows have an id, a name and a text; translations have only an id and a text. Id 2 is
    // left out on purpose: the output still has a line for it, with an empty text.
    folder.write("content/lang/EN_EN.tsv", "1\tOne\t^ up\n3\tThree\tdown\n");
    folder.write("content/lang/RU_RU.tsv", "1\t^ вверх\n3\tвниз\n");
    ASSERT_TRUE(passes("lang"));
    EXPECT_EQ(test::readFile(folder / "assets/lang/Lockit_RU_RU.lockit"), "1#+#^ вверх\n2#+#\n3#+#вниз\n");
    // No German file exists yet, so the German output falls back to the English texts.
    EXPECT_EQ(test::readFile(folder / "assets/lang/Lockit_DE_DE.lockit"), "1#+#^ up\n2#+#\n3#+#down\n");

    // Four faults in two rows: text 1 lacks the ^ of the English one and uses a Cyrillic letter,
    // text 3 is absent, and text 4 has no English counterpart.
    folder.write("content/lang/DE_DE.tsv", "1\tвверх\n4\tvier\n");
    // The ^ is kept here, so the character outside the font is the only fault in text 1.
    folder.write("content/lang/RU_RU.tsv", "1\t^ 上\n3\tвниз\n");
    folder.write("content/lang/XX_XX.tsv", "");
    expectFaults("lang",
                 {"DE_DE.tsv: error: text 3 (Three) is missing", "DE_DE.tsv:1: error: text 1 differs",
                  "DE_DE.tsv:1: error: text 1 has the character U+0432", "DE_DE.tsv:2: error: there is no English",
                  "RU_RU.tsv:1: error: text 1 has the character U+4E0A", "XX_XX.tsv: error"});

    folder.append("content/lang/EN_EN.tsv", "3\tAgain\tdown\n");
    expectFaults("lang", {"EN_EN.tsv:3: id 3 is used twice"});
}

}  // namespace
