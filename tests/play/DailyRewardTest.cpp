#include "assets/IImageManager.h"
#include "hud/TopPanel.h"
#include "lang/Language.h"
#include "meta/DailyRewardManager.h"
#include "play/AlteredAssets.h"
#include "play/Friends.h"
#include "play/MetaMoves.h"
#include "play/Tunnel.h"
#include "popups/meta/DailyRewardInfoWindow.h"
#include "popups/meta/DailyRewardKeeplingWindow.h"
#include "popups/meta/DailyRewardSlot.h"
#include "popups/meta/DailyRewardStandardWindow.h"
#include "presentation/Cutscene.h"
#include "residents/Keepling.h"
#include "residents/arrivals/KeeplingQueueManager.h"
#include "ui/ScrollContainer.h"

namespace test {
namespace {

using namespace skv;

class DailyRewardTest : public PlayTest {
protected:
    DailyRewardManager& rewards() const { return *game().dailyRewardManager; }

    void claimCurrency() {
        waitForTouchable(*this, DailyRewardStandardWindow::NAME);
        tapText(text::DailyRewardClaim);
        window<DailyRewardInfoWindow>();
        EXPECT_TRUE(sees(context().language().getText(text::DailyRewardDaysLeft, 7 - state().rewardDay)));
        tapText(text::Ok);
        waitForNoWindow();
    }
};

TEST_F(DailyRewardTest, SevenDaysInARowEndWithAResident) {
    start(withRewardDue(0));
    const std::array before = {money().gold, money().social, money().premium};
    for (int day = 0; day < 6; ++day) {
        claimCurrency();
        minimise(DAY);
    }
    EXPECT_EQ((std::array{money().gold, money().social, money().premium}),
              (std::array{before[0] + 1800, before[1] + 6, before[2] + 4}));

    const std::string offered = rewards().getRewards().back().keepling->fullName();
    restart();
    EXPECT_EQ(rewards().getRewards().back().keepling->fullName(), offered);
    const Ref<KeeplingState> promised = rewards().keeplingState();
    window<DailyRewardKeeplingWindow>();
    tapText(text::DailyRewardClaim);
    waitUntil([&] { return rewards().keeplingState() != promised && level().touchable(); });
    EXPECT_TRUE(promised->isPremiumFree);
    EXPECT_FALSE(level().queueEmpty());
    EXPECT_EQ(state().rewardDay, 0);
    EXPECT_EQ(statistics({"daily_reward", "\"day\":7"}).size(), 1u);
}

// The menu hides the panel, but supplies that fall due meanwhile come out to it, and gold comes back after them.
TEST_F(DailyRewardTest, SuppliesClaimedOverTheMenuFlyToAShownPanel) {
    SavedShelter shelter = withRewardDue(1);
    shelter->dailyRewardTime = VirtualClock::START / SECOND;
    start(shelter);
    openMenu(*this);
    const TopPanel& panel = *game().topPanel;
    ASSERT_FALSE(panel.visible());

    minimise(DAY);
    waitForTouchable(*this, DailyRewardStandardWindow::NAME);
    const int supplies = money().social;
    tapText(text::DailyRewardClaim);
    EXPECT_TRUE(panel.visible());
    EXPECT_TRUE(panel.isSocialCurrentVisible());
    EXPECT_EQ(money().social, supplies);
    window<DailyRewardInfoWindow>();
    EXPECT_EQ(money().social, supplies + 2);
    EXPECT_TRUE(panel.visible());
    EXPECT_FALSE(panel.isSocialCurrentVisible());
}

// The claim moves the week on at once, while the car comes only once the bars are in: the save of a player who leaves
// before then sends for the resident, so that it waits in the street at the next start.
TEST_F(DailyRewardTest, LeavingAsTheBarsCloseInKeepsTheSeventhDaysResident) {
    start(withRewardDue(6));
    const std::string promised = rewards().getRewards().back().keepling->fullName();
    waitForTouchable(*this, DailyRewardKeeplingWindow::NAME);
    tapText(text::DailyRewardClaim);
    wait(300);
    ASSERT_TRUE(game().cutscene->isOn() && level().queueEmpty());
    restart();
    EXPECT_EQ(state().rewardDay, 0);
    const auto& waiting = level().keeplingQueueManager()->waitingKeeplings();
    EXPECT_EQ(std::ranges::count(waiting, promised, &Keepling::fullName), 1);
}

// The tunnel's bars are not the resident's: a claim on the way there would send for it between bars that go when the
// shafts come in, and leave the shelter held until its car had come and gone. The week waits for the player at home.
TEST_F(DailyRewardTest, AResidentWhoFallsDueOnTheWayToTheTunnelComesOnceThePlayerIsHome) {
    SavedShelter shelter = tunnel::shelter();
    makeRewardDue(shelter, 6);
    shelter->dailyRewardTime = VirtualClock::START / SECOND;
    start(shelter);
    tunnel::startWalking(*this);
    minimise(DAY);
    tunnel::waitForShafts(*this);
    ASSERT_FALSE(windows().find<DailyRewardKeeplingWindow>());

    tunnel::leave(*this);
    waitForTouchable(*this, DailyRewardKeeplingWindow::NAME);
    tapText(text::DailyRewardClaim);
    waitUntil([&] { return !game().cutscene->isOn() && !level().queueEmpty(); }, "the resident on the street");
    const double y = level().y();
    drag({320, 600}, {320, 400});
    EXPECT_NE(level().y(), y);
}

// The cards fade into the window at both ends of the carousel, under the strip that lies across a list, stood upright.
TEST_F(DailyRewardTest, TheCarouselFadesAtBothEndsUnderTheCrossStripStoodUpright) {
    start(withRewardDue(3));
    auto& shown = window<DailyRewardStandardWindow>();
    const Ref<SkelSprite> strip = context().imageManager().getSprite("windows_elements/grey/grey_blende_horizontal");
    const vantor::Sprite& across = *findAll<vantor::Sprite>(*strip).at(0);
    const double carousel = findAll<ScrollContainer>(shown).at(0)->globalX();
    std::vector<Box> fades;
    for (const vantor::Sprite* part : findAll<vantor::Sprite>(shown)) {
        if (part->rotation() == 0) continue;
        EXPECT_EQ(std::pair(part->baseWidth(), part->baseHeight()), std::pair(across.baseWidth(), across.baseHeight()));
        // A quarter turn about its middle makes the strip as high as it was long.
        const double length = part->width() * part->scaleX();
        const double thickness = part->height() * part->scaleY();
        const Point middle{part->globalX() + length / 2, part->globalY() + thickness / 2};
        fades.push_back({middle.x - thickness / 2, middle.y - length / 2, thickness, length});
    }
    ASSERT_EQ(fades.size(), 2U);
    EXPECT_EQ(fades[0].x, carousel);
    EXPECT_EQ(fades[1].right() - fades[0].x, DailyRewardWindow::WIDTH - 2 * carousel + 2 * shown.globalX());
    // As high as a card at its full size, without the stamp that stands out below it.
    for (const Box& fade : fades) EXPECT_EQ(fade.height, 288) << fade.x;
}

// The days-left card is short: its icon would otherwise lie over the card's label.
TEST_F(DailyRewardTest, TheDaysLeftCardKeepsItsIconBelowItsLabel) {
    start(withRewardDue(0));
    waitForTouchable(*this, DailyRewardStandardWindow::NAME);
    tapText(text::DailyRewardClaim);
    auto& info = window<DailyRewardInfoWindow>();
    wait(SECOND);
    const DailyRewardSlot* card = findAll<DailyRewardSlot>(info).at(0);
    const std::string resident = context().language().getText(text::DailyRewardResident);
    const auto labels = findAll<TextField>(*findAll<DailyRewardSlot>(info).at(0));
    const auto label = std::ranges::find(labels, resident, &TextField::text);
    ASSERT_NE(label, labels.end());
    EXPECT_GE(card->getItemPosition().y, (*label)->globalY() + (*label)->height());
}

TEST_F(DailyRewardTest, ARewardIsDueAfterOneDayAndTheStreakEndsAfterTwo) {
    start(SavedShelter::small());
    constexpr std::int64_t ONE = DailyRewardManager::DAY;
    const std::tuple<std::int64_t, bool, int> cases[] = {
        {-ONE, false, 3}, {ONE - 1, false, 3}, {ONE, true, 3}, {2 * ONE - 1, true, 3}, {2 * ONE, true, 0}};
    for (const auto& [elapsed, due, day] : cases) {
        state().rewardDay = 3;
        state().dailyRewardTime = context().now() / SECOND - elapsed;
        EXPECT_EQ(rewards().checkDailyReward(), due) << elapsed;
        EXPECT_EQ(rewards().day(), day) << elapsed;
    }
}

// A save from elsewhere may hold any number: the cycle takes the nearest day, and the claim goes through.
TEST_F(DailyRewardTest, ADayOutsideTheCycleIsReadAsTheNearestDay) {
    for (const auto& [saved, next] : {std::pair{-2, 1}, std::pair{9, 0}}) {
        start(withRewardDue(saved));
        EXPECT_EQ(rewards().day(), saved < 0 ? 0 : 6) << saved;
        if (saved < 0) {
            claimCurrency();
        } else {
            window<DailyRewardKeeplingWindow>();
            tapText(text::DailyRewardClaim);
            waitUntil([&] { return level().touchable() && !windows().getWindowAtTop(); });
        }
        EXPECT_EQ(state().rewardDay, next) << saved;
        quit();
    }
}

TEST_F(DailyRewardTest, ALastDayLeftOpenUntilTheStreakBreaksPaysOnlyTheFirstDay) {
    start(withRewardDue(6));
    const int gold = money().gold;
    window<DailyRewardKeeplingWindow>();
    minimise(DAY);
    EXPECT_FALSE(windows().find<DailyRewardKeeplingWindow>());
    claimCurrency();
    EXPECT_EQ(money().gold, gold + 300);
    EXPECT_EQ(state().rewardDay, 1);
}

// Downloaded content may name a kind of reward this build does not know.
TEST_F(DailyRewardTest, ARewardOfAnUnknownKindPaysNothingAndPlayGoesOn) {
    const TempFolder assets;
    prepare = withContentChange("UPDATE DailyReward SET RewardType = 'TROPHY' WHERE Day = 1", assets);
    start(withRewardDue(0));
    const std::array before = {money().gold, money().social, money().premium};
    waitForTouchable(*this, DailyRewardStandardWindow::NAME);
    tapText(text::DailyRewardClaim);
    waitForNoWindow();
    EXPECT_EQ((std::array{money().gold, money().social, money().premium}), before);
    EXPECT_EQ(state().rewardDay, 1);
}

TEST_F(DailyRewardTest, TheBackKeyLeavesTheRewardDueAndTheCloseButtonClaimsIt) {
    start(withRewardDue(3));
    const int gold = money().gold;
    window<DailyRewardStandardWindow>();
    pressBack();
    waitForNoWindow();
    EXPECT_EQ(state().rewardDay, 3);

    minimise();
    waitForTouchable(*this, DailyRewardStandardWindow::NAME);
    auto& week = window<DailyRewardStandardWindow>();
    EXPECT_TRUE(week.getItemPosition());
    for (int i = 0; i < 2; ++i) drag({560, 520}, {80, 520});
    wait(2 * SECOND);
    EXPECT_FALSE(week.getItemPosition());
    for (int i = 0; i < 2; ++i) tapAt({585, week.y() + 45});
    // Leaving before the gold has landed does not lose it.
    restart();
    EXPECT_EQ(money().gold, gold + 1500);
    EXPECT_EQ(state().rewardDay, 4);
}

}  // namespace
}  // namespace test
