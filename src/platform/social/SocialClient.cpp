/*
 * Posts forms to the social network and turns its JSON answers into users, people and pictures.
 * Most requests pass through call(), which adds the application and the token and hands on a
 * parsed answer; login and the other dialogs instead load their pages in a WebView. The token in
 * memory and its stored copy change together in setLogin, which login, logout and a refused
 * restore use. Answers that come after the client is gone are dropped, because the callbacks hold
 * it weakly.
 */
#include "platform/social/SocialClient.h"

#include "platform/Digest.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "platform/social/Answers.h"

namespace platform {
namespace {

using answers::Json;
using answers::member;
using answers::number;
using answers::text;

// Holds the bare token and no user, which is why restore has to ask the network who is logged in.
constexpr std::string_view LOGIN_FILE = "social_login";
// Where the game keeps the secret that the game server gave this device, behind its two-byte length, high byte first.
constexpr std::string_view SECRET_FILE = "random.txt";
constexpr int UNAUTHORIZED = 401;

// A row without a uid is nobody. The other fields may be missing, and are then empty. A null
// answer has no uid either, so a failed call gives no user.
std::optional<SocialUser> userOf(const Json& row) {
    SocialUser user{text(row, "uid"), text(row, "first_name"), text(row, "last_name"), text(row, "gender")};
    if (user.uid.empty()) return std::nullopt;
    return user;
}

// Keeps the order of the rows and leaves out those without a uid. A missing list arrives as null,
// which has no elements, and gives an empty result.
std::vector<SocialUser> usersOf(const Json& rows) {
    std::vector<SocialUser> users;
    for (const Json& row : rows) {
        if (const auto user = userOf(row)) users.push_back(*user);
    }
    return users;
}

}  // namespace

HttpFields SocialClient::deviceFields(const std::string& deviceId) const {
    HttpFields fields = {{"device", deviceId}};
    const std::string bytes = _platform.files->read(Folder::STORAGE, SECRET_FILE).value_or("");
    if (bytes.size() < 2) return fields;
    // The bytes 0x01 0x04 give 1 * 256 + 4 = 260. Without the casts, a byte from 0x80 up could
    // count as negative where char is signed.
    const std::size_t size = static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]);
    // A secret that is empty or cut short gives no proof, and the device goes alone. Bytes beyond
    // the stated length are ignored.
    if (size == 0 || bytes.size() - 2 < size) return fields;
    // The network vouches for the device to the game server, but only for the secret that this proof was made with.
    fields.emplace_back("proof", md5Hex(concat("login ", deviceId, ' ', bytes.substr(2, size))));
    return fields;
}

SocialClient::SocialClient(Platform& platform, std::string address, std::string appId)
    : _platform(platform), _address(std::move(address)), _appId(std::move(appId)) {}

// The token is read when the call is made, so a later change of login does not affect a request
// already sent.
void SocialClient::call(const std::string& path, HttpFields fields, OnAnswer onAnswer) {
    fields.insert(fields.end(), {{"app_id", _appId}, {"access_token", _token}});
    _platform.http->send(HttpRequest::form(_address + path, fields),
                         [watched = weak_from_this(), onAnswer = std::move(onAnswer)](const HttpResponse& response) {
                             // The lock keeps the client alive while onAnswer runs, which is what
                             // lets the callers below capture a plain `this`.
                             if (const auto alive = watched.lock()) onAnswer(answers::parse(response), response.status);
                         });
}

// An empty token means logged out and removes the file. If the file cannot be written, the login
// still holds in memory.
void SocialClient::setLogin(std::string token, std::optional<SocialUser> user) {
    _token = std::move(token);
    _user = std::move(user);
    if (_token.empty()) {
        _platform.files->remove(LOGIN_FILE);
    } else if (!_platform.files->write(LOGIN_FILE, _token)) {
        logInfo("The login could not be stored, and lasts for this run only");
    }
}

