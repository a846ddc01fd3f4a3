/*
 * Takes up a Facebook login, sends the user statistics with or without one, and adds reloaded
 * friends to the player's list. A login that passes the cheat check first supplies the gender for
 * the statistics, then marks the HTTP connector and the player state as connected, and last tells
 * the friend manager to load online. Reloading friends is a separate path that answers through two
 * callbacks.
 */
#include "app/SocialStart.h"

#include "com/ririvevizevoz/utils/Utils.h"
#include "data/net/HttpConnector.h"
#include "data/records/PlayerState.h"
#include "platform/Device.h"
#include "platform/Digest.h"
#include "platform/Platform.h"
#include "presentation/CheatManager.h"
#include "social/FacebookManager.h"
#include "social/FriendManager.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"

namespace skv {

void SocialStart::logIn() {
    _context.facebookManager().init(weakCall(this, &SocialStart::onFacebookInit));
}

void SocialStart::onFacebookInit(const FacebookLogin* login) {
    // Without a login the statistics still go out, with the gender empty unless an earlier login
    // has set it.
    if (!login) return sendUserData();
    // A positive check ends the whole path: no statistics, no player id and no loading online.
    if (_context.cheatManager().checkForCheater(login->uid)) return;

    // Must come before sendUserData, which reads it.
    _gender = login->gender;
    sendUserData();
    _context.http().setPlayerID(login->uid);
    _context.http().connectedWithPartner = true;
    _context.playerState().fbId = login->uid;
    _context.playerState().connectedToFacebook = true;
    // Comes last, once the uid and both connected flags are in place.
    _context.friendManager().dispatch(SkelEvents::TRY_TO_LOAD_ONLINE);
}

void SocialStart::sendUserData() {
    const platform::Device& device = *_context.platform().device;
    _context.statistics().sendUserDataStatistics({.gender = _gender,
                                                  .language = device.language,
                                                  .region = native::Utils::getCountry(_context.platform()),
                                                  .deviceInfo = _context.deviceInfo(),
                                                  .gameVersion = _context.setting(Config::VERSION_NUMBER),
                                                  .systemInfo = device.operatingSystem,
                                                  .deviceId = platform::md5Hex(_context.http().deviceID())});
}

void SocialStart::reloadFriends() {
    if (_context.playerState().friends.empty()) return;
    _context.friendManager().reloadFriendsData(weakCall(this, &SocialStart::onReloadInGameFriends),
                                               weakCall(this, &SocialStart::onFriendsData));
}

void SocialStart::onReloadInGameFriends(const std::vector<std::string>& ids) {
    auto& friends = _context.playerState().friends;
    for (const std::string& id : ids) {
        // An id may be of either kind, so both are compared. The list grows as the loop runs: if
        // "a" and "b" are the device id and the Facebook id of one new friend, "a" adds him and
        // "b" then finds him known.
        const auto known = [&](const FriendState* other) { return other->deviceId == id || other->fbId == id; };
        FriendState* loaded = _context.friendManager().getInfo(id);
        if (loaded && std::ranges::none_of(friends, known)) friends.emplace_back(loaded);
    }
}

// The friend manager has added those who accepted by the time it calls this.
void SocialStart::onFriendsData(const FriendRequests& requests) {
    logInfo("accepted friends:", requests.accepted.size());
}

}  // namespace skv
