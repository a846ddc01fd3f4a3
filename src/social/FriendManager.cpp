/*
 * Keeps three views of a friend in step: the player's friend list, the records loaded in this run,
 * and the owned entries of the save, which hold home floor and collect time. setPlayerState() has
 * to come first, since much of the rest reads or writes that state. Built-in friends enter all
 * three through addFakeFriend(). The remaining code counts invitations towards a one-time reward
 * and tells listeners about new requests through events.
 */
#include "social/FriendManager.h"

#include "data/net/HttpConnector.h"
#include "data/records/PlayerState.h"
#include "events/NewRequestsEvent.h"
#include "events/ResourceEvent.h"
#include "lang/Language.h"
#include "meta/AchievementManager.h"
#include "popups/tutorial/PromotionFirstWindow.h"
#include "social/FriendRecords.h"
#include "social/FriendTile.h"
#include "ui/windows/WindowManager.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"

namespace skv {
namespace {

constexpr int REWARD_DIAMONDS = 1;

// The pointer stays owned by the list, and is null when nothing matches.
template <class Entry>
Entry* findMatch(const std::vector<Ref<Entry>>& entries, const FriendState& record) {
    const auto found = std::ranges::find_if(entries, [&](const Entry* entry) { return record.matches(*entry); });
    return found == entries.end() ? nullptr : found->get();
}

}  // namespace

FriendManager::FriendManager(IContext& context) : _context(context) {
    context.http().addEventListener(SkelEvents::CONNECTION_ERROR, this, &FriendManager::onConnectionError);
    context.http().addEventListener(SkelEvents::DATA_LOADED, this, &FriendManager::onReply);
    context.addEventListener(IContext::PAY_OUT, this, &FriendManager::onPayOut);
}

void FriendManager::setPlayerState(const Ref<PlayerState>& state) {
    _playerState = state;
    addFakeFriend(FriendRecords::BUILT_IN[0]);
    addFakeFriend(FriendRecords::BUILT_IN[1]);
}

std::vector<Ref<FriendState>>& FriendManager::friends() const {
    return _playerState->friends;
}

// Null covers both an unknown id and an entry without a record.
FriendState* FriendManager::loaded(const std::string& id) const {
    const auto found = _loadedFriends.find(id);
    return found == _loadedFriends.end() ? nullptr : found->second.get();
}

FriendState* FriendManager::getInfo(const std::string& id) {
    FriendState* record = loaded(id);
    // Other players' ids stay out of the log.
    if (!record) logInfo("no info in _loadedFriend friend_id: ");
    updateFriendState(record);
    return record;
}

Ref<KeeplingState> FriendManager::getKeeplingState(const std::string& id) const {
    FriendState* record = loaded(id);
    if (!record) return nullptr;
    auto resident = makeRef<KeeplingState>();
    resident->friendState = record;
    resident->animationName = record->avatar;
    return resident;
}

bool FriendManager::friendIsAdded(const FriendState& record) const {
    return findMatch(friends(), record) != nullptr;
}

void FriendManager::updateFriendState(FriendState* record) const {
    const OwnedFriendState* owned = record ? findMatch(_playerState->ownedFriends, *record) : nullptr;
    if (!owned) return;
    record->homeFloor = owned->homeFloor;
    record->collectTime = owned->collectTime;
}

void FriendManager::updateOwnedFriendState(const FriendState* record) {
    if (!record) return;
    OwnedFriendState* owned = findMatch(_playerState->ownedFriends, *record);
    if (!owned) {
        // The ids are written only when the entry is created; an existing one just gets its floor
        // and time updated.
        owned = _playerState->ownedFriends.emplace_back(makeRef<OwnedFriendState>());
        owned->deviceId = record->deviceId;
        owned->fbId = record->fbId;
    }
    owned->homeFloor = record->homeFloor;
    // A record that has no collect time yet is saved with 0.
    owned->collectTime = record->collectTime.value_or(0);
}

void FriendManager::addLoadedFriend(FriendState& fake) {
    // Once the saved record is in this map, addFakeFriend() finds it under the same id and builds
    // no second one.
    _loadedFriends[fake.deviceId] = &fake;
}

void FriendManager::addTutorialRequiredFriend() {
    addFakeFriend(FriendRecords::BUILT_IN[2]);
}

bool FriendManager::isFakeFriend(const std::string& id) const {
    return contains(_fakeFriends, id);
}

void FriendManager::addFakeFriend(const FriendRecords::BuiltIn& fake) {
    const std::string id(fake.deviceId);
    Ref<FriendState>& record = _loadedFriends[id];
    if (!record) {
        record = makeRef<FriendState>();
        record->nickname = _context.english().getText(fake.nameId);
        // The surname's text id directly follows that of the nickname.
        record->fbSurname = _context.english().getText(fake.nameId + 1);
        record->avatar = concat(fake.look, "_avatar");
        record->fakeFriend = true;
        record->deviceId = id;
        record->collectTime = 0;
        record->elevatorId = 0;
        if (!friendIsAdded(*record)) friends().push_back(record);
    }
    // The tutorial can start twice in a run, and its friend must not be offered twice.
    if (!isFakeFriend(id)) _fakeFriends.push_back(id);
    // The owned entry is the newer of the two when a resident's copy of the record has written it.
    updateFriendState(record);
    // Must follow the read above: in the other order a fresh record's collect time of 0 would
    // overwrite the saved one. A friend without an owned entry gets one here.
    updateOwnedFriendState(record);
}

void FriendManager::addFriend(FriendState* record) {
    logInfo("add friend friend_id: ");
    // Stopping here keeps a repeated add from counting again in the statistics and achievements,
    // and from sending a second event.
    if (!record || friendIsAdded(*record)) return logInfo("not added friend_id: ");
    friends().emplace_back(record);
    _context.statistics().sendActionStatistics("add_friend", {{"FBID", record->fbId}, {"DeviceId", record->deviceId}});
    using Ids = SkelAchievements;
    _context.achievementManager().progressTiers(
        {Ids::ACHI40, Ids::ACHI41, Ids::ACHI42, Ids::ACHI43, Ids::ACHI44, Ids::ACHI45});
    dispatch(SkelEvents::FRIEND_ADDED);
}

// The reward counts as given only once it is paid, so after a run that ended in between the next invitation earns it.
bool FriendManager::checkForInviteReward() {
    // While the reward window is open, no second one appears and further invitations are not
    // counted.
    if (_playerState->gotInvitedFriendsReward || _rewardIcon) return false;
    int& invited = _playerState->invitedFriendsCount;
    // The count never passes 5 but can reach it repeatedly: 3 becomes 4 and earns nothing yet, 4
    // becomes 5, and 5 is cut to 4 and raised to 5 again, so an unpaid reward is offered once
    // more.
    invited = std::min(invited, REWARD_FRIENDS_COUNT - 1) + 1;
    if (invited < REWARD_FRIENDS_COUNT) return false;

    const auto window = _context.windowManager().open<PromotionFirstWindow>();
    window->init(CurrencyType::PREMIUM, REWARD_DIAMONDS);
    window->addEventListener(SkelEvents::OK, this, &FriendManager::onRewardWindowClosed);
    _rewardIcon = window->getCurrency();
    return true;
}

void FriendManager::onRewardWindowClosed() {
    if (_rewardIcon) payInviteReward(Point{_rewardIcon->globalX(), _rewardIcon->globalY()});
}

void FriendManager::payInviteReward(std::optional<Point> from) {
    // Closing the window and PAY_OUT both lead here. Clearing the icon as it is tested means that
    // whichever comes second finds null and pays nothing.
    if (!std::exchange(_rewardIcon, nullptr)) return;
    _playerState->gotInvitedFriendsReward = true;
    dispatch<ResourceEvent>(SkelEvents::PREMIUM_CURRENCY, REWARD_DIAMONDS, from);
}

void FriendManager::addPartnerSentRequests(const std::map<std::string, std::string>& dialogResult) {
    // Reads "to[0]", "to[1]" and so on until a number is missing or its value is empty, so entries
    // after a gap are not read.
    for (int i = 0;; ++i) {
        const auto recipient = dialogResult.find(concat("to[", i, "]"));
        if (recipient == dialogResult.end() || recipient->second.empty()) return;
        std::vector<std::string>& sent = _playerState->fbSentRequests;
        if (!contains(sent, recipient->second)) sent.push_back(recipient->second);
    }
}

// Only sends a count of zero; `newRequestsCount` and the saved seen count stay as they are.
void FriendManager::hideNotificationBadges() {
    dispatch<NewRequestsEvent>(SkelEvents::SET_NEW_REQUESTS, 0);
}

void FriendManager::signalNewRequests(int count) {
    // With 5 seen, a count of 7 signals 2 and stores 7; a count of 4 gives -1, sends nothing and
    // leaves 5 stored.
    newRequestsCount = count - _playerState->seenRequestsCount;
    if (newRequestsCount <= 0) return;
    dispatch<NewRequestsEvent>(SkelEvents::SET_NEW_REQUESTS, newRequestsCount);
    _playerState->seenRequestsCount = count;
}

Ref<SkelSprite> FriendManager::getAvatar(const FriendState& record, bool cropped) const {
    return makeRef<FriendTile>(_context, record, cropped);
}

}  // namespace skv
