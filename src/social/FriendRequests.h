#pragma once

#include <string>
#include <vector>

namespace skv {

// Social ids, device ids or both.
using FriendIds = std::vector<std::string>;

// Someone who waits for the player's answer.
struct FriendRequest {
    enum Type {
        CODE,     // asked with the player's friend code
        PARTNER,  // asked on the social network
    };

    Type type = CODE;
    std::string friendId;
    // For PARTNER: all of that sender's requests on the network.
    std::vector<std::string> requestIds;
};

// What a full reload finds out. Any id may lack a loaded record.
struct FriendRequests {
    // The player's own friend code.
    std::string code;
    FriendIds friendIds;
    // Friends on the network who play, but are neither friends in the game nor invited.
    FriendIds socialFriends;
    std::vector<FriendRequest> requests;
    // Those whom the player has asked.
    FriendIds sent;
    // Those who have said yes since the last reload.
    FriendIds accepted;
    // Those of `accepted` who said it on the social network.
    FriendIds acceptedOnNetwork;
};

}  // namespace skv
