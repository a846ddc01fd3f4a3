#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"

namespace skv {

struct FacebookLogin;
struct FriendRequests;

// What the game does about the social side by itself: takes up a stored login, and keeps the friends up to date.
class SocialStart : public GameConcern {
public:
    using GameConcern::GameConcern;

    void logIn();
    void reloadFriends();
    void sendUserData();

private:
    void onFacebookInit(const FacebookLogin* login);
    void onReloadInGameFriends(const std::vector<std::string>& ids);
    void onFriendsData(const FriendRequests& requests);

    std::string _gender;
};

}  // namespace skv
