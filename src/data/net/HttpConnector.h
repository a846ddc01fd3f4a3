#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/net/HttpDataEvent.h"
#include "vantor/events/EventDispatcher.h"

namespace platform {
struct HttpResponse;
}

namespace skv {

class DataPrompts;
class IContext;

// The one channel to the game server: signed JSON requests, one at a time, the newest first and never retried.
// It sends DATA_LOADED for every reply and CONNECTION_ERROR for a request that the network lost.
// Players wait on getFriendInfo, so whatever else goes wrong with it is sent as a reply with the status "error".
// Until the device is registered, all but getFriendInfo are dropped.
class HttpConnector final : public EventDispatcher {
public:
    using Ids = std::vector<std::string>;

    HttpConnector(IContext& context, const Ref<DataPrompts>& prompts);

    // Takes up the stored secret, or registers the device to get one.
    void startServerCommunication(std::string serverAddress, std::string deviceId);

    void connectDeviceWithPlayer(const std::string& playerState, const std::string& playerInfo,
                                 ReplyCallback callback = {});
    // The saved game itself only goes along for a player of the social network.
    void store(const std::string& playerState, const std::string& playerInfo, ReplyCallback callback = {});
    void getFriendInfo(const Ids& ids, ReplyCallback callback = {});
    void addFriend(const std::string& code, ReplyCallback callback = {});
    void friendRequests(ReplyCallback callback = {});
    void friendAccept(const std::string& id, ReplyCallback callback = {});
    void friendReject(const std::string& id, ReplyCallback callback = {});
    void friendConfirm(const Ids& ids, ReplyCallback callback = {});

    // These three are dropped unless `connectedWithPartner`.
    void load(ReplyCallback callback = {});
    void partnerFriendAccept(const std::string& id, ReplyCallback callback = {});
    void partnerFriendConfirm(const Ids& ids, ReplyCallback callback = {});

    // Whether the last request got any response. If not, it can tell the player, outside tutorials.
    bool checkForConnection(bool showNotice = true);

    // The social id while the player is logged in, else empty.
    void setPlayerID(std::string id) { _playerID = std::move(id); }
    const std::string& deviceID() const { return _deviceID; }
    void setDeviceID(std::string id) { _deviceID = std::move(id); }

    bool connectedWithPartner = false;

private:
    struct Request {
        std::string_view action;
        std::string json;
        ReplyCallback callback;
    };

    void registerDevice();
    void onRegisterReply(HttpDataEvent& reply);
    void queue(std::string_view action, ReplyData data, ReplyCallback callback);
    void sendNext();
    void onResponse(std::string_view action, const ReplyCallback& callback, const platform::HttpResponse& response);
    void announce(std::string_view action, const ReplyCallback& callback, const platform::HttpResponse& response);

    IContext& _context;
    Ref<DataPrompts> _prompts;
    std::string _address;
    std::string _secret;
    std::string _deviceID;
    std::string _playerID;
    std::vector<Request> _pendingRequests;
    bool _processingRequest = false;
    int _status = 0;
    bool _registered = false;
};

}  // namespace skv
