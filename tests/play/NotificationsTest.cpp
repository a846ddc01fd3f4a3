/*
 * Checks which notifications the game leaves with the device when it goes to the background, how a
 * push is shown, and when the prompts for rating, visiting and switching notifications on appear.
 * The tests call the host's callbacks or the notification manager directly and then read the
 * scheduled list by index, so the order of its entries is part of what is checked. Days, floor
 * numbers and text ids come from the content tables, so those expectations follow the content.
 */
#include "lang/Language.h"
#include "meta/NotificationManager.h"
#include "play/AlteredAssets.h"
#include "play/MetaMoves.h"
#include "support/LogCapture.h"

namespace test {
namespace {

using namespace skv;

class NotificationsTest : public PlayTest {
protected:
    const auto& scheduled() const { return platform().localNotifications->scheduled(); }
    // Whether a prompt comes at the number of floors that the parameter names. It is answered with the button.
    bool promptsAt(const std::string& parameter, int button) {
        // Telling the manager about a floor directly spares the test from building that many.
        game().notificationManager->onFloorBuilt(
            contentNumber("SELECT Value FROM Parameters WHERE Name = '" + parameter + "'"));
        if (!windows().getWindowAtTop()) return false;
        // Whichever prompt came is awaited under its own name, so that it has stopped moving
        // before the tap.
        window(windows().getWindowAtTopType());
        tapText(button);
        // Lets the answered prompt go away; otherwise the next call could take it for a new one.
        wait(SECOND + 100);
        return true;
    }
};

TEST_F(NotificationsTest, LeavingSchedulesWhatIsUnderWayAndComingBackCancelsIt) {
    constexpr Millis START = VirtualClock::START;
    SavedShelter shelter = SavedShelter::small();
    FloorState& site = shelter.addFloor(FloorType::SCIENCE);
    site.buildingState = BuildingState::IN_PROGRESS;
    site.buildingFinishTime = START + 3 * HOUR;
    start(shelter);
    platform().host->onDeactivate();
    // The first entry is timed from row 1 of the table, and the third belongs to the building
    // site.
    ASSERT_EQ(scheduled().size(), 3u);
    EXPECT_EQ(scheduled()[0].fireTime,
              context().now() + DAY * contentNumber("SELECT TimeDay FROM Notifications WHERE id = 1"));
    EXPECT_EQ(scheduled()[2].fireTime, START + 3 * HOUR);
    EXPECT_NE(scheduled()[2].body.find(context().language().getText(site.name)), std::string::npos);

    const auto& slots = state().floors.at(1)->productions;
    // Two productions on one floor end after 2 hours and after 1, yet they add a single entry, at
    // the later time. With the sale after 5 hours that makes 3 + 2 = 5.
    slots.at(0)->productionFinishTime = START + 2 * HOUR;
    slots.at(1)->productionFinishTime = START + HOUR;
    slots.at(2)->sellingFinishTime = START + 5 * HOUR;
    // The flag only picks the wording of the last entry, from row 4 or row 6. Cancelling first
    // keeps the rounds from adding up.
    for (const auto& [affordable, row] : {std::pair{true, 4}, {false, 6}}) {
        game().notificationManager->cancelAll();
        game().notificationManager->reTriggerAllNotifications(affordable);
        ASSERT_EQ(scheduled().size(), 5u);
        EXPECT_EQ(scheduled()[3].fireTime, START + 2 * HOUR);
        EXPECT_EQ(scheduled()[4].fireTime, START + 5 * HOUR);
        EXPECT_EQ(scheduled()[4].body, context().language().getText(
                                           contentNumber(concat("SELECT TextId FROM Notifications WHERE id = ", row))));
    }

    platform().host->onActivate();
    EXPECT_TRUE(scheduled().empty());
    game().notificationManager->setEnabled(false);
    platform().host->onDeactivate();
    EXPECT_TRUE(scheduled().empty());
}

TEST_F(NotificationsTest, APushReachesOnlyAPhoneAndIsShownShortAndUnlogged) {
    LogCapture log;
    // Delivers a long message with a line break, plays a frame and tells whether anything was put
    // up.
    const auto pushed = [&] {
        platform().push->deliver({{"alert", "secret\n" + std::string(5000, 'x')}});
        platform().frame();
        return !scheduled().empty();
    };
    start(SavedShelter::small());
    EXPECT_FALSE(pushed());

    // Both fields are read at launch, so they have to be set before the game starts again.
    device = androidPhone();
    prepare = [](TestPlatform& phone) { phone.push->refusal = "not allowed"; };
    start(SavedShelter::small());
    EXPECT_FALSE(pushed());
    EXPECT_TRUE(log.hasLine("TOKEN not allowed"));

    prepare = nullptr;
    restart();
    ASSERT_TRUE(pushed());
    // The body is the payload as JSON, with the line break as a backslash and an n, cut from over
    // 5000 characters to under 300.
    EXPECT_TRUE(scheduled()[0].body.starts_with(R"({"alert":"secret\nxx)"));
    EXPECT_LT(scheduled()[0].body.size(), 300u);
    EXPECT_EQ(scheduled()[0].icon, platform::LocalNotification::Icon::ALERT);
    EXPECT_FALSE(log.hasLine("secret\\n"));
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

TEST_F(NotificationsTest, RatingAndVisitingEachEarnADiamondAndARatingIsAskedForNoMore) {
    SavedShelter shelter = SavedShelter::small();
    shelter->hasRatedTheGame = false;
    start(shelter);
    const int diamonds = money().premium;
    // Three prompts are declined first, and the balance must not move; the two accepted below
    // bring one diamond each.
    EXPECT_TRUE(promptsAt("FirstNotificationRate", text::RateLater));
    EXPECT_TRUE(promptsAt("ThirdNotificationRate", text::Cancel));
    EXPECT_TRUE(promptsAt("Marketing_Zentra", text::Cancel));
    EXPECT_EQ(money().premium, diamonds);

    EXPECT_TRUE(promptsAt("SecondNotificationRate", text::RateButton));
    EXPECT_TRUE(promptsAt("Marketing_OV", text::MarketingButton));
    EXPECT_EQ(money().premium, diamonds + 2);
    EXPECT_EQ(platform().testHost().openedUrls,
              (std::vector{context().appstoreLink(), *context().getConfigParam(Config::GAME_PAGE)}));
    restart();
    // This same parameter brought a prompt before the rating, so its absence now shows that the
    // rating was saved.
    EXPECT_FALSE(promptsAt("ThirdNotificationRate", text::Cancel));
}

TEST_F(NotificationsTest, WhoeverHasSwitchedThemOffIsAskedEveryTenSessions) {
    SavedShelter shelter = SavedShelter::small();
    shelter->notificationsEnabled = false;
    // With a count of 9 the first session stays quiet. The prompt comes after the restart, and 10
    // is stored as the session in which it was last shown.
    shelter->sessionCount = 9;
    start(shelter);
    skip(6 * MINUTE);
    EXPECT_FALSE(windows().getWindowAtTop());

    restart();
    skip(6 * MINUTE);
    window(SkelWindows::TURNON_NOTIFICATIONS_POPUP);
    tapText(text::NotificationsPromptButton);
    quit();
    EXPECT_TRUE(saved()->notificationsEnabled);
    EXPECT_EQ(saved()->lastTimeTurnedOnNotifcationPopup, 10);
}

// Downloaded content may ask for the prompt before the game has finished starting.
TEST_F(NotificationsTest, APromptDueBeforeTheGameHasStartedIsLeftOut) {
    const TempFolder assets;
    prepare = withContentChange("UPDATE Parameters SET Value = 0 WHERE Name = 'TuronOnNotificationAskTime'", assets);
    SavedShelter shelter = SavedShelter::small();
    shelter->notificationsEnabled = false;
    shelter->sessionCount = 10;
    start(shelter);
    skip(MINUTE);
    // No window alone would also fit a prompt that never came due; the stored 10 below rules that
    // out.
    EXPECT_FALSE(windows().getWindowAtTop());
    EXPECT_EQ(state().lastTimeTurnedOnNotifcationPopup, 10) << "the prompt was due";
}

}  // namespace
}  // namespace test
