/*
 * Plays the game against a local server that also stands in for the social network, and checks
 * that logging in and out neither loses a game nor leaves a page or flag behind. The fixture is
 * itself the first player; tests that need another device or a friend make more Players and point
 * them at the same server, so what one uploads another can find. Each game is given its own amount
 * of gold, and that amount later tells whose save was loaded. A loaded save counts in the running
 * game only after a restart, so the tests restart before they look at the money.
 */
#include <filesystem>
#include <list>

#include "data/net/HttpConnector.h"
#include "platform/desktop/Sqlite.h"
#include "platform/social/WebView.h"
#include "play/Friends.h"
#include "popups/friends/FriendsGridTabs.h"
#include "popups/menu/MenuWindow.h"
#include "popups/menu/PartnerLogoutPopup.h"
#include "popups/system/ExitNotificationPopup.h"
#include "popups/system/NoConnectionPopup.h"
#include "popups/system/SaveChoiceWindow.h"
#include "social/FacebookManager.h"
#include "social/FriendManager.h"
#include "social/FriendTile.h"
#include "support/LogCapture.h"
#include "support/TestServer.h"

namespace test {
namespace {

using namespace skv;
using Tab = MyFriendsWindow::Tab;

class SocialNetworkTest : public PlayTest {
protected:
    // Members are built before this body runs, so the address is that of a finished server, and it
    // is set before a test starts the game.
    SocialNetworkTest() { server = &localServer; }

    FacebookManager& network() { return context().facebookManager(); }
    static void startWithGold(Player& player, int gold) {
        const SavedShelter shelter = SavedShelter::small();
        shelter->currencies->gold = gold;
        player.start(shelter);
    }
    // The event only starts the save; the wait lets the game run on, so that the server has the
    // upload before a test looks for it from another device.
    static void save(Player& player) {
        player.context().friendManager().dispatch(SkelEvents::SAVE_GAME);
        player.wait(200);
    }
    // Another device of Ann's, with 222 gold of its own, which logs in and takes the game kept online.
    void loadOnAnotherDevice(Player& other) const {
        // The server has to be set before startWithGold(), which starts the game. The caller must
        // restart the other player to see the loaded game, as this stops at the exit notice.
        other.server = server;
        startWithGold(other, 222);
        logIn(other, "Ann");
        other.window<SaveChoiceWindow>();
        other.tapText(text::SaveChoiceLoad);
        other.window<ExitNotificationPopup>();
    }
    // value() throws when the file is missing, so a lost secret ends the test instead of passing
    // for a changed one.
    std::string secretFile() const { return platform().files->read(platform::Folder::STORAGE, "random.txt").value(); }
    // As the server does when it makes room: the device goes with its secrets and ties.
    void forgetDevice(const std::string& device) const {
        const auto database = platform::Sqlite().open(localServer.path() + "/server.db", platform::SqlMode::READ_WRITE);
        // Each entry carries the table and its key column, which differs for Devices: the first
        // statement reads "DELETE FROM Devices WHERE Id = ?".
        for (const char* table :
             {"Devices WHERE Id", "Secrets WHERE Device", "OwnSecrets WHERE Device", "Ties WHERE Device"})
            database->execute(std::string("DELETE FROM ") + table + " = ?", {device});
    }

