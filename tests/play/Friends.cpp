/*
 * Gives the play tests a second party and the gestures for the social screens. A Neighbour signs
 * its own requests and blocks until the reply is in, while the free functions drive a real Player
 * by taps and wait for the screen to catch up. The gestures build on one another: both logging in
 * and opening the friends window go through the menu first.
 */
#include "play/Friends.h"

#include <nlohmann/json.hpp>

#include "data/records/RecordCodec.h"
#include "hud/GUI.h"
#include "platform/Digest.h"
#include "platform/social/WebView.h"
#include "popups/menu/MenuWindow.h"
#include "social/FriendManager.h"
#include "support/TestServer.h"

namespace test {

using namespace skv;
using nlohmann::json;
using platform::HttpRequest;

namespace {

// Long enough for a chain of requests, and for a tab to slide.
constexpr Millis A_MOMENT = 400;

}  // namespace

// The order matters: registering is signed with the key from the configuration, and its reply
// replaces that key with the secret that signs the later calls. The record is filled in before it
// is first stored. An even number of floors gives the male avatar, so the default of 3 gives the
// female one.
Neighbour::Neighbour(TestServer& server, const std::string& nickname, int floors)
    : deviceId("device-of-" + nickname),
      _address(server.address()),
      _secret(*Config().getParam(Config::REGISTRATION_KEY)) {
    server.serve(_platform);
    _secret = call("register", {{"random", "1"}}).at("registered");
    code = call("requests", "").at("code");
    record->deviceId = deviceId;
    record->nickname = nickname;
    record->avatar = floors % 2 == 0 ? "male_white_001" : "female_red_013";
    record->floorsNum = floors;
    publish();
}

void Neighbour::publish() {
    publishText(encodeRecord(*record));
}

void Neighbour::publishText(const std::string& playerInfo) {
    call("store", {{"playerInfo", playerInfo}});
}

// The signature is the MD5 of the body followed by the secret, and ends the address, so exactly
// the text that was hashed must be sent. A status other than ok marks the test as failed but does
// not stop it here; a reply without data throws.
json Neighbour::call(const std::string& action, const json& data) {
    const std::string body = json{{"action", action}, {"playerID", ""}, {"deviceID", deviceId}, {"data", data}}.dump();
    const json reply = send(HttpRequest::post(_address + platform::md5Hex(body + _secret), "application/json", body));
    EXPECT_EQ(reply.at("status"), "ok") << reply;
    return reply.at("data");
}

std::string Neighbour::joinNetwork() {
    const json login = send(HttpRequest::form(_address + "social/dialog/login",
                                              {{"name", record->nickname}, {"password", "pw"}, {"button", "ok"}}));
    // Kept for inviteOnNetwork, which therefore has to come after this call.
    _token = login.at("finished").at("access_token");
    return login.at("finished").at("uid");
}

void Neighbour::inviteOnNetwork(const std::string& socialId) {
    send(HttpRequest::form(_address + "social/dialog/apprequests",
                           {{"access_token", _token}, {"to", socialId}, {"recipient", socialId}, {"button", "ok"}}));
}

json Neighbour::send(HttpRequest request) {
    std::optional<std::string> body;
    // The reply arrives while the platform is turned, so the loop below drives it by hand. The
    // callback may write to a local because the function waits for it.
    _platform.http->send(std::move(request), [&](const platform::HttpResponse& response) { body = response.body; });
    while (!body) _platform.turn();
    return json::parse(*body);
}

void befriend(const SavedShelter& shelter, const Neighbour& neighbour) {
    shelter->friends.push_back(makeRef<FriendState>(*neighbour.record));
}

void openMenu(Player& player) {
    if (!player.windows().find<MenuWindow>()) player.tap(player.game().gui->menuBtn());
    player.window<MenuWindow>();
}

MyFriendsWindow& openFriends(Player& player, int tab) {
    openMenu(player);
    player.tap(player.windows().find<MenuWindow>()->buttonFor(MyFriendsWindow::NAME));
    auto& window = player.window<MyFriendsWindow>();
    chooseTab(player, tab);
    return window;
}

void chooseTab(Player& player, int tab) {
    // Tabs lie 90 apart from 130 on, so tab 2 is tapped at x = 310.
    player.tapAt({130.0 + 90 * tab, 190});
    player.wait(A_MOMENT);
}

void closeTopWindow(Player& player) {
    // Held weakly because the window may be freed on closing; a vanished window ends the wait as
    // well as a destroyed one.
    const Weak<Window> window = player.windows().getWindowAtTop();
    player.pressBack();
    player.waitUntil([&] { return !window || window->destroyed(); }, "the window to close");
}

std::string ownCode(Player& player) {
    // Shared with the callback, so that a reply coming after the wait was given up still has
    // somewhere to write.
    auto code = std::make_shared<std::string>();
    player.context().friendManager().getFriendRequests([code](const FriendRequests& data) { *code = data.code; });
    player.waitUntil([&] { return !code->empty(); }, "the friend code");
    return *code;
}

void enterCode(Player& player, const std::string& code) {
    player.tapAt({200, 345});
    // Selecting everything first makes the new code replace an earlier one, which repeated calls
    // on the same tab rely on.
    player.platform().testStage().pressKey(platform::Key::SELECT_ALL);
    player.type(code);
    player.tapText(text::AddFriend);
}

platform::WebView* webView(const Player& player) {
    for (platform::OverlayView* view : player.platform().overlay->views()) {
        if (auto* found = as<platform::WebView>(view)) return found;
    }
    return nullptr;
}

void tapOnPage(Player& player, const std::string& label) {
    player.waitUntil([&] { return webView(player) && !webView(player)->page().controls.empty(); }, "a web page");
    const auto& controls = webView(player)->page().controls;
    const auto found = std::ranges::find(controls, label, &platform::WebPage::Control::label);
    if (found == controls.end()) throw std::runtime_error("the page has no " + label);
    // A control's area is relative to the page, so the view's origin is added to reach the stage.
    player.platform().testStage().tap(webView(player)->origin() + found->area.centre());
    player.wait(A_MOMENT);
}

void enterLogin(Player& player, const std::string& name, const std::string& password) {
    tapOnPage(player, "Name");
    player.type(name);
    // Enter takes the focus on to the password, which is typed without a tap on its box.
    player.platform().testStage().pressKey(platform::Key::ENTER);
    player.type(password);
    tapOnPage(player, "Log in");
}

void logIn(Player& player, const std::string& name) {
    openMenu(player);
    player.tapText(text::LogIn);
    enterLogin(player, name);
}

}  // namespace test
