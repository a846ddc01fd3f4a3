// The friends service's dealings with the game server and the social network.

#include <nlohmann/json.hpp>
#include <set>

#include "assets/IImageManager.h"
#include "data/net/HttpConnector.h"
#include "data/records/PlayerState.h"
#include "data/records/RecordCodec.h"
#include "presentation/CheatManager.h"
#include "social/FacebookManager.h"
#include "social/FriendManager.h"
#include "social/FriendRecords.h"

namespace skv {
namespace {

using Action = HttpRequestType;

// The wrapper is never empty, even around an empty callback, so it can be called without a check.
// The connector's callbacks take the reply's data, which accept, reject and connect have no use
// for.
ReplyCallback ignoringData(std::function<void()> callback) {
    return [callback = std::move(callback)](const ReplyData&) {
        if (callback) callback();
    };
}

// Reads a list of ids without ever failing. A missing list, a value that is no array and an answer
// that is no object all give an empty result, and entries that are not text are skipped: ["a", 5,
// "b"] gives a and b.
FriendIds idsIn(const ReplyData& answer, const char* list) {
    FriendIds ids;
    if (const auto found = answer.find(list); found != answer.end() && found->is_array()) {
        for (const ReplyData& id : *found) {
            if (id.is_string()) ids.push_back(id.get<std::string>());
        }
    }
    return ids;
}

void append(FriendIds& ids, const FriendIds& more) {
    ids.insert(ids.end(), more.begin(), more.end());
}

FriendRequests requestsIn(const ReplyData& answer) {
    FriendRequests data;
    if (const auto code = answer.find("code"); code != answer.end() && code->is_string()) {
        data.code = FriendRecords::tidyName(code->get<std::string>());
    }
    for (const std::string& id : idsIn(answer, "requests")) data.requests.push_back({FriendRequest::CODE, id});
    data.accepted = idsIn(answer, "accepted");
    data.acceptedOnNetwork = idsIn(answer, "partner");
    // The separate network list is kept as well, since takeOverAccepted() needs it to tell the two
    // kinds apart. With "accepted" [a] and "partner" [b], accepted becomes [a, b] and
    // acceptedOnNetwork stays [b].
    append(data.accepted, data.acceptedOnNetwork);
    data.sent = idsIn(answer, "pending");
    const std::set<std::string, std::less<>> accepted(data.accepted.begin(), data.accepted.end());
    // Somebody who has accepted may still be listed as pending. Pending [b, c] with b accepted
    // leaves [c], so nobody shows up both as asked and as a new friend.
    std::erase_if(data.sent, [&](const std::string& id) { return accepted.contains(id); });
    return data;
}

}  // namespace

void FriendManager::onConnectionError() {
    dispatch(SkelEvents::CONNECTION_ERROR);
}

// Takes the replies to this service's own requests, told apart by their action. An action known
// here ends the event's journey at the bottom, whether the request succeeded or not.
void FriendManager::onReply(HttpDataEvent& reply) {
    const std::string& action = reply.action();
    if (action == Action::FRIEND_INFO) {
        // A look-up hears of its failure too, as null.
        if (reply.callback) reply.callback(reply.ok() ? reply.data() : ReplyData());
    } else if (action == Action::CONNECT) {
        // A conflict counts as being connected too, so both flags are set and the callback runs.
        // After any other failure the flags stay as they were and the callback is not called.
        if (reply.ok() || reply.status() == HttpDataEvent::CONFLICT) {
            _context.http().connectedWithPartner = true;
            _playerState->connectedToFacebook = true;
            reply.runCallback();
            dispatch(SkelEvents::TRY_TO_LOAD_ONLINE);
        }
    } else if (action == Action::FRIEND_CONFIRM || action == Action::PARTNER_FRIEND_CONFIRM) {
        // Confirmations are sent without a callback, so success is announced by events: first the
        // save, which is to include the friends just added, then the reload.
        if (reply.ok()) {
            dispatch(SkelEvents::SAVE_GAME);
            dispatch(SkelEvents::FRIENDS_RELOAD);
        }
    } else if (action == Action::FRIEND_ADD || action == Action::FRIEND_REQUESTS || action == Action::FRIEND_ACCEPT ||
               action == Action::FRIEND_REJECT || action == Action::PARTNER_FRIEND_ACCEPT) {
        // These callbacks hear of success only. After a failure nothing is run or dispatched here.
        if (reply.ok()) reply.runCallback();
    } else {
        // Leaves before the event is stopped, so that other listeners still get replies that do
        // not belong here.
        return;
    }
    reply.stopImmediatePropagation();
}

void FriendManager::getFriendInfo(const FriendIds& ids, OnIds callback) {
    lookUp(ids, false, std::move(callback));
}

// The answer is keyed by the friend's id, not by the code, so lookUp() has to be told that its
// keys cannot be compared with what was asked.
void FriendManager::getFriendInfoByCode(const std::string& code, OnIds callback) {
    lookUp({code}, true, std::move(callback));
}

// Asks the server for records, files each under its id in _loadedFriends and then hands the ids
// on. The callback runs only after a usable answer.
void FriendManager::lookUp(const FriendIds& ids, bool byCode, OnIds callback) {
    _context.http().getFriendInfo(ids, [this, ids, byCode, callback = std::move(callback)](const ReplyData& answer) {
        // Some servers write an object without members as an empty list.
        if (!answer.is_object() && answer != ReplyData::array()) {
            // A failed request arrives as null, by way of onReply(), and ends here. Only a look-up
            // by id raises the connection error; one by code ends quietly.
            if (!byCode) onConnectionError();
            return;
        }
        const IImageManager& pictures = _context.imageManager();
        const std::set<std::string, std::less<>> asked(ids.begin(), ids.end());
        FriendIds found;
        for (const auto& [id, encoded] : answer.items()) {
            // Keeps the answer from replacing a built-in friend or bringing in a record nobody
            // asked for. After a look-up by code the ids are new to the caller, so all but the
            // built-in ones pass.
            if (FriendRecords::isBuiltIn(id) || !(byCode || asked.contains(id))) continue;
            Ref<FriendState> record = encoded.is_string() ? FriendRecords::read(encoded.get<std::string>()) : nullptr;
            // A record that names someone else could take that friend's place.
            if (record && record->deviceId != id && record->fbId != id) record = nullptr;
            // An avatar without a portrait in the atlas is cleared, and FriendShaft then shows a
            // random figure in its place. The test waits for bigAssLoaded().
            if (record && pictures.bigAssLoaded() &&
                !pictures.hasAtlasPicture(FriendRecords::portraitName(record->avatar))) {
                record->avatar.clear();
            }
            updateFriendState(record);
            // An unreadable or rejected record is filed as null and its id is still reported, so
            // whoever uses the ids has to check for a missing record.
            _loadedFriends[id] = record;
            found.push_back(id);
        }
        // The fake friends are added to every successful answer, even when none of them was asked
        // for.
        append(found, _fakeFriends);
        if (callback) callback(found);
    });
}

FriendIds FriendManager::realFriendIds() const {
    FriendIds ids;
    for (const FriendState* record : friends()) {
        if (!record->fakeFriend) ids.push_back(record->key());
    }
    return ids;
}

void FriendManager::reloadInGameFriends(OnIds callback) {
    getFriendInfo(realFriendIds(), std::move(callback));
}

// Starts two independent chains. The first refreshes the friends in the game for onInfo. The
// second fetches the requests, then the records of everyone involved, then the social data, and
// ends in onData. If a look-up in the second chain fails, onData is not called and no acceptance
// is confirmed.
void FriendManager::reloadFriendsData(OnIds onInfo, OnRequests onData) {
    reloadInGameFriends(std::move(onInfo));
    // The friend ids are taken when the request is sent, so friends whom takeOverAccepted() adds
    // later are not among them.
    getFriendRequests([this, friendIds = realFriendIds(), onData = std::move(onData)](FriendRequests data) {
        data.friendIds = friendIds;
        FriendIds involved;
        for (const FriendRequest& request : data.requests) involved.push_back(request.friendId);
        append(involved, data.sent);
        append(involved, data.accepted);
        getFriendInfo(involved, [this, data, onData](const FriendIds&) { onRequesterRecords(data, onData); });
    });
}

// Runs once the records are loaded, as takeOverAccepted() finds people through them. New requests
// are signalled once per pass: here when logged out, otherwise in addSocialData(), where the
// network's requests are counted too.
void FriendManager::onRequesterRecords(FriendRequests data, const OnRequests& onData) {
    takeOverAccepted(data);
    if (!logged()) {
        signalNewRequests(count(data.requests));
        return onData(data);
    }
    _context.facebookManager().getFacebookData(_loadedFriends, data.friendIds, _playerState->fbSentRequests,
                                               [this, data, onData](const FacebookData& social) mutable {
                                                   addSocialData(data, social);
                                                   onData(data);
                                               });
}

// The server forgets an acceptance once it is confirmed, so only those who are in the friend list by then are.
void FriendManager::takeOverAccepted(const FriendRequests& data) {
    FriendIds byCode;
    FriendIds onNetwork;
    const std::set<std::string, std::less<>> network(data.acceptedOnNetwork.begin(), data.acceptedOnNetwork.end());
    for (const std::string& id : data.accepted) {
        FriendState* record = getInfo(id);
        // Without a record there is nobody to add, so the id stays unconfirmed. With accepted [a,
        // b, c], c from the network and no record for b, a is confirmed by code and c on the
        // network.
        if (!record) continue;
        addFriend(record);
        (network.contains(id) ? onNetwork : byCode).push_back(id);
    }
    if (!byCode.empty()) friendConfirm(byCode);
    if (!onNetwork.empty()) partnerFriendConfirm(onNetwork);
}

void FriendManager::addSocialData(FriendRequests& data, const FacebookData& social) {
    data.socialFriends = social.socialFriends;
    data.requests.insert(data.requests.end(), social.requests.begin(), social.requests.end());
    signalNewRequests(count(data.requests));
    if (social.player) {
        _playerState->fbNickname = social.player->fbNickname;
        _playerState->fbSurname = social.player->fbSurname;
    }
    // Puts the network's sent requests first and then those sent by code, without naming anyone
    // twice. With sent [d1, d2], network [f1] and a d1 record whose fbId is f1, the result is [f1,
    // d2]. Ids without a loaded record are dropped.
    for (const std::string& id : std::exchange(data.sent, _playerState->fbSentRequests)) {
        const FriendState* record = loaded(id);
        if (record && !contains(_playerState->fbSentRequests, record->fbId)) data.sent.push_back(id);
    }
}

void FriendManager::inviteFriend(const std::string& code) {
    _context.http().addFriend(code);
}

// The callback is called unchecked, so it must not be empty.
void FriendManager::getFriendRequests(OnRequests callback) {
    _context.http().friendRequests(
        [callback = std::move(callback)](const ReplyData& answer) { callback(requestsIn(answer)); });
}

void FriendManager::friendAccept(const std::string& deviceId, Callback callback) {
    _context.http().friendAccept(deviceId, ignoringData(std::move(callback)));
}

void FriendManager::friendReject(const std::string& deviceId, Callback callback) {
    _context.http().friendReject(deviceId, ignoringData(std::move(callback)));
}

void FriendManager::friendConfirm(const FriendIds& ids) {
    _context.http().friendConfirm(ids);
}

void FriendManager::partnerFriendAccept(const std::string& socialId, Callback callback) {
    _context.http().partnerFriendAccept(socialId, ignoringData(std::move(callback)));
}

void FriendManager::partnerFriendConfirm(const FriendIds& ids) {
    _context.http().partnerFriendConfirm(ids);
}

void FriendManager::connectToFacebook(Callback callback) {
    _context.http().connectDeviceWithPlayer(encodeRecord(*_playerState), encodeRecord(*_playerState->getFriendState()),
                                            ignoringData(std::move(callback)));
}

bool FriendManager::logged() const {
    return _context.facebookManager().logged();
}

// Once the network answers, answered runs first, whatever the outcome; a null login ends there.
// After that either loggedOnly runs at once, or connected runs when the server has accepted the
// connection.
void FriendManager::partnerLogin(Callback connected, Callback loggedOnly, Callback answered) {
    _context.facebookManager().login([=, this](const FacebookLogin* login) {
        if (answered) answered();
        _context.facebookManager().removeCloseBtn();
        if (login) onPartnerLogin(*login, connected, loggedOnly);
    });
}

void FriendManager::onPartnerLogin(const FacebookLogin& login, const Callback& connected, const Callback& loggedOnly) {
    // Somebody caught here stays logged in on the network, but neither the player's record nor the
    // connector's player id is touched.
    if (_context.cheatManager().checkForCheater(login.uid)) {
        if (loggedOnly) loggedOnly();
        return;
    }
    _context.http().setPlayerID(login.uid);
    _playerState->connectedToFacebook = true;
    _playerState->fbId = login.uid;
    _playerState->fbNickname = login.firstName;
    _playerState->fbSurname = login.lastName;
    // Comes last because connectToFacebook() encodes the player's record straight away, and the id
    // and names set above have to be in it.
    connectToFacebook(connected);
}

void FriendManager::partnerLogout(Callback done) {
    _context.facebookManager().logout([this, done = std::move(done)] {
        _context.http().setPlayerID("");
        _playerState->connectedToFacebook = false;
        if (done) done();
    });
}

void FriendManager::getPlayerAvatar(std::function<void(SkelSprite&)> arrived) {
    _context.facebookManager().getAvatar("", std::move(arrived));
}

}  // namespace skv
