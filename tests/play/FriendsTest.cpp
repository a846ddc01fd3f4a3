/*
 * Plays the friends window from end to end: codes, requests, acceptances, the reward for inviting,
 * and the ranking. Most tests start the game from the fixture's shelter, let neighbours act on the
 * fixture's server, and compare the screen with the state in memory and in the save. Some take the
 * server away and give prepared answers instead, or publish damaged records, to see what the game
 * keeps. Friends put into the shelter have to be there before start(), which is what hands it to
 * the game.
 */
#include "platform/desktop/LocalServer.h"
#include "play/Friends.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "data/amf/Amf.h"
#include "data/records/RecordCodec.h"
#include "hud/NotificationBadge.h"
#include "lang/Language.h"
#include "popups/friends/AddNeighbourByCodeWindow.h"
#include "popups/friends/FriendsTab.h"
#include "popups/tutorial/PromotionFirstWindow.h"
#include "social/FriendManager.h"
#include "support/LogCapture.h"
#include "support/TestServer.h"
#include "support/ThreadClock.h"
#include "ui/Layout.h"
#include "ui/ResolutionUtility.h"
#include "ui/SkelButton.h"
#include "ui/StageText.h"
#include "ui/windows/WarningPopup.h"
#include "utils/Base64.h"
#include "vantor/text/TextField.h"

namespace test {
namespace {

using namespace skv;
using Names = std::vector<std::string>;
using Tab = MyFriendsWindow::Tab;

// Records marked as fake are left out, so a test can compare the whole list by name without
// allowing for them.
Names realFriends(const PlayerState& state) {
    Names names;
    for (const FriendState* record : state.friends) {
        if (!record->fakeFriend) names.push_back(record->nickname);
    }
    return names;
}

// Those of the names that are on the screen, from left to right.
Names shown(Player& player, const Names& names) {
    Names found;
    for (const TextField* field : player.textFields()) {
        if (contains(names, field->text())) found.push_back(field->text());
    }
    return found;
}

SavedShelter shelterOf(const std::string& nickname) {
    SavedShelter shelter = SavedShelter::small();
    shelter->nickname = nickname;
    return shelter;
}

class FriendsTest : public PlayTest {
protected:
    FriendsTest() { server = &localServer; }

    FriendManager& friends() { return context().friendManager(); }
    void addByCode(const Neighbour& neighbour) {
        enterCode(*this, neighbour.code);
        window<AddNeighbourByCodeWindow>();
        tapText(text::Ok);
    }
    // The game starts and asks the neighbour by code, who accepts at once.
    void startAndBeAcceptedBy(Neighbour& neighbour) {
        start(shelter);
        // Waiting for the code makes sure that the server has answered this device before it
        // invites anyone.
        ownCode(*this);
        friends().inviteFriend(neighbour.code);
        // The invitation has to reach the server before the neighbour can accept it.
        wait(100);
        neighbour.call("friendAccept", state().deviceId);
    }

