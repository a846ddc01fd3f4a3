/*
 * Plays gift codes, the teaser and promotion treasures through the running game: a test starts
 * from a saved shelter, acts by typing, tapping or building a floor, and then looks at windows,
 * money, floors and requests. An accepted code leads to a promotion floor, and such a floor can
 * bring a treasure whose window holds the building back until it is answered. Tests that talk to a
 * local TestServer set it before start and call quit while it still exists. The pictures test
 * starts no game and compares the content tables with the served files.
 */
#include "events/TreasureEvent.h"
#include "meta/GiftCodeManager.h"
#include "play/Friends.h"
#include "play/MetaMoves.h"
#include "popups/meta/GiftCodeRewardWindow.h"
#include "popups/meta/GiftCodeWindow.h"
#include "popups/meta/Teaser.h"
#include "popups/meta/TreasureWindow.h"
#include "shelter/floors/Floor.h"
#include "support/EventRecorder.h"
#include "support/TestHttp.h"
#include "support/TestServer.h"
#include "ui/ResolutionUtility.h"
#include "ui/StageText.h"
#include "ui/windows/WarningPopup.h"
#include "vantor/text/TextField.h"

namespace test {
namespace {

using namespace skv;

class GiftsTest : public PlayTest {
protected:
    void openGiftCodes() { askForWindow(*this, GiftCodeWindow::NAME); }
    // Opens the window itself and removes all windows at the end, so refusals can follow one
    // another and the next step begins with a clear screen. The code is added to the failure
    // message because several refusals share this check.
    void expectRefusal(std::string_view code, int warning) {
        openGiftCodes();
        redeem(*this, code);
        window<WarningPopup>();
        EXPECT_TRUE(sees(warning)) << code;
        windows().removeAll();
    }
    // The id is looked up by the code, so the tests hold when the content gives the floor another
    // number.
    static int giftFloor() { return contentNumber("SELECT id FROM CrossPromotion WHERE Code = 'sprinkles'"); }
};

TEST_F(GiftsTest, ACodeOpensItsFloorOnceAndTheNextMustWait) {
    SavedShelter shelter;
    shelter.addFloor(FloorType::SHELTER);
    start(shelter);
    // A refused code must start no wait, since the good one is redeemed right after it.
    expectRefusal("open sesame", text::GiftCodeUnknown);

    openGiftCodes();
    // The content holds the code in small letters, so this also checks that case does not matter.
    redeem(*this, "SPRINKLES");
    window<GiftCodeRewardWindow>();
    tapText(text::Skip);
    pressBack();
    waitForNoWindow();
    ASSERT_EQ(count(*level().floors()), 2);
    EXPECT_EQ(floor(2).id(), giftFloor());

    // One minute past 23 hours still shows the wait by the hour and offers no button to redeem.
    restart(23 * HOUR + MINUTE);
    openGiftCodes();
    EXPECT_TRUE(sees(text::GiftCodeWaitHour));
    EXPECT_FALSE(sees(text::GiftCodeRedeem));

    // The two restarts add up to 24 hours and 1 minute, so the wait is over. What refuses the code
    // now is that its floor is already owned, and that refusal must not start a new wait.
    restart(HOUR);
    expectRefusal("sprinkles", text::AlreadyHave);
    EXPECT_EQ(game().giftCodeManager->getLeftTime(), 0);
}

// A screen wider than 800 pixels scales the whole window, its place on the screen included.
TEST_F(GiftsTest, OnAWideScreenTheCodeFieldLiesInItsFrame) {
    device = iPad();
    start(SavedShelter::small());
    const Window& gifts = askForWindow(*this, GiftCodeWindow::NAME);
    wait(SECOND);
    const auto& views = platform().overlay->views();
    // The cast gives null for other kinds of view, so the first StageText is the one found.
    const auto input = std::ranges::find_if(views, [](auto* view) { return dynamic_cast<StageText*>(view); });
    ASSERT_NE(input, views.end());
    const Rectangle field = dynamic_cast<StageText*>(*input)->viewPort;
    const double scale = ResolutionUtility::getInputTextfieldScale(context());
    // At a scale of 1 the scaled and unscaled places would be the same and the checks below would
    // prove nothing.
    ASSERT_GT(scale, 1);
    // The frame of the code, in screen pixels.
    const Rectangle frame{(gifts.globalX() + 173) * scale, (gifts.globalY() + 255) * scale, 303 * scale, 70 * scale};
    // Across, the field must lie strictly within the frame; up and down, one pixel of overhang is
    // allowed.
    EXPECT_GE(field.x, frame.x);
    EXPECT_LE(field.x + field.width, frame.x + frame.width);
    EXPECT_GE(field.y, frame.y - 1);
    EXPECT_LE(field.y + field.height, frame.y + frame.height + 1);
}

TEST_F(GiftsTest, TheTeaserTakesItsPictureFromTheStaticHostOnly) {
    start(SavedShelter::small());
    TestHttp& http = platform().testHttp();
    // Each row holds the answer, whether its text shows, and whether a picture is requested. Three
    // lines are too few and show nothing. A path that climbs, plainly or percent-encoded, starts
    // at the root or carries a query loses only its picture: the text still shows.
    const std::tuple<std::string, bool, bool> answers[] = {{"art/new-floor_2.png\nTitle\nSubtitle\nBody", true, true},
                                                           {"new.png\nTitle\nSubtitle", false, false},
                                                           {"../new.png\nTitle\nSubtitle\nBody", true, false},
                                                           {"%2e%2e/new.png\nTitle\nSubtitle\nBody", true, false},
                                                           {"/new.png\nTitle\nSubtitle\nBody", true, false},
                                                           {"a.php?b=new.png\nTitle\nSubtitle\nBody", true, false}};
    for (const auto& [answer, shown, fetched] : answers) {
        http.answer("crosspromotion2.php?language=EN_EN", answer);
        // Without this, a picture requested for an earlier row would count for the present one.
        http.requests.clear();
        openGiftCodes();
        EXPECT_EQ(sees("Body"), shown) << answer;
        EXPECT_EQ(std::ranges::any_of(http.requests, [](const auto& request) { return request.url.ends_with(".png"); }),
                  fetched)
            << answer;
    }
    // The lines stand as they come, and a fifth is not used.
    http.answer("crosspromotion2.php?language=EN_EN", "art/new-floor_2.png\n Title \nSubtitle\nBody\nMore");
    openGiftCodes();
    EXPECT_TRUE(sees(" Title "));
    EXPECT_FALSE(sees("More"));
}

// The answer is read no further than its bound, but what came within it still shows; the body has the panel's room.
TEST_F(GiftsTest, TheTeaserShowsTheFirstLinesOfAnAnswerLongerThanItReads) {
    TestServer localServer;
    server = &localServer;
    // The fifth line alone is 65536 characters, so the four lines that matter come at the very
    // start, and the body found below must be exactly "Body" with none of the filler.
    localServer.publish("teaser_EN_EN.txt",
                        "art/new-floor_2.png\nTitle\nSubtitle\nBody\n" + std::string(64 << 10, 'x'));
    start(SavedShelter::small());
    openGiftCodes();
    waitUntil([&] { return sees("Body"); }, "the teaser's body");
    EXPECT_TRUE(sees("Title"));
    EXPECT_TRUE(sees("Subtitle"));

    const Teaser* teaser = findAll<Teaser>(window<GiftCodeWindow>()).at(0);
    const DisplayObject& panel = *teaser->children().at(0);
    const auto fields = textFields();
    const auto body = std::ranges::find_if(fields, [](const TextField* field) { return field->text() == "Body"; });
    ASSERT_NE(body, fields.end());
    EXPECT_EQ((*body)->containerWidth(), cut(panel.width()));
    EXPECT_EQ((*body)->containerHeight(), cut(panel.height()));
    EXPECT_EQ((*body)->x(), 0);
    // server points to a local object that is destroyed on return, so the game has to end first.
    quit();
}

TEST(ServedPictures, EveryWallPostHasOne) {
    // UNION drops names that occur twice, and treasure icons get the subfolder they are served
    // from.
    const auto names = contentColumn(
        "SELECT Icon FROM Achievements UNION SELECT 'treasures/' || Icon FROM Treasures UNION SELECT Icon FROM Feeds");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        EXPECT_TRUE(readFile(concat(assetsFolder(), "/served/", name, ".png")).starts_with("\x89PNG")) << name;
    }
}

TEST_F(GiftsTest, ATreasureIsFoundOnceThoughTwoFloorsReachItTogether) {
    start(SavedShelter::small());
    const int gold = money().gold;
    const auto started = recordEvents(level(), {SkelEvents::START_BUILDING_FLOOR});
    // The second call comes before the treasure window is answered. One window, one payment of 150
    // and a single reward must come of both.
    for (int i = 0; i < 2; ++i) level().buildPromotionFloor(giftFloor());
    window<TreasureWindow>();
    EXPECT_TRUE(sees("x150"));
    EXPECT_TRUE(started->events.empty());

    tapText(text::Ok);
    waitUntil([&] { return !started->events.empty(); });
    // Leaves time for a second window or a second payment to turn up before the checks.
    wait(2 * SECOND);
    EXPECT_EQ(money().gold, gold + 150);
    EXPECT_FALSE(windows().find<TreasureWindow>());
}

TEST_F(GiftsTest, SharingAGiftFloorAndItsTreasureStillBringsBoth) {
    TestServer localServer;
    server = &localServer;
    start(SavedShelter::small());
    const int gold = money().gold;
    openGiftCodes();
    redeem(*this, "sprinkles");
    window<GiftCodeRewardWindow>();
    tapText(text::Share);
    enterLogin(*this, "Ann");
    // The login is asked for at the first share only; the treasure's share goes straight to the
    // page.
    tapOnPage(*this, "Post");
    window<TreasureWindow>();
    tapText(text::Share);
    tapOnPage(*this, "Post");
    // One post is for the floor and one for the treasure, and the reward is still paid once.
    waitUntil([&] { return money().gold == gold + 150 && localServer.social().posts().size() == 2; });
    EXPECT_EQ(floor(3).id(), giftFloor());
    quit();
}

TEST_F(GiftsTest, ATreasureWithoutARewardDoesNotHoldUpTheFloor) {
    start(SavedShelter::small());
    const auto started = recordEvents(level(), {SkelEvents::START_BUILDING_FLOOR});
    level().buildPromotionFloor(giftFloor());
    window<TreasureWindow>();
    // No wait follows, so an event with nothing to pay must start the building within the dispatch
    // itself.
    level().dispatch<TreasureEvent>(0, 0, 0, Point{});
    EXPECT_EQ(started->events.size(), 1u);
}

}  // namespace
}  // namespace test
