/*
 * Sends the game's requests to the server as signed JSON, one at a time, and announces the replies
 * as events. startServerCommunication() comes first, since it sets the address, the device and the
 * secret, or starts a registration. After that queue() wraps the data of a call, sendNext() signs
 * and posts it, and onResponse() hands the reply to announce() before the next request leaves.
 * _processingRequest keeps a second request from starting, and _registered decides what queue()
 * accepts.
 */
#include "data/net/HttpConnector.h"

#include <nlohmann/json.hpp>

#include "context/Config.h"
#include "context/IContext.h"
#include "data/DataPrompts.h"
#include "platform/Device.h"
#include "platform/Digest.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Json.h"
#include "platform/Platform.h"

namespace skv {

namespace {

// Holds the secret behind its length, which takes two bytes, the high one first.
constexpr std::string_view SECRET_FILE = "random.txt";
constexpr std::size_t MAX_SECRET_SIZE = 0xffff;
// The server's answer to a request signed with a secret that it does not know, or no longer knows: it may have put
// out a device that went unused for long, to make room for another.
constexpr std::string_view WRONG_SIGNATURE = "the signature is wrong";

// Gives nothing for a missing file, a length of 0 or a file shorter than its length says, and the
// device then registers.
std::optional<std::string> readSecret(const platform::Files& files) {
    const std::string bytes = files.read(platform::Folder::STORAGE, SECRET_FILE).value_or("");
    if (bytes.size() < 2) return std::nullopt;
    // A plain char may be signed, so without the casts a byte from 0x80 up could turn negative.
    // The bytes 0x01 and 0x2c give 256 + 44 = 300.
    const std::size_t size = static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]);
    if (size == 0 || bytes.size() - 2 < size) return std::nullopt;
    return bytes.substr(2, size);
}

bool writeSecret(platform::Files& files, const std::string& secret) {
    return files.write(SECRET_FILE,
                       concat(static_cast<char>(secret.size() >> 8), static_cast<char>(secret.size()), secret));
}

// Empty for a member that is absent or no string, and also when the value is no object, since
// find() then returns end().
std::string textOf(const ReplyData& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? member->get<std::string>() : "";
}

// Null for a text that is no JSON, or holds more than the reader's limits allow.
ReplyData parseReply(const std::string& text) {
    try {
        return platform::readJson<ReplyData>(text);
    } catch (const platform::JsonError&) {
        return {};
    }
}

}  // namespace

HttpConnector::HttpConnector(IContext& context, const Ref<DataPrompts>& prompts)
    : _context(context), _prompts(prompts), _secret(context.getConfigParam(Config::REGISTRATION_KEY).value_or("")) {}

void HttpConnector::startServerCommunication(std::string serverAddress, std::string deviceId) {
    _deviceID = std::move(deviceId);
    _address = std::move(serverAddress);
    if (!_address.ends_with('/')) _address += '/';
    addEventListener(SkelEvents::DATA_LOADED, this, &HttpConnector::onRegisterReply);

    if (const auto secret = readSecret(*_context.platform().files)) {
        _secret = *secret;
        _registered = true;
    } else {
        registerDevice();
    }
}

void HttpConnector::registerDevice() {
    // From here until the new secret arrives queue() drops everything but REGISTER and
    // FRIEND_INFO.
    _registered = false;
    queue(HttpRequestType::REGISTER, {{"random", platform::md5Hex(concat(_context.getTimeStamp(), _deviceID))}}, {});
}

void HttpConnector::onRegisterReply(HttpDataEvent& reply) {
    if (reply.action() != HttpRequestType::REGISTER) return;
    reply.stopImmediatePropagation();
    const std::string secret = textOf(reply.data(), "registered");
    if (!reply.ok() || secret.empty() || secret.size() > MAX_SECRET_SIZE) return;

    if (!writeSecret(*_context.platform().files, secret)) logError("Cannot write", SECRET_FILE);
    _secret = secret;
    _registered = true;
}

void HttpConnector::connectDeviceWithPlayer(const std::string& playerState, const std::string& playerInfo,
                                            ReplyCallback callback) {
    queue(HttpRequestType::CONNECT, {{"playerState", playerState}, {"playerInfo", playerInfo}}, std::move(callback));
}

void HttpConnector::store(const std::string& playerState, const std::string& playerInfo, ReplyCallback callback) {
    ReplyData data = {{"playerInfo", playerInfo}};
    if (connectedWithPartner && !_playerID.empty()) data["playerState"] = playerState;
    // A waiting store would go out after this one, and leave the older game on the server.
    std::erase_if(_pendingRequests, [](const Request& waiting) { return waiting.action == HttpRequestType::STORE; });
    // The callbacks of the stores removed above are dropped uncalled. A store already on its way
    // is no longer in the queue and is not affected.
    queue(HttpRequestType::STORE, std::move(data), std::move(callback));
}

void HttpConnector::getFriendInfo(const Ids& ids, ReplyCallback callback) {
    queue(HttpRequestType::FRIEND_INFO, ids, std::move(callback));
}

void HttpConnector::addFriend(const std::string& code, ReplyCallback callback) {
    queue(HttpRequestType::FRIEND_ADD, code, std::move(callback));
}

void HttpConnector::friendRequests(ReplyCallback callback) {
    queue(HttpRequestType::FRIEND_REQUESTS, "", std::move(callback));
}

void HttpConnector::friendAccept(const std::string& id, ReplyCallback callback) {
    queue(HttpRequestType::FRIEND_ACCEPT, id, std::move(callback));
}

void HttpConnector::friendReject(const std::string& id, ReplyCallback callback) {
    queue(HttpRequestType::FRIEND_REJECT, id, std::move(callback));
}