    TestServer localServer;
    SavedShelter shelter = shelterOf("Ann");
};

TEST_F(FriendsTest, TwoPlayersBecomeFriendsByCodeAndSeeTheRanking) {
    start(shelter);
    Player ben;
    ben.server = server;
    SavedShelter deeper = shelterOf("Ben");
    // The extra floor is what puts Ben above Ann in both rankings further down.
    deeper.addFloor(FloorType::FOOD);
    ben.start(deeper);
    // A save is what puts a player's record on the server.
    for (Player* player : {static_cast<Player*>(this), &ben}) {
        ownCode(*player);
        player->context().friendManager().dispatch(SkelEvents::SAVE_GAME);
        player->wait(100);
    }

    openFriends(*this, Tab::FRIEND_CODE);
    EXPECT_TRUE(sees(ownCode(*this)));
    enterCode(*this, ownCode(ben));
    window<AddNeighbourByCodeWindow>();
    tapText(text::Ok);
    window<MyFriendsWindow>();
    chooseTab(*this, Tab::INVITATIONS);
    EXPECT_TRUE(sees("Ben"));
    closeTopWindow(*this);

    // The badge is looked up once and watched across the change of tab: it goes out when the
    // requests are looked at, before the one from Ann is answered.
    auto* badge = findAll<NotificationBadge>(openFriends(ben, Tab::RANKING)).at(0);
    EXPECT_TRUE(badge->visible());
    chooseTab(ben, Tab::REQUESTS);
    EXPECT_FALSE(badge->visible());
    ben.tapText(text::AcceptRequest);
    ben.waitUntil([&] { return ben.sees(text::NoRequests); });
    chooseTab(ben, Tab::RANKING);
    // Sam is among the names looked for, so the equality also proves that he is not on the screen.
    EXPECT_EQ(shown(ben, {"Ann", "Ben", "Sam"}), (Names{"Ben", "Ann"}));

    openFriends(*this, Tab::RANKING);
    EXPECT_EQ(shown(*this, {"Ann", "Ben", "Sam"}), (Names{"Ben", "Ann"}));
    EXPECT_EQ(realFriends(*saved()), Names{"Ben"});
    EXPECT_EQ(realFriends(*ben.saved()), Names{"Ann"});
}

// The input is placed in stage pixels from the screen's foot, and lies on the code's slot. The iPad's screen is 1066
// design pixels high, 80 wider on each side than the design, and drawn 1.92 times over; what lies below the design's
// 960 is lifted back by 106 x 1.92 - 106.
TEST_F(FriendsTest, TheCodeInputLiesOnTheStageWhereItsScreenPutsItAndOnItsSlot) {
    // On the first screen the input is centred at 80 + 140 = 220; the iPad's extra 80 moves that
    // to 300, and half the width comes off again. This gives x = 160 x 1.92 = 307.2 and y = 773.76
    // - 97.52 + 67.2 = 743.44, with a size of 537.6 by 134.4.
    const std::pair<platform::Device, Rectangle> screens[] = {
        {Player().device, {80, 332, 280, 70}},
        {iPad(),
         {300 * 1.92 - 140 * 1.92, (1066 - 663) * 1.92 - (106 * 1.92 - 106) + 35 * 1.92, 280 * 1.92, 70 * 1.92}},
    };
    for (const auto& [device, expected] : screens) {
        SCOPED_TRACE(device.screenWidth);
        Player player;
        player.server = server;
        player.device = device;
        player.start(shelter);
        MyFriendsWindow& window = openFriends(player, Tab::RANKING);
        window.gotoBookmark(Tab::FRIEND_CODE);
        player.wait(SECOND);
        // On the code's slot.
        player.tapAt({200, window.globalY() + 345});
        const auto& views = player.platform().overlay->views();
        const auto input = std::ranges::find_if(views, [](auto* view) { return dynamic_cast<StageText*>(view); });
        ASSERT_NE(input, views.end());
        const Rectangle field = dynamic_cast<StageText*>(*input)->viewPort;
        EXPECT_NEAR(field.x, expected.x, 0.01);
        EXPECT_NEAR(field.y, expected.y, 0.01);
        EXPECT_NEAR(field.width, expected.width, 0.01);
        EXPECT_NEAR(field.height, expected.height, 0.01);

        const std::vector<SkelSprite*> pictures = findAll<SkelSprite>(window);
        const auto slotEnd = std::ranges::find_if(
            pictures, [](const SkelSprite* picture) { return picture->asset().starts_with("code_slot_tall_left"); });
        ASSERT_NE(slotEnd, pictures.end());
        // The slot is measured in design units and the input in stage pixels, so the slot's box is
        // scaled before the two are compared.
        const double scale = ResolutionUtility::getInputTextfieldScale(player.context());
        // The picture found is only the left end of the slot; its parent spans the whole of it.
        const Box slot = screenBoxOf(*(*slotEnd)->parent());
        EXPECT_LE(slot.x * scale, field.x);
        EXPECT_GE(slot.right() * scale, field.x + field.width);
        // The input may be lower than the slot, so only their middles have to agree, to within a
        // pixel.
        EXPECT_NEAR((slot.y + slot.height / 2) * scale, field.y + field.height / 2, 1);
    }
}

TEST_F(FriendsTest, CodesThatLeadNowhereAreRefusedEachWithItsReason) {
    Neighbour old(localServer, "Old");
    Neighbour asked(localServer, "Asked");
    Neighbour broken(localServer, "Broken");
    // With this text in place of a record, the code still exists on the server, yet the game has
    // to answer as it does for an unknown one.
    broken.publishText("AAAA");
    befriend(shelter, old);
    start(shelter);
    openFriends(*this, Tab::FRIEND_CODE);
    // This invitation succeeds, which is why the same code is refused further down, just like that
    // of the friend from the save.
    addByCode(asked);
    window<MyFriendsWindow>();

    // The server reads a code without its blanks, so this one finds the player himself.
    const std::pair<std::string, int> cases[] = {
        {ownCode(*this), text::FriendCodeOwn}, {" " + ownCode(*this), text::FriendCodeOwn},
        {"NOBODY", text::FriendCodeUnknown},   {broken.code, text::FriendCodeUnknown},
        {old.code, text::AlreadyHave},         {asked.code, text::AlreadyHave},
    };
    for (const auto& [code, warning] : cases) {
        enterCode(*this, code);
        window<WarningPopup>();
        EXPECT_TRUE(sees(warning)) << code;
        closeTopWindow(*this);
    }
    // Only the first invitation counted; the six refused codes left the number alone.
    EXPECT_EQ(state().invitedFriendsCount, 1);
}

TEST_F(FriendsTest, AFriendIsAddedAndReportedOnce) {
    const Neighbour ben(localServer, "Ben");
    // Without a server the reports stay where they can be seen.
    server = nullptr;
    start(shelter);
    // Each round makes a new record, so the second has to be recognised by what it holds and not
    // by being the same object.
    for (int i = 0; i < 2; ++i) friends().addFriend(makeRef<FriendState>(*ben.record));
    EXPECT_EQ(realFriends(state()), Names{"Ben"});
    EXPECT_EQ(statistics({"add_friend", ben.deviceId}).size(), 1u);
}

TEST_F(FriendsTest, ARejectedRequestMakesNoFriend) {
    start(shelter);
    Neighbour pest(localServer, "Pest");
    pest.call("friendAdd", ownCode(*this));
    openFriends(*this, Tab::REQUESTS);
    tapAt({505, 338});
    waitUntil([&] { return sees(text::NoRequests); });
    EXPECT_EQ(realFriends(state()), Names{});
    // The server's list is empty too, so the refusal was sent and not merely hidden on the screen.
    EXPECT_TRUE(pest.call("requests", "").at("pending").empty());
}

TEST_F(FriendsTest, ALongListOfRequestsScrollsToBothItsEnds) {
    start(shelter);
    const std::string code = ownCode(*this);
    // Each neighbour exists only for its one call; the request stays on the server without it.
    for (int i = 1; i <= 8; ++i) Neighbour(localServer, concat("N", i)).call("friendAdd", code);
    openFriends(*this, Tab::REQUESTS);
    EXPECT_EQ(shown(*this, {"N1", "N8"}), Names{"N1"});
    drag({140, 850}, {140, 300});
    // The list gets time to come to rest before the names are read.
    wait(3 * SECOND);
    EXPECT_EQ(shown(*this, {"N1", "N8"}), Names{"N8"});
    drag({140, 300}, {140, 850});
    wait(3 * SECOND);
    EXPECT_EQ(shown(*this, {"N1", "N8"}), Names{"N1"});
}

// Six rows are taller than the tab, five are not: a list of five could not be dragged back into view.
TEST_F(FriendsTest, AListThatStopsScrollingWhileScrolledComesBackIntoView) {
    start(shelter);
    const std::string code = ownCode(*this);
    for (int i = 1; i <= 6; ++i) Neighbour(localServer, concat("N", i)).call("friendAdd", code);
    openFriends(*this, Tab::REQUESTS);
    drag({140, 850}, {140, 300});
    wait(3 * SECOND);
    ASSERT_EQ(shown(*this, {"N1", "N6"}), Names{"N6"});
    tapText(text::AcceptRequest);
    // Both are waited for, the friend in the state and the row leaving the screen, so that the
    // check below sees the list of five.
    waitUntil([&] { return count(realFriends(state())) == 1 && shown(*this, {"N6"}).empty(); });
    wait(SECOND);
    EXPECT_EQ(shown(*this, {"N1"}), Names{"N1"});
}

TEST_F(FriendsTest, AnAcceptanceIsConfirmedOnlyOnceTheFriendIsInTheList) {
    Neighbour ben(localServer, "Ben");
    startAndBeAcceptedBy(ben);

    // The acceptance is already on the server, but with this text in place of the record there is
    // nobody to add to the list.
    ben.publishText("AAAA");
    // Coming back to the game makes it ask for news of its invitations.
    minimise();
    wait(300);
    EXPECT_EQ(realFriends(state()), Names{});

    ben.publish();
    // The acceptance was not confirmed while the record could not be read, so it is still there to
    // be found on this second try.
    friends().reloadFriendsData({}, [](const FriendRequests&) {});
    wait(300);
    EXPECT_EQ(realFriends(*saved()), Names{"Ben"});
    // The placeholder shows that the callback ran: had the list begun empty, the check below would
    // pass without any reply.
    FriendIds accepted{"unanswered"};
    friends().getFriendRequests([&](const FriendRequests& data) { accepted = data.accepted; });
    wait(100);
    EXPECT_EQ(accepted, FriendIds{});
}

// The log may say how many friends were gained, but never who they are.
TEST_F(FriendsTest, AFriendsAnswerWritesNoIdToTheLog) {
    Neighbour ben(localServer, "Ben");
    startAndBeAcceptedBy(ben);

    // Capturing begins after the set-up, so only what is written from the return to the game
    // onwards is looked at.
    const LogCapture log;
    minimise();
    waitUntil([&] { return realFriends(state()) == Names{"Ben"}; });
    wait(100);
    EXPECT_TRUE(log.hasLine("accepted friends: 1"));
    // The line found just before proves that the capture works, which gives this absence its
    // meaning.
    EXPECT_FALSE(log.hasLine(ben.deviceId));
}

TEST_F(FriendsTest, TheFifthInvitationPaysOneDiamondEvenIfThePlayerLeavesAtOnce) {
    Neighbour ben(localServer, "Ben");
    shelter->invitedFriendsCount = 4;
    const int diamonds = shelter->currencies->premium;
    // The first round invites through the window and closes the reward's popup. The second has no
    // server, calls the check directly, and restarts with the popup still open.
    for (const bool leaves : {false, true}) {
        server = leaves ? nullptr : &localServer;
        start(shelter);
        if (leaves) {
            friends().checkForInviteReward();
        } else {
            openFriends(*this, Tab::FRIEND_CODE);
            addByCode(ben);
        }
        window<PromotionFirstWindow>();
        // While the popup is up, the save does not count the reward as given. After the restart
        // the diamond is there in both rounds, and a further check pays nothing.
        EXPECT_FALSE(saved()->gotInvitedFriendsReward);
        if (!leaves) closeTopWindow(*this);
        restart();
        EXPECT_EQ(money().premium, diamonds + 1);
        EXPECT_FALSE(friends().checkForInviteReward());
    }
}

TEST_F(FriendsTest, HostileRecordsHarmNothing) {
    Neighbour absurd(localServer, "Absurd");
    Neighbour impostor(localServer, "Impostor");
    Neighbour otherClass(localServer, "OtherClass");
    Neighbour nested(localServer, "Nested");
    Neighbour heavy(localServer, "Heavy");
    // befriend() copies the records as they are now, so the saved friends keep sound data, and
    // only what is published below is spoilt.
    for (const Neighbour* neighbour : {&absurd, &impostor, &otherClass, &nested, &heavy}) befriend(shelter, *neighbour);
    FriendState& record = *absurd.record;
    record.nickname = std::string(20'000, 'W');
    record.avatar = "../../../etc/passwd";
    record.floorsNum = std::numeric_limits<int>::max();
    record.homeFloor = 1;
    record.collectTime = 1'000'000'000'000'000;
    record.fakeFriend = true;
    absurd.publish();
    // Stored under the impostor's own id but naming another device, the record must neither be
    // accepted nor replace the friend who has that id.
    impostor.record->deviceId = "fakeDevice001";
    impostor.publish();
    otherClass.publishText(encodeRecord(*makeRef<KeeplingState>()));
    // Each piece opens a list of one.
    nested.publishText(platform::join(Names(20'000, "CQMB"), ""));
    // One long text, written once and then referred to over and over: 69 KB that would spell out 53 MB.
    amf::Nodes nodes;
    amf::Node& many = nodes.emplace_back(amf::Node{amf::Marker::ARRAY});
    many.items.assign(25'000, std::string(2'000, 'h'));
    amf::Node& heavyRecord = nodes.emplace_back(amf::Node{amf::Marker::OBJECT, "FriendState"});
    heavyRecord.members = {{"deviceId", heavy.deviceId}, {"nickname", std::string("Heavy")}, {"extra", &many}};
    heavy.publishText(Base64::encode(amf::write(&heavyRecord)));

    start(shelter);
    openFriends(*this, Tab::RANKING);
    const FriendState& loaded = *friends().getInfo(absurd.deviceId);
    // The absurd record is still loaded, with its bad fields put right one by one: the nickname of
    // 20 000 letters is cut to under 100, the path given as avatar is dropped, and the mark that
    // would make the friend a fake is cleared.
    EXPECT_LT(loaded.nickname.size(), 100u);
    EXPECT_EQ(loaded.avatar, "");
    EXPECT_EQ(loaded.homeFloor, NO_FLOOR);
    EXPECT_EQ(loaded.collectTime, 0);
    EXPECT_FALSE(loaded.fakeFriend);
    // These four are refused whole, since no single field could be mended to make them the friend
    // who was asked for.
    for (const Neighbour* refused : {&impostor, &otherClass, &nested, &heavy})
        EXPECT_FALSE(friends().getInfo(refused->deviceId));
    EXPECT_EQ(friends().getInfo("fakeDevice001")->nickname, "Sam");
    restart();
    // A refused record does not cost the player the friend: all five from the save are still there
    // after the restart.
    EXPECT_EQ(realFriends(state()).size(), 5u);
}

TEST_F(FriendsTest, AFailedLookUpShowsTheSavedFriendsAndUnaskedRecordsAreDropped) {
    Neighbour ben(localServer, "Ben");
    Neighbour stranger(localServer, "Stranger");
    befriend(shelter, ben);
    server = nullptr;
    start(shelter);
    // The answers fail in three ways: one is no JSON at all, one reports an error, and one is an
    // object without the expected fields.
    for (const char* answer : {"<html>Gateway</html>", R"({"action":"friendInfo","status":"error"})", "{}"}) {
        platform().testHttp().answer(std::string(platform::localServerRoot()), answer);
        openFriends(*this, Tab::RANKING);
        EXPECT_TRUE(sees("Ben")) << answer;
        closeTopWindow(*this);
    }

    // This answer is well formed and holds a readable record, but of somebody the game never asked
    // about.
    const nlohmann::json data = {{stranger.deviceId, encodeRecord(*stranger.record)}};
    platform().testHttp().answer(std::string(platform::localServerRoot()),
                                 nlohmann::json{{"action", "friendInfo"}, {"status", "ok"}, {"data", data}}.dump());
    minimise();
    wait(200);
    EXPECT_EQ(realFriends(state()), Names{"Ben"});
}

// A reply may hold as many ids as the reader takes; sorting them out costs time by their number, not its square.
TEST_F(FriendsTest, LongListsOfRequestsAreSortedOutAtOnce) {
    using Clock = test::ThreadClock;
    // Each list against the other took 26 s of the thread's time here under the sanitizers, where they now take 3.
    constexpr auto GENEROUS = std::chrono::seconds(12);
    start(shelter);
    Names ids;
    for (int i = 0; i < 30'000; ++i) ids.push_back(concat("device-", i));
    // Both lists hold the same 30 000 ids, so comparing each id with each other one would take up
    // to 900 million steps.
    const nlohmann::json data = {{"pending", ids}, {"accepted", ids}, {"requests", Names{}}};
    platform().testHttp().answer(std::string(platform::localServerRoot()),
                                 nlohmann::json{{"action", "requests"}, {"status", "ok"}, {"data", data}}.dump());
    const Clock::time_point started = Clock::now();
    openFriends(*this, Tab::REQUESTS);
    wait(SECOND);
    std::cout << "the requests took " << std::chrono::duration<double>(Clock::now() - started) << '\n';
    // Twelve seconds is four times what the sorting takes and less than half of what the slow way
    // took, so a slower machine passes but a return to the square does not.
    EXPECT_LT(Clock::now() - started, GENEROUS);
    // Ids alone make no friends: the answer holds no records for them.
    EXPECT_EQ(realFriends(state()), Names{});
}

// The button's ends are narrow, so its middle is stretched far enough to centre it on the panel.
TEST_F(FriendsTest, AnEmptyTabCentresItsInviteButtonUnderItsText) {
    server = nullptr;
    start(shelter);
    MyFriendsWindow& friends = openFriends(*this, Tab::RANKING);
    const std::string invite = context().language().getText(text::InviteFriends);
    // The panel begins 40 to the right of the window's edge, and its middle is half a tab's width
    // further on.
    const double panelMiddle = friends.globalX() + 40 + FriendsTab::TAB_WIDTH / 2;
    for (const int tab : {Tab::SOCIAL_FRIENDS, Tab::REQUESTS, Tab::INVITATIONS}) {
        chooseTab(*this, tab);
        wait(SECOND);
        const auto buttons = findAll<SkelButton>(friends);
        // The label alone is not enough, as several tabs have such a button; the one wanted can
        // also be reached by a tap.
        const auto found = std::ranges::find_if(
            buttons, [&](SkelButton* button) { return button->text() == invite && reach(*button); });
        ASSERT_NE(found, buttons.end()) << tab;
        EXPECT_NEAR((*found)->globalX() + (*found)->width() / 2, panelMiddle, 2) << tab;
    }
}

TEST_F(FriendsTest, SwipesChangeTheTabButScrollALongRanking) {
    start(shelter);
    MyFriendsWindow& window = openFriends(*this, Tab::RANKING);
    // A level swipe of 100 to the left goes on to the next tab.
    drag({500, 500}, {400, 500});
    EXPECT_EQ(window.currentIndex(), Tab::SOCIAL_FRIENDS);
    wait(400);
    // This one goes 200 up but only 20 across, so it counts as scrolling and the tab stays.
    drag({500, 800}, {480, 600});
    EXPECT_EQ(window.currentIndex(), Tab::SOCIAL_FRIENDS);
    closeTopWindow(*this);

    // Seven friends with 3 to 9 floors fill the ranking and push Ann, whose small shelter has
    // fewer, out of view at its end. The game is started again because the friends have to be in
    // the shelter by then.
    for (int floors = 3; floors < 10; ++floors) befriend(shelter, Neighbour(localServer, concat("N", floors), floors));
    start(shelter);
    EXPECT_EQ(openFriends(*this, Tab::RANKING).currentIndex(), Tab::RANKING);
    EXPECT_FALSE(sees("Ann"));
    // Four times as long as the swipe that changed the tab above, this one moves the ranking along
    // instead until Ann comes into view.
    drag({500, 500}, {100, 500});
    wait(2 * SECOND);
    EXPECT_EQ(windows().find<MyFriendsWindow>()->currentIndex(), Tab::RANKING);
    EXPECT_TRUE(sees("Ann"));
}

}  // namespace
}  // namespace test
