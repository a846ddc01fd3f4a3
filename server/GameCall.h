#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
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

// One request to the game server, with its signature checked.
struct GameCall {
    // Each of these refuses a request that lacks what it asks for.
    const std::string& player() const;
    std::string id() const;
    std::vector<std::string> ids() const;
    std::string record(const char* member) const;
    // Refuses a sender whose secret may not speak for the device that it names.
    void needsDevice() const;

    Tables& tables;
    const Limits& limits;
    std::string device;
    const Json& data;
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
