#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/social/SocialUser.h"
#include "platform/social/WebView.h"

namespace platform {

// Stands in for the social network's own client library, and speaks to the network in server/ (docs/protocol.md).
// Hold it in a shared_ptr. Answers come on a later turn, and not at all once the client is gone.
class SocialClient : public std::enable_shared_from_this<SocialClient> {
public:
    using Ids = std::vector<std::string>;
    // Null for no login.
    using OnUser = std::function<void(const SocialUser*)>;

    struct Request {
        std::string id;
        SocialUser sender;
    };
    struct People {
        // Those of the user's friends who use the application.
        std::vector<SocialUser> friends;
        // The application's requests that wait for the user, oldest first.
        std::vector<Request> requests;
        // Those whose names were asked for.
        std::vector<SocialUser> named;
        std::optional<SocialUser> me;
    };
    struct Picture {
        std::string uri;
        // The portrait within it, in pixels.
        Rectangle crop;
    };

    // The address ends in a slash.
    SocialClient(Platform& platform, std::string address, std::string appId);

    // Null while nobody is logged in.
    const SocialUser* user() const { return _user ? &*_user : nullptr; }
    // With both, the network tells the game server which device the user is on, and vouches for the secret that this
    // device holds for it.
    void restore(const std::string& deviceId, OnUser callback);
    void login(WebView& view, const std::string& deviceId, OnUser callback);
    // The login is forgotten at once, and taken up again if the network cannot be told.
    void logout(const HttpFields& continueTo, std::function<void(bool done)> callback);

    // These three give no answer when they fail.
    void findPeople(const Ids& exceptFriends, const Ids& toName, std::function<void(const People&)> callback);
    void findPicture(const std::string& userId, std::function<void(const Picture&)> callback);
    void deleteRequest(const std::string& id, std::function<void()> callback);

    void openDialog(WebView& view, const std::string& name, HttpFields parameters, WebView::OnFinished callback);

private:
    // The answer is null when the call has failed.
    using OnAnswer = std::function<void(const nlohmann::json& answer, int status)>;

    void call(const std::string& path, HttpFields fields, OnAnswer onAnswer);
    // The device, and proof that this is the device holding its secret, if it has one yet.
    HttpFields deviceFields(const std::string& deviceId) const;
    void setLogin(std::string token, std::optional<SocialUser> user);

    Platform& _platform;
    std::string _address;
    std::string _appId;
    std::string _token;
    std::optional<SocialUser> _user;
};

}  // namespace platform
