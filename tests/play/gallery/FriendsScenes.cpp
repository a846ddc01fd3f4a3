/*
 * Stages the friends window twice: first with no neighbours, then against a test server where
 * neighbours befriend, ask and invite the player. What a tab shows depends on what the neighbours
 * have done by then, so their calls and the player's steps must keep their order.
 */
#include <nlohmann/json.hpp>

#include "play/Friends.h"
#include "play/gallery/Gallery.h"
#include "popups/friends/AddNeighbourByCodeWindow.h"
#include "social/FacebookManager.h"
#include "support/TestServer.h"

using namespace skv;
using namespace test;
using Tab = MyFriendsWindow::Tab;

namespace {

// The names follow the order of the Tab values, one for each: a new tab needs its name at the same
// index. With the suffix "_empty" the first shot is "friends_ranking_empty".
void shootTabs(Visitor& player, const std::string& suffix) {
    const char* names[] = {"ranking", "social", "code", "requests", "invitations"};
    for (int tab = 0; tab < Tab::TAB_COUNT; ++tab) {
        chooseTab(player, tab);
        player.shot(concat("friends_", names[tab], suffix));
    }
}

}  // namespace

GALLERY_SCENE(friendsOffline) {
    const SavedShelter shelter = SavedShelter::small();
    shelter->avatar = makeRef<KeeplingState>();
    shelter->avatar->animationName = "female_red_013";
    player.start(shelter);
    openFriends(player, Tab::RANKING);
    shootTabs(player, "_empty");
}

GALLERY_SCENE(friends) {
    TestServer server;
    player.server = &server;
    const SavedShelter shelter = SavedShelter::small();
    // These four and the player's own shelter make the five of the ranking scrolled below.
    for (const auto& [name, floors] : {std::pair{"Marguerite", 190}, {"Otto", 47}, {"Pia", 22}, {"Quinn", 8}}) {
        befriend(shelter, Neighbour(server, name, floors));
    }
    player.start(shelter);
    // Rosa asks only after the start, as she needs the player's own code.
    Neighbour(server, "Rosa").call("friendAdd", ownCode(player));
    openMenu(player);
    player.tapText(text::LogIn);
    player.wait(200);
    player.shot("web_login");
    enterLogin(player, "Ann Lee");
    for (const char* name : {"Sven", "Tilda", "Ugo", "Vera"}) Neighbour(server, name).joinNetwork();
    Neighbour walt(server, "Walt", 12);
    walt.joinNetwork();
    // The invitation is addressed to the player's network id, so it has to follow the login.
    walt.inviteOnNetwork(player.state().fbId);

    openFriends(player, Tab::SOCIAL_FRIENDS);
    player.tapText(text::InviteFriends);
    tapOnPage(player, "Otis Flint");
    player.shot("web_invite");
    tapOnPage(player, "Send");
    chooseTab(player, Tab::FRIEND_CODE);
    enterCode(player, walt.code);
    player.window<AddNeighbourByCodeWindow>();
    player.shot("friends_add_by_code");
    player.tapText(text::Ok);
    player.window<MyFriendsWindow>();
    player.wait(SECOND);
    shootTabs(player, "");
    // Five ranked shelters are more than the view holds: a drag brings the last one in.
    chooseTab(player, Tab::RANKING);
    player.drag({500, 500}, {440, 500});
    player.wait(SECOND);
    player.shot("friends_ranking_scrolled");

    chooseTab(player, Tab::SOCIAL_FRIENDS);
    // A fixed point on the screen: if the layout moves, the tap lands elsewhere and the shot no
    // longer shows a selected friend.
    player.tapAt({140, 340});
    player.shot("friends_social_selected");
    chooseTab(player, Tab::FRIEND_CODE);
    player.tapAt({200, 345});
    player.type(walt.code);
    player.shot("friends_code_typed");
    chooseTab(player, Tab::REQUESTS);
    // Held back so that the shot catches the accepted request before the server's answer arrives.
    // It is let go again before the post, which needs its page.
    player.platform().testHttp().holding = true;
    player.tapText(text::AcceptRequest);
    player.wait(300);
    player.shot("friends_request_accepted");

    player.platform().testHttp().holding = false;
    player.context().facebookManager().sendFeed("Deep roots", "", "My shelter is ten floors deep.", "");
    player.wait(200);
    player.shot("web_post");
}
