#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "server/Database.h"
#include "server/Limits.h"

namespace server {

using Json = nlohmann::ordered_json;

// Ends a request with the status "error" and undoes what it did.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The kinds of id on the wire, told apart by their form: a social id, which is also a player's id, is a number; a
// friend code is six of the letters and digits that codes are made of, in either case and between blanks; a device
// id may be neither.
bool isSocialId(std::string_view id);
bool isFriendCode(std::string_view id);
// Without the letters and digits that look alike.
inline constexpr std::string_view FRIEND_CODE_LETTERS = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
inline constexpr std::size_t FRIEND_CODE_LENGTH = 6;

// A saved game that a request brings, read as the game reads it before the database is taken.
struct SentGame {
    std::string state;
    // When it was saved, in seconds.
    std::int64_t savedAt = 0;
};

// The member of the data that holds a record in Base64. Refuses data without one.
std::string recordIn(const Json& data, const char* member);

// None when the data brings no game. Refuses one that the game could not read, or that weighs far more than its size.
std::optional<SentGame> sentGame(const Json& data);
// The most memory that sentGame may hold while it reads the game that the data brings, by the game's size.
std::size_t readingWeight(const Json& data);

// One request to the game server, with its signature checked.
struct GameCall {
    // Each of these refuses a request that lacks what it asks for.
    const std::string& player() const;
    std::string id() const;
    std::vector<std::string> ids() const;
    std::string record(const char* member) const;
    // The player's public record, within its size.
    std::string info() const;
    const SentGame& game() const;
    // Refuses a sender whose secret may not speak for the device that it names.
    void needsDevice() const;

    Tables& tables;
    const Limits& limits;
    std::string device;
    const Json& data;
    std::optional<SentGame> sentGame;
    // The social id that the request names, if the sender is tied to it.
    std::optional<std::string> tiedPlayer;
    // Whether the secret is the device's own, or that of a player whom the device's own secret has been tied to.
    bool speaksForDevice = false;
    std::string status = "ok";
};

// Answers the reply's data.
using GameAction = Json (*)(GameCall&);

namespace actions {

Json registerDevice(GameCall& call);
Json partnerConnect(GameCall& call);
Json store(GameCall& call);
Json get(GameCall& call);

Json friendInfo(GameCall& call);
Json friendAdd(GameCall& call);
Json requests(GameCall& call);
Json friendAccept(GameCall& call);
Json friendReject(GameCall& call);
Json friendConfirm(GameCall& call);
Json partnerAccept(GameCall& call);
Json partnerConfirm(GameCall& call);

}  // namespace actions

}  // namespace server
