#pragma once

#include <nlohmann/json_fwd.hpp>

#include "play/Player.h"
#include "popups/friends/MyFriendsWindow.h"

namespace platform {
class WebView;
}

namespace test {

// Another player, who speaks to the server without running a game.
class Neighbour {
public:
    Neighbour(TestServer& server, const std::string& nickname, int floors = 3);

    // Stores `record` again, after a change.
    void publish();
    void publishText(const std::string& playerInfo);
    // Answers with the reply's data.
    nlohmann::json call(const std::string& action, const nlohmann::json& data);
    // Makes an account on the social network under the nickname, and answers with its id.
    std::string joinNetwork();
    void inviteOnNetwork(const std::string& socialId);

    vantor::Ref<skv::FriendState> record = vantor::makeRef<skv::FriendState>();
    const std::string deviceId;
    std::string code;

private:
    nlohmann::json send(platform::HttpRequest request);

    TestPlatform _platform;
    std::string _address;
    std::string _secret;
    std::string _token;
};

// Makes the neighbour a friend in a game that is yet to start.
void befriend(const SavedShelter& shelter, const Neighbour& neighbour);

// These go by real taps, and wait for the server's answers.
void openMenu(Player& player);
skv::MyFriendsWindow& openFriends(Player& player, int tab);
void chooseTab(Player& player, int tab);
void closeTopWindow(Player& player);
std::string ownCode(Player& player);
// On the friend code tab.
void enterCode(Player& player, const std::string& code);

// Null when none is open.
platform::WebView* webView(const Player& player);
// Taps the button or box with this label on the web view's page.
void tapOnPage(Player& player, const std::string& label);
// On the login page.
void enterLogin(Player& player, const std::string& name, const std::string& password = "open sesame");
// From the main menu, which is left open.
void logIn(Player& player, const std::string& name);

}  // namespace test