void SocialClient::restore(const std::string& deviceId, OnUser callback) {
    _token = _platform.files->read(Folder::STORAGE, LOGIN_FILE).value_or("");
    if (_token.empty()) {
        // Posted to the loop so that the callback runs after restore has returned, as it does when
        // the network is asked.
        return _platform.loop->post([watched = weak_from_this(), callback] {
            if (!watched.expired()) callback(nullptr);
        });
    }
    // The token is captured to tell on arrival whether the answer still belongs to the current
    // login.
    call("me", deviceFields(deviceId), [this, token = _token, callback](const Json& answer, int status) {
        // The user has logged in afresh meanwhile.
        if (token != _token) return callback(nullptr);
        // Any failure leaves no user here, yet the token and its file stay unless the status is
        // 401.
        _user = userOf(answer);
        // A network that is merely out of reach may stand by the login at the next start.
        if (status == UNAUTHORIZED) setLogin({}, {});
        callback(user());
    });
}

void SocialClient::login(WebView& view, const std::string& deviceId, OnUser callback) {
    HttpFields fields = deviceFields(deviceId);
    fields.emplace_back("app_id", _appId);
    view.load(_address + "dialog/login", std::move(fields),
              [watched = weak_from_this(), callback](const WebView::Parameters* result) {
                  const auto self = watched.lock();
                  if (!self) return;
                  // The parameters become a JSON object so that the same readers serve here. A
                  // cancelled dialog gives null, hence no user.
                  const Json answer = result ? Json(*result) : Json();
                  const std::optional<SocialUser> user = userOf(answer);
                  const std::string token = text(answer, "access_token");
                  // An incomplete result leaves the earlier login as it was.
                  if (!user || token.empty()) return callback(nullptr);
                  self->setLogin(token, user);
                  callback(&*user);
              });
}

void SocialClient::logout(const HttpFields& continueTo, std::function<void(bool)> callback) {
    // Sent before the login is cleared below, since call() has to add the token that is to be
    // ended. The captured token and user allow the login to be put back.
    call("logout", {{"next", _address + "dialog/permissions.request?" + urlEncode(continueTo)}},
         [this, token = _token, user = _user, callback](const Json& answer, int) {
             // A token that is no longer empty belongs to a newer login, which must not be
             // overwritten.
             if (answer.is_null() && _token.empty()) setLogin(token, user);
             callback(!answer.is_null());
         });
    setLogin({}, {});
}

void SocialClient::findPeople(const Ids& exceptFriends, const Ids& toName,
                              std::function<void(const People&)> callback) {
    HttpFields fields;
    for (const std::string& id : exceptFriends) fields.emplace_back("except", id);
    for (const std::string& id : toName) fields.emplace_back("name", id);
    call("people", std::move(fields), [callback](const Json& answer, int) {
        if (answer.is_null()) return;
        // The empty braces are the requests, which the loop below fills because each also needs
        // its own id.
        People people{
            usersOf(member(answer, "friends")), {}, usersOf(member(answer, "named")), userOf(member(answer, "me"))};
        for (const Json& row : member(answer, "requests")) {
            if (const auto sender = userOf(row)) people.requests.push_back({text(row, "request_id"), *sender});
        }
        callback(people);
    });
}

void SocialClient::findPicture(const std::string& userId, std::function<void(const Picture&)> callback) {
    call("crop/" + urlEncode(userId), {}, [callback](const Json& answer, int) {
        if (text(answer, "uri").empty()) return;
        const Point size{number(answer, "width"), number(answer, "height")};
        const Point start{number(answer, "left") * size.x, number(answer, "top") * size.y};
        const Point end{number(answer, "right") * size.x, number(answer, "bottom") * size.y};
        callback({text(answer, "uri"), {start.x, start.y, end.x - start.x, end.y - start.y}});
    });
}

void SocialClient::deleteRequest(const std::string& id, std::function<void()> callback) {
    call("delete/" + urlEncode(id), {}, [callback](const Json& answer, int) {
        if (!answer.is_null() && callback) callback();
    });
}

void SocialClient::openDialog(WebView& view, const std::string& name, HttpFields parameters,
                              WebView::OnFinished callback) {
    parameters.insert(parameters.end(), {{"app_id", _appId}, {"access_token", _token}});
    view.load(_address + "dialog/" + urlEncode(name), std::move(parameters), std::move(callback));
}

}  // namespace platform