void HttpConnector::friendConfirm(const Ids& ids, ReplyCallback callback) {
    queue(HttpRequestType::FRIEND_CONFIRM, ids, std::move(callback));
}

void HttpConnector::load(ReplyCallback callback) {
    // Without a partner nothing is sent and the callback is never called.
    if (connectedWithPartner) queue(HttpRequestType::GET, "", std::move(callback));
}

void HttpConnector::partnerFriendAccept(const std::string& id, ReplyCallback callback) {
    if (connectedWithPartner) queue(HttpRequestType::PARTNER_FRIEND_ACCEPT, id, std::move(callback));
}

void HttpConnector::partnerFriendConfirm(const Ids& ids, ReplyCallback callback) {
    if (connectedWithPartner) queue(HttpRequestType::PARTNER_FRIEND_CONFIRM, ids, std::move(callback));
}

// Judges by the status of the last response and sends nothing itself. Status 0 counts as no
// connection; the window is held back during the tutorial, but the result is still false.
bool HttpConnector::checkForConnection(bool showNotice) {
    if (_status == 0 && showNotice && !_context.tutorial) _prompts->showNoConnection();
    return _status != 0;
}

// A refused request vanishes silently, its callback included. The JSON is built here, so it holds
// the player id of this moment, while the signature waits until sendNext().
void HttpConnector::queue(std::string_view action, ReplyData data, ReplyCallback callback) {
    const bool allowedEarly = action == HttpRequestType::REGISTER || action == HttpRequestType::FRIEND_INFO;
    if (_context.destroyed() || !(_registered || allowedEarly)) return;

    const platform::Device& device = *_context.platform().device;
    const ReplyData request = {
        {"action", action},
        {"playerID", _playerID},
        {"deviceID", _deviceID},
        {"version", _context.getConfigParam(Config::VERSION_NUMBER).value_or("")},
        {"data", std::move(data)},
        {"deviceInfo",
         {{"system", device.operatingSystem}, {"size", concat(device.screenWidth, 'x', device.screenHeight)}}},
    };
    // Ids come from friends' records, so they need not be sound UTF-8.
    std::string json = request.dump(-1, ' ', false, ReplyData::error_handler_t::replace);
    _pendingRequests.push_back({action, std::move(json), std::move(callback)});
    sendNext();
}

void HttpConnector::sendNext() {
    if (_processingRequest || _pendingRequests.empty()) return;
    _processingRequest = true;
    // The newest request goes first. A REGISTER queued during announce() thus overtakes those
    // already waiting, which are then signed with whatever _secret holds when they leave.
    Request request = std::move(_pendingRequests.back());
    _pendingRequests.pop_back();

    // The signature must be computed before request.json is moved away below.
    std::string url = _address + platform::md5Hex(request.json + _secret);
    _context.platform().http->send(
        platform::HttpRequest::post(std::move(url), "application/json", std::move(request.json)),
        weakCall(this, &HttpConnector::onResponse, request.action, std::move(request.callback)));
}

void HttpConnector::onResponse(std::string_view action, const ReplyCallback& callback,
                               const platform::HttpResponse& response) {
    _status = response.status;
    // A listener that throws must not stop the queue.
    platform::logErrorsOf([&] { announce(action, callback, response); });
    // Cleared only after announce(), so requests that listeners queue meanwhile wait for the
    // sendNext() here.
    _processingRequest = false;
    sendNext();
}

// A reply that is no JSON object ends here without an event, except for FRIEND_INFO. Failures
// other than SECURITY give CONNECTION_ERROR, without the callback, and do so for FRIEND_INFO too.
void HttpConnector::announce(std::string_view action, const ReplyCallback& callback,
                             const platform::HttpResponse& response) {
    ReplyData reply;
    if (response.failure == platform::HttpFailure::SECURITY) {
        logInfo("onSecurityError", response.status, response.error);
    } else if (!response.ok()) {
        logInfo("onIOError", response.status, response.error);
        return dispatch(SkelEvents::CONNECTION_ERROR);
    } else if (reply = parseReply(response.body); !reply.is_object()) {
        // The text may hold the secret or a save, so it stays out of the log.
        logInfo("The reply is no JSON object: status", response.status, "length", response.body.size());
    }

    if (action == HttpRequestType::FRIEND_INFO && (!reply.is_object() || textOf(reply, "action") != action)) {
        // FRIEND_INFO gets an error reply of its own when the body is unusable or names another
        // action, so its callback still reaches the listeners.
        reply = {{"action", action}, {"status", "error"}};
    }
    if (!reply.is_object()) return;
    // The secret is forgotten and the device registered anew. A player who is logged in keeps his game: the social
    // login proves the new secret at the next start, and the server ties it to him.
    if (_registered && action != HttpRequestType::REGISTER && textOf(reply, "status") != HttpDataEvent::OK &&
        textOf(reply, "data") == WRONG_SIGNATURE) {
        logInfo("The server does not know this device's secret; it registers anew");
        // Back to the key that signs registrations. registerDevice() also clears _registered, so
        // refusals of requests still waiting do not start a second registration. The refused
        // request is not repeated; its reply goes on to the listeners below.
        _secret = _context.getConfigParam(Config::REGISTRATION_KEY).value_or("");
        registerDevice();
    }
    // reply["data"] adds a null when the member is missing, so listeners still get a valid
    // pointer. The move empties the member, so the check for WRONG_SIGNATURE above has to come
    // first.
    const auto data = std::make_shared<const ReplyData>(std::move(reply["data"]));
    dispatch<HttpDataEvent>(textOf(reply, "action"), textOf(reply, "status"), data, callback);
}

}  // namespace skv
