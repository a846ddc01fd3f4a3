/*
 * Holds the protocol's action words as constants, so that a request and the code that handles its
 * answer can share one spelling.
 */
#pragma once

#include <string_view>

namespace skv {

// The actions of the game-server protocol.
struct HttpRequestType {
    static constexpr std::string_view CONNECT = "partnerConnect";
    static constexpr std::string_view DISCONNECT = "partnerDisconnect";
    static constexpr std::string_view STORE = "store";
    static constexpr std::string_view GET = "get";
    static constexpr std::string_view FRIEND_INFO = "friendInfo";
    static constexpr std::string_view FRIEND_ADD = "friendAdd";
    // The word has no "friend" in front, unlike FRIEND_ADD's, so don't build an action from its
    // constant's name.
    static constexpr std::string_view FRIEND_REQUESTS = "requests";
    static constexpr std::string_view FRIEND_ACCEPT = "friendAccept";
    static constexpr std::string_view FRIEND_CONFIRM = "friendConfirm";
    // The partner pair drops "Friend": the word is partnerAccept, beside friendAccept above.
    static constexpr std::string_view PARTNER_FRIEND_ACCEPT = "partnerAccept";
    static constexpr std::string_view PARTNER_FRIEND_CONFIRM = "partnerConfirm";
    static constexpr std::string_view FRIEND_REJECT = "friendReject";
    static constexpr std::string_view REGISTER = "register";
};

}  // namespace skv
