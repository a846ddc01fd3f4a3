/*
 * Plays the game from saved shelters to follow achievements from progress to reward. Progress goes
 * in through the manager, and the outcome is read from the achievements, the balances and the
 * texts on the screen. A completed achievement announces itself with a banner, which waits for its
 * turn and for windows and tutorials to end; the list window then hands out the reward and offers
 * sharing. Saves, content changes, the language and the test server are set before start(), as the
 * game meets them while it starts.
 */
#include "enums/SkelSounds.h"
#include "hud/TopPanel.h"
#include "play/AlteredAssets.h"
#include "play/Friends.h"
#include "play/MetaMoves.h"
#include "popups/meta/AchievementRewardWindow.h"
#include "popups/meta/AchievementSlot.h"
#include "popups/meta/AchievementUnlockedPopup.h"
#include "popups/meta/AchievementsWindow.h"
#include "support/RecordingAudio.h"
#include "support/TestServer.h"
#include "ui/Layers.h"
#include "vantor/Vantor.h"

namespace test {
namespace {

using namespace skv;
using Ids = SkelAchievements;

class AchievementsTest : public PlayTest {
protected:
    // Looked up at every call, so that it also serves after restart(), where a reference kept from
    // before could be stale.
    AchievementManager& manager() const { return context().achievementManager(); }
    // Counts only banners that are already on the text layer; one that is still waiting for its
    // turn is not in the number.
    int banners() const { return count(findAll<AchievementUnlockedPopup>(context().layers().layer(LayerId::TEXT))); }
    bool seesNameOf(int id) const {
        return sees(contentNumber(concat("SELECT NameId FROM Achievements WHERE id = ", id)));
    }