    // Players made inside a test body are destroyed before this member, so the server outlasts
    // them.
    TestServer localServer;
};

// Each way out has to end at the menu, because the next round begins by tapping its login button.
TEST_F(SocialNetworkTest, EveryWayOutOfTheLoginGivesTheGameBack) {
    startWithGold(*this, 1);
    openMenu(*this);
    const std::function<void()> waysOut[] = {
        [&] { tapOnPage(*this, "Cancel"); },
        [&] {
            tapAt({30, 30});
        },
        [&] { pressBack(); },
        [&] {
            // This way out is last in the list because the false answer stays in force until
            // forgetAnswers() below. The popup must be closed as well, or it would cover the menu.
            platform().testHttp().answer("/social/", "<html>");
            tapOnPage(*this, "Log in");
            window<NoConnectionPopup>();
            closeTopWindow(*this);
        },
    };
    for (const auto& leave : waysOut) {
        tapText(text::LogIn);
        wait(100);
        // Without a page there is nothing to leave, so the test stops here rather than failing
        // inside leave().
        ASSERT_TRUE(webView(*this));
        leave();
        EXPECT_FALSE(webView(*this));
        window<MenuWindow>();
    }
    platform().testHttp().forgetAnswers();
    platform().testHttp().connectTo("");
    tapText(text::LogIn);
    window<NoConnectionPopup>();
    EXPECT_FALSE(network().logged());
    // Four logins were broken off and a fifth never got its page; none of them may leave the flag
    // set.
    EXPECT_FALSE(context().partnerLoginInProgress);
}

// Ben already belongs to the neighbour, so logIn() under his name is turned down with a warning
// and the page stays open until the back key.
TEST_F(SocialNetworkTest, ALoginNeedsItsPasswordAndIsKeptPrivatelyForTheNextStart) {
    Neighbour(localServer, "Ben").joinNetwork();
    startWithGold(*this, 1);
    logIn(*this, "Ben");
    EXPECT_NE(webView(*this)->page().warning, "");
    EXPECT_FALSE(network().logged());
    pressBack();

    // Capturing starts after the refused attempt, so the log covers the good login and both
    // restarts.
    const LogCapture log;
    logIn(*this, "Ann Lee");
    EXPECT_EQ(state().fbSurname, "Lee");
    const std::string file = *platform().files->path(platform::Folder::STORAGE, "social_login");
    using std::filesystem::perms;
    // The mask keeps the group and other bits alone: 0600 gives 0, while 0644 would leave 0044 and
    // fail.
    EXPECT_EQ(std::filesystem::status(file).permissions() & (perms::group_all | perms::others_all), perms::none);

    // A start without the server must not throw the kept login away: the next start, with the
    // server back, logs in without anyone typing.
    server = nullptr;
    restart();
    wait(200);
    EXPECT_FALSE(network().logged());
    server = &localServer;
    restart();
    wait(200);
    EXPECT_TRUE(network().logged());
    EXPECT_FALSE(log.hasLine(readFile(file)) || log.hasLine("sesame"));
    // The start that could not reach the server is captured too, so it must not be logged as an
    // error.
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

// The amounts 111, 222 and 333 mark the first, second and third device's own game.
TEST_F(SocialNetworkTest, ASecondDeviceChoosesBetweenItsOwnGameAndTheOneOnline) {
    startWithGold(*this, 111);
    logIn(*this, "Ann");
    save(*this);

    Player second;
    loadOnAnotherDevice(second);
    second.pressBack();
    // Saving between the choice and the restart must not write the second device's 222 over the
    // game it has just taken.
    save(second);
    second.restart();
    EXPECT_EQ(second.money().gold, 111);

    Player third;
    third.server = server;
    startWithGold(third, 333);
    third.skip(MINUTE);
    logIn(third, "Ann");
    third.window<SaveChoiceWindow>();
    // Cancelling keeps the third device's 333, and the first device is then offered that game at
    // its next start, so it has gone online in place of 111.
    third.tapText(text::Cancel);
    third.wait(200);
    EXPECT_EQ(third.money().gold, 333);

    restart();
    window<SaveChoiceWindow>();
    tapText(text::SaveChoiceLoad);
    window<ExitNotificationPopup>();
    // There was no restart after the choice, so the check reads the stored save and not the
    // running game.
    EXPECT_EQ(saved()->currencies->gold, 333);
}

TEST_F(SocialNetworkTest, ADeviceThatTheServerPutOutRegistersAnewAndKeepsItsPlayer) {
    startWithGold(*this, 111);
    logIn(*this, "Ann");
    save(*this);
    const std::string secret = secretFile();
    // The game is not told; it finds out at the next save, which has to leave a new secret in the
    // file.
    forgetDevice(context().http().deviceID());

    save(*this);
    EXPECT_NE(secretFile(), secret);
    // The kept login proves the new secret at the next start.
    restart();
    // The amount changes only after the new registration, so a second device that finds 444
    // instead of 111 shows that uploads work again for the same player.
    money().gold = 444;
    save(*this);

    Player second;
    loadOnAnotherDevice(second);
    second.restart();
    EXPECT_EQ(second.money().gold, 444);
}

TEST_F(SocialNetworkTest, LoggingOutLosesNothing) {
    startWithGold(*this, 111);
    logIn(*this, "Ann");
    // Nothing saves this amount explicitly. That it is found in the save after the refused logout
    // shows that logging out saves first.
    money().gold = 444;
    // The menu button and the popup's button share a text, so the popup is awaited between the
    // taps to make the second one land on it.
    const auto logOut = [&] {
        tapText(text::LogOut);
        window<PartnerLogoutPopup>();
        tapText(text::LogOut);
    };

    // A logout that the server refuses leaves the player logged in and at the menu, with no exit
    // notice.
    platform().testHttp().answer("/social/logout", "", 503);
    logOut();
    window<MenuWindow>();
    EXPECT_TRUE(network().logged());
    EXPECT_EQ(saved()->currencies->gold, 444);

    platform().testHttp().forgetAnswers();
    logOut();
    window<ExitNotificationPopup>();
    EXPECT_FALSE(network().logged());

    // The fresh game has 1 gold, so 444 after the restart can only have come from the server.
    startWithGold(*this, 1);
    logIn(*this, "Ann");
    window<SaveChoiceWindow>();
    tapText(text::SaveChoiceLoad);
    window<ExitNotificationPopup>();
    restart();
    EXPECT_EQ(money().gold, 444);
}

TEST_F(SocialNetworkTest, AnInvitationThatIsAcceptedMakesFriendsOfBoth) {
    startWithGold(*this, 1);
    logIn(*this, "Ann");
    Player ben;
    ben.server = server;
    startWithGold(ben, 1);
    logIn(ben, "Ben");

    openFriends(*this, Tab::SOCIAL_FRIENDS);
    // The button shows only once somebody is chosen, which the tap on the first place of the list
    // does next.
    EXPECT_FALSE(sees(text::InviteSelected));
    tapAt({140, 340});
    tapText(text::InviteSelected);
    tapOnPage(*this, "Send");
    EXPECT_EQ(saved()->fbSentRequests, FriendIds{ben.state().fbId});
    EXPECT_EQ(state().invitedFriendsCount, 1);
    // Ben was the only one to invite, and an invited player leaves the list.
    EXPECT_TRUE(sees(text::NoFriendsToList));
    // Since the list no longer offers Ben, the second request is sent by a direct call.
    network().invite(FriendIds{ben.state().fbId});
    tapOnPage(*this, "Send");
    closeTopWindow(*this);

    // Both requests make one row, whose name comes with its picture.
    openFriends(ben, Tab::REQUESTS);
    ben.waitUntil([&] { return ben.sees("Ann"); });
    ben.tapText(text::AcceptRequest);
    ben.waitUntil([&] { return ben.sees(text::NoRequests); });
    EXPECT_EQ(ben.saved()->friends.back()->fbId, state().fbId);

    // Ben accepted in his own game; opening her window is what brings the new friend into Ann's.
    openFriends(*this, Tab::RANKING);
    EXPECT_EQ(saved()->friends.back()->fbId, ben.state().fbId);
}

// Four slots to a row, each as wide and as high as a slot: the fifth starts the second row, right under the first.
TEST_F(SocialNetworkTest, TheInvitingTabsLaySlotsFourToARowByTheirOwnSize) {
    startWithGold(*this, 1);
    logIn(*this, "Ann");
    // A list builds each neighbour in place and does not move it when more are added.
    std::list<Neighbour> neighbours;
    for (const char* name : {"Ben", "Cid", "Dot", "Eve", "Fay"}) {
        neighbours.emplace_back(localServer, name).joinNetwork();
        // A neighbour has to have joined the network for one tab and be invited by code for the
        // other, so both tabs end up with the same five slots.
        context().friendManager().inviteFriend(neighbours.back().code);
    }
    MyFriendsWindow& window = openFriends(*this, Tab::SOCIAL_FRIENDS);
    const std::vector<DisplayObject*> tabs = {findAll<FriendsFacebookTab>(window).at(0),
                                              findAll<FriendsInvitationsTab>(window).at(0)};
    for (DisplayObject* tab : tabs) {
        waitUntil([&] { return findAll<FriendTile>(*tab).size() == 5; }, "five slots");
        std::vector<DisplayObject*> slots;
        // The tile sits inside its slot, so it is the parent whose position and size are compared.
        for (FriendTile* tile : findAll<FriendTile>(*tab)) slots.push_back(tile->parent());
        const DisplayObject& first = *slots[0];
        EXPECT_DOUBLE_EQ(slots[1]->x() - first.x(), first.width());
        EXPECT_DOUBLE_EQ(slots[4]->x(), first.x());
        EXPECT_DOUBLE_EQ(slots[4]->y() - first.y(), first.height());
    }
}

TEST_F(SocialNetworkTest, APostAsksForTheLoginFirst) {
    startWithGold(*this, 1);
    // The space, &, =, % and ? would each change the meaning of a web address if left unescaped,
    // so the title has to come back letter for letter.
    const std::string name = "Deep & wide = 100%?";
    network().sendFeed(name, "", "We have dug ten floors.", "achievements/a01");
    // sendFeed() has opened the login itself, so only the form is filled in, and the post page
    // follows.
    enterLogin(*this, "Ann");
    tapOnPage(*this, "Post");
    EXPECT_EQ(localServer.social().posts(), std::vector{name});
    openMenu(*this);
}

TEST_F(SocialNetworkTest, AnsweredRequestsAreDeletedEachAndNoIdsSendNothing) {
    startWithGold(*this, 1);
    // Counts over the whole run, so the final 2 is the 0 from the empty list plus one request for
    // each of the two ids.
    const auto deletions = [&] {
        return std::ranges::count_if(platform().testHttp().requests, [](const platform::HttpRequest& request) {
            return request.url.find("/delete/") != std::string::npos;
        });
    };
    network().deleteRequests({}, [] {});
    wait(100);
    EXPECT_EQ(deletions(), 0);
    network().deleteRequests({"41", "42"}, [] {});
    wait(100);
    EXPECT_EQ(deletions(), 2);
}

TEST_F(SocialNetworkTest, APictureIsCroppedToItsSizeUnlessTheCropIsEmpty) {
    startWithGold(*this, 1);
    std::vector<double> sides;
    const auto ask = [&] {
        network().getAvatar(
            "100001", [&](SkelSprite& picture) { sides.push_back(picture.width()); }, FacebookManager::SQUARE);
        // The picture comes later than the call, and its callback writes to the local list, so
        // time has to pass before going on.
        wait(100);
    };
    ask();
    platform().testHttp().answer(
        "/crop/", concat(R"({"width": 9, "height": 9, "uri": ")", localServer.address(), R"(social/picture/1.png"})"));
    ask();
    // The second request must not call back with a picture, or the list would have two entries.
    // The braces make a list of one element, 36.0.
    EXPECT_EQ(sides, std::vector{36.0});
}

}  // namespace
}  // namespace test
