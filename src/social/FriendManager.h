#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "data/records/FriendState.h"
#include "hud/PartnerButton.h"
#include "social/FriendRequests.h"
#include "vantor/events/EventDispatcher.h"

namespace skv {

class HttpDataEvent;
class KeeplingState;
struct FacebookData;
struct FacebookLogin;

namespace FriendRecords {
struct BuiltIn;
}

// Keeps the friend list, the records loaded from the game server and the social network, and the built-in friends.
// It sends FRIEND_ADDED, SET_NEW_REQUESTS, SAVE_GAME, FRIENDS_RELOAD, TRY_TO_LOAD_ONLINE and PREMIUM_CURRENCY, and
// CONNECTION_ERROR for a lost request or a look-up that was refused or answered with nonsense. Callbacks only run on
// success, and may outlive whoever gave them: use weakCall.
class FriendManager final : public EventDispatcher, public PartnerAccount {
public:
    using OnIds = std::function<void(const FriendIds&)>;
    using OnRequests = std::function<void(const FriendRequests&)>;

    // So many invitations earn a diamond.
    static constexpr int REWARD_FRIENDS_COUNT = 5;

    explicit FriendManager(IContext& context);

    PlayerState& playerState() const { return *_playerState; }
    // Also registers the first two built-in friends.
    void setPlayerState(const Ref<PlayerState>& state);
    std::vector<Ref<FriendState>>& friends() const;

    // The loaded record with this shelter's own values filled in, or null.
    FriendState* getInfo(const std::string& id);
    // A new resident record that carries the loaded record itself, or null.
    Ref<KeeplingState> getKeeplingState(const std::string& id) const;
    bool friendIsAdded(const FriendState& record) const;
    // Copy the home floor and collect time from the save into the record, and back. Null is ignored.
    void updateFriendState(FriendState* record) const;
    void updateOwnedFriendState(const FriendState* record);

    // Takes up a built-in friend found in the save.
    void addLoadedFriend(FriendState& fake);
    void addTutorialRequiredFriend();
    // The built-in friends registered in this run.
    const FriendIds& getFakeFriends() const { return _fakeFriends; }
    bool isFakeFriend(const std::string& id) const;

    void addFriend(FriendState* record);
    // Counts one invitation, and answers whether that has earned the reward.
    bool checkForInviteReward();
    // Notes the recipients of a finished request dialog.
    void addPartnerSentRequests(const std::map<std::string, std::string>& dialogResult);
    void hideNotificationBadges();

    // These three answer with the ids that the server knew, followed by the built-in friends'.
    void getFriendInfo(const FriendIds& ids, OnIds callback);
    void getFriendInfoByCode(const std::string& code, OnIds callback);
    void reloadInGameFriends(OnIds callback);
    // The records, then the requests and the social network's part. Whoever has accepted is a friend before `onData`.
    void reloadFriendsData(OnIds onInfo, OnRequests onData);

    void inviteFriend(const std::string& code);
    // What the game server knows: all but `friendIds` and `socialFriends`.
    void getFriendRequests(OnRequests callback);
    void friendAccept(const std::string& deviceId, Callback callback);
    void friendReject(const std::string& deviceId, Callback callback);
    void friendConfirm(const FriendIds& ids);
    void partnerFriendAccept(const std::string& socialId, Callback callback);
    void partnerFriendConfirm(const FriendIds& ids);
    void connectToFacebook(Callback callback);

    bool logged() const override;
    void partnerLogin(Callback connected, Callback loggedOnly = {}, Callback answered = {}) override;
    void partnerLogout(Callback done) override;
    void getPlayerAvatar(std::function<void(SkelSprite&)> arrived) override;

    // The friend's picture and name on a tile of 100 x 100, in a white frame unless `cropped`.
    Ref<SkelSprite> getAvatar(const FriendState& record, bool cropped = false) const;

    // The requests not yet signalled at the last full reload; it may be negative.
    int newRequestsCount = 0;

private:
    void addFakeFriend(const FriendRecords::BuiltIn& fake);
    FriendState* loaded(const std::string& id) const;
    FriendIds realFriendIds() const;
    void onRewardWindowClosed();
    void onPayOut() { payInviteReward({}); }
    void payInviteReward(std::optional<Point> from);

    void onConnectionError();
    void onReply(HttpDataEvent& reply);
    void lookUp(const FriendIds& ids, bool byCode, OnIds callback);
    void onRequesterRecords(FriendRequests data, const OnRequests& onData);
    void takeOverAccepted(const FriendRequests& data);
    void addSocialData(FriendRequests& data, const FacebookData& social);
    void signalNewRequests(int count);
    void onPartnerLogin(const FacebookLogin& login, const Callback& connected, const Callback& loggedOnly);

    IContext& _context;
    Ref<PlayerState> _playerState;
    // By social id or device id. An id whose record could not be read has an empty entry.
    std::map<std::string, Ref<FriendState>> _loadedFriends;
    FriendIds _fakeFriends;
    // The diamond of the invite reward, while its window is open.
    Ref<SkelSprite> _rewardIcon;
};

}  // namespace skv