    // The list holds Refs, so the returned record stays in place when later calls make the list
    // grow. Nothing checks for an id that is already there.
    static AchievementState& addRecord(SavedShelter& shelter, int id) {
        AchievementState& record = *shelter->achievements.emplace_back(makeRef<AchievementState>());
        record.id = id;
        return record;
    }
};

TEST_F(AchievementsTest, CountersGoBothWaysUntilTheyAreMet) {
    SavedShelter shelter;
    // As after a content update that lowered the requirement.
    addRecord(shelter, Ids::ACHI4).progressStatus1 = 500;
    start(shelter);
    ASSERT_EQ(count(manager().achievements()), 63);

    // This one asks for 10 and 6.
    const Achievement& mixture = *manager().find(Ids::ACHI55);
    // Each step is a counter, a change, and what counter 1 then holds. It may fall below zero
    // (-1), climbs from there (-1 + 10 = 9), ignores a change to counter 4, stops at its
    // requirement (9 + 5 = 14 becomes 10), and once met no longer goes down.
    const std::tuple<int, double, double> steps[] = {{1, -1, -1}, {1, 10, 9}, {4, 5, 9}, {1, 5, 10}, {1, -1, 10}};
    for (const auto& [counter, delta, expected] : steps) {
        manager().progressAchievement(Ids::ACHI55, counter, delta);
        EXPECT_EQ(mixture.progresStatus(1), expected);
    }
    // Setting overwrites, even downwards: 5 and then 2 leaves 2. The 4 added below makes 6, and
    // with counter 1 already at 10 that completes the achievement.
    manager().setAchievementProgress(Ids::ACHI55, 2, 5);
    manager().setAchievementProgress(Ids::ACHI55, 2, 2);
    EXPECT_EQ(mixture.progresStatus(2), 2);
    EXPECT_FALSE(mixture.completed());
    manager().progressAchievement(Ids::ACHI55, 2, 4);
    manager().progressAchievement(Ids::ACHI4, 1, 1);

    // Two of good 77 are asked for, and 77 comes up twice below with other goods in between.
    manager().find(Ids::ACHI13)->setRequirement(1, {2, 77});
    for (const int good : {77, 0, 78, 77}) manager().progressProductionAchievement(good);

    restart();
    // The latest completed stands first: ACHI13 was finished after ACHI4, and ACHI4 after ACHI55.
    // Checking after the restart shows that the save keeps this order as well.
    for (int place = 0; const int id : {Ids::ACHI13, Ids::ACHI4, Ids::ACHI55, Ids::ACHI34}) {
        EXPECT_EQ(manager().achievements()[place]->id(), id);
        EXPECT_TRUE(manager().achievements()[place++]->completed());
    }
}

TEST_F(AchievementsTest, BannersTakeTurnsAndWaitForWindows) {
    start(SavedShelter::small());
    EXPECT_EQ(banners(), 0);
    completeAchievement(*this, Ids::ACHI1);
    completeAchievement(*this, Ids::ACHI2);
    wait(SECOND);
    EXPECT_TRUE(platform().recordingAudio().heard(SkelSounds::IN_GAME_POPUP));
    // A drag across the top of the screen leaves the banner where it is.
    drag({300, 100}, {200, 100});
    EXPECT_TRUE(seesNameOf(Ids::ACHI1));
    // Both were completed together, but the second name is looked for only once the first banner
    // has had its time.
    skip(4 * SECOND);
    wait(SECOND);
    EXPECT_TRUE(seesNameOf(Ids::ACHI2));
    skip(5 * SECOND);

    askForWindow(*this, SkelWindows::SETTINGS_WINDOW);
    completeAchievement(*this, Ids::ACHI3);
    completeAchievement(*this, Ids::ACHI4);
    // With a window open, neither of the two new banners comes out. Once it has closed, the later
    // one, ACHI4, is up within two seconds.
    EXPECT_EQ(banners(), 0);
    pressBack();
    wait(2 * SECOND);
    EXPECT_TRUE(seesNameOf(Ids::ACHI4));

    // The block is lifted before any time passes, yet no banner for ACHI5 is up five seconds
    // later: a completion under the block loses its banner instead of delaying it.
    manager().setBlockAchievmentPopup(true);
    completeAchievement(*this, Ids::ACHI5);
    manager().setBlockAchievmentPopup(false);
    skip(5 * SECOND);
    EXPECT_EQ(banners(), 0);
}

// Without rows there is nothing to list, but the window still opens and closes.
TEST_F(AchievementsTest, AnEmptyTableGivesAnEmptyWindow) {
    // The change keeps only a reference to this folder, so the folder has to outlive the game that
    // runs from it. That is why the test quits before its end.
    const TempFolder assets;
    prepare = withContentChange("DELETE FROM Achievements", assets);
    start(SavedShelter::small());
    EXPECT_TRUE(manager().achievements().empty());
    askForWindow(*this, AchievementsWindow::NAME);
    EXPECT_TRUE(findAll<AchievementSlot>(window<AchievementsWindow>()).empty());
    pressBack();
    waitForNoWindow();
    quit();
}

TEST_F(AchievementsTest, ABannerKeepsOutOfATutorialAndBelowATeaser) {
    start(SavedShelter::small());
    askForWindow(*this, SkelWindows::SETTINGS_WINDOW);
    completeAchievement(*this, Ids::ACHI1);
    context().tutorial = true;
    context().engine().setTutorialMode();
    // The windows go only after the tutorial has begun. The other way round, the banner would be
    // free to come out in between.
    windows().removeAll();
    wait(SECOND);
    EXPECT_FALSE(seesNameOf(Ids::ACHI1));

    context().tutorial = false;
    context().engine().setStandardMode();
    // No time passes before this check: the waiting banner comes out as soon as standard mode
    // returns.
    EXPECT_TRUE(seesNameOf(Ids::ACHI1));
    // The banner makes room for the promotion above it, so a tap this far down still hits it and
    // opens the list.
    manager().promotionPopupIsUp();
    tapAt({300, 300});
    window<AchievementsWindow>();
}

TEST_F(AchievementsTest, TheLastBannerEarnsTheAchievementForAllTheOthers) {
    SavedShelter shelter;
    // Everything from 2 to 63 is done except ACHI27. ACHI1 gets no record and so starts open,
    // which leaves it as the one that ACHI27 is waiting for.
    for (int id = 2; id <= 63; ++id) addRecord(shelter, id).completed = id != Ids::ACHI27;
    start(shelter);
    completeAchievement(*this, Ids::ACHI1);
    // Completing the last of the others is not enough by itself; ACHI27 follows when the banner
    // for ACHI1 has had its time.
    EXPECT_FALSE(manager().find(Ids::ACHI27)->completed());
    skip(6 * SECOND);
    wait(SECOND);
    EXPECT_TRUE(seesNameOf(Ids::ACHI27));
}

TEST_F(AchievementsTest, RewardsAreCollectedOnceEvenIfTheGameDiesAsTheyLand) {
    start(SavedShelter::small());
    const CurrencyManager& purse = money();
    // Copied as numbers, since the purse changes while the rewards land.
    const std::array before = {purse.gold, purse.social, purse.premium};
    const std::array after = {before[0] + 500, before[1] + 2, before[2] + 2};
    // Asks for the money anew each time, because the purse from before kill() belongs to a game
    // that is gone.
    const auto balances = [&] { return std::array{money().gold, money().social, money().premium}; };
    completeAchievement(*this, Ids::ACHI33);
    wait(SECOND);
    tapText(text::TapToSee);
    window<AchievementsWindow>();
    tapText(text::Collect);
    window<AchievementRewardWindow>();
    pressBack();
    pressBack();
    // The game is killed at the first change of the diamonds, without an orderly exit. All three
    // balances must be right after the next start, so the save cannot depend on the rest of the
    // landing.
    waitUntil([&] { return money().premium != before[2]; });
    kill();

    start();
    EXPECT_EQ(balances(), after);
    askForWindow(*this, AchievementsWindow::NAME);
    EXPECT_FALSE(sees(text::Collect));
    EXPECT_TRUE(sees(text::Share));
}

// The list waits under the rewards until they have landed, even for a second press of the back key while they fly,
// and keeps the panel hidden; the panel comes back with the list's going.
TEST_F(AchievementsTest, ThePanelStaysHiddenUntilTheListUnderTheRewardsCloses) {
    start(SavedShelter::small());
    const TopPanel& panel = *game().topPanel;
    const int diamonds = money().premium;
    askForWindow(*this, AchievementsWindow::NAME);
    tapText(text::Collect);
    window<AchievementRewardWindow>();
    pressBack();
    pressBack();
    // The reward window stays until its rewards have landed, so the diamonds are counted by the
    // time it is gone.
    waitUntil([&] { return !windows().find<AchievementRewardWindow>(); });
    EXPECT_GT(money().premium, diamonds);
    window<AchievementsWindow>();
    wait(100);
    EXPECT_FALSE(panel.visible());

    // With the rewards down, this press reaches the list itself.
    pressBack();
    waitForNoWindow();
    wait(100);
    EXPECT_TRUE(panel.visible());
}

TEST_F(AchievementsTest, SharingFromTheRewardWindowAlsoCollects) {
    // Lives only as long as the test body, hence the quit() at the end, before the server goes.
    TestServer localServer;
    server = &localServer;
    start(SavedShelter::small());
    const int diamonds = money().premium;
    askForWindow(*this, AchievementsWindow::NAME);
    tapText(text::Collect);
    window<AchievementRewardWindow>();
    tapText(text::Share);
    enterLogin(*this, "Ann");
    tapOnPage(*this, "Post");
    window<AchievementsWindow>();
    EXPECT_EQ(localServer.social().posts(), std::vector<std::string>{"Achievement unlocked!"});
    EXPECT_EQ(money().premium, diamonds + 1);
    EXPECT_FALSE(sees(text::Collect) || sees(text::Share));
    quit();
}

// The translation's own blanks stay, and the middle gets one more.
TEST_F(AchievementsTest, AJapaneseDescriptionGetsABlankInTheMiddle) {
    device.language = "ja";
    device.preferredLanguages = {"JA_JA"};
    start(SavedShelter::small());
    const auto& list = dynamic_cast<AchievementsWindow&>(askForWindow(*this, AchievementsWindow::NAME));
    wait(100);
    const std::string& description = list.achievementDetails()->feedDescription;
    // Without a blank of its own the translation could not show that such blanks are kept.
    ASSERT_NE(description.find(' '), std::string::npos) << description;
    // The middle is counted in UTF-16 units. Japanese characters mostly take three bytes in UTF-8,
    // so halving the bytes could cut one apart. With seven units the blank goes in after the
    // third.
    std::u16string shown = platform::toUtf16(description);
    shown.insert(shown.size() / 2, u" ");
    EXPECT_TRUE(sees(platform::toUtf8(shown))) << describeScreen();
}

// Whatever the post dialog answers, the achievement counts as shared.
TEST_F(AchievementsTest, ACancelledPostFromThePanelStillMarksTheAchievementShared) {
    TestServer localServer;
    server = &localServer;
    start(SavedShelter::small());
    Achievement& shown = *manager().achievements().front();
    // The share button takes the place of the collect button only once the bonus is collected.
    shown.setBonusAsCollected();
    auto& list = dynamic_cast<AchievementsWindow&>(askForWindow(*this, AchievementsWindow::NAME));
    const int badges = count(findAll<AchievementSlot>(list).front()->children());
    tapText(text::Share);
    enterLogin(*this, "Ann");
    tapOnPage(*this, "Cancel");
    window<AchievementsWindow>();
    EXPECT_TRUE(localServer.social().posts().empty());
    EXPECT_TRUE(shown.fb_shared());
    EXPECT_FALSE(sees(text::Share));
    // The tile gains the social network's mark.
    EXPECT_EQ(count(findAll<AchievementSlot>(list).front()->children()), badges + 1);
    quit();
}

TEST_F(AchievementsTest, TheGridScrollsByDragAndChoosesByTap) {
    start(SavedShelter::small());
    // Half steps are rounded up on display: 1.5 of 3 is shown as 2/3 below.
    manager().progressAchievement(Ids::ACHI1, 1, 1.5);
    auto& list = dynamic_cast<AchievementsWindow&>(askForWindow(*this, AchievementsWindow::NAME));
    const auto slots = findAll<AchievementSlot>(list);
    const auto chosen = [&] { return list.achievementDetails()->chosenAchi->id(); };

    tapText(text::Collect);
    window<AchievementRewardWindow>();
    pressBack();
    window<AchievementsWindow>();
    EXPECT_TRUE(sees(text::Share));

    tap(slots.at(1));
    wait(100);
    EXPECT_TRUE(sees("^ (2/3)"));
    // Drags that begin on the tiles scroll the grid without choosing one, so ACHI1 stays chosen
    // until the tap on the last tile.
    for (int i = 0; i < 3; ++i) drag({320, 850}, {320, 450});
    wait(SECOND);
    EXPECT_EQ(chosen(), Ids::ACHI1);
    tap(slots.back());
    EXPECT_EQ(chosen(), Ids::ACHI63);
}

}  // namespace
}  // namespace test
