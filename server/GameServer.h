#pragma once

#include <optional>
#include <string>

#include "server/Limits.h"
#include "server/RouteGroup.h"

namespace server {

class ByteBudget;
class Database;
class Tables;

// Answers the game's signed JSON requests: registration, online saves and friends.
class GameServer final : public RouteGroup {
public:
    // Reading a saved game that a request brings takes its weight from the budget while it lasts.
    GameServer(Database& database, ByteBudget& budget, const Limits& limits);

    void addRoutes(Router& http) override;

    // What a device shows the social network at a login, to prove that it holds the secret.
    static std::string loginProof(const std::string& deviceId, const std::string& secret);

    // Whether `proof` was made with a secret that the device holds.
    static bool provesDevice(Tables& tables, const std::string& deviceId, const std::string& proof);

    // The social network's word that a user has logged in on a device, which showed `proof`. The secret that the proof
    // was made with is tied to the user by its next request that names the user; no other secret is.
    void vouchFor(const std::string& socialId, const std::string& deviceId, const std::string& proof);

private:
    // None when there is no room at the moment to read the game that the request brings.
    std::optional<std::string> answer(const std::string& signature, const std::string& body);
    // The secret that made the signature, among those that may sign for the device; none for the registration key,
    // which only an open action may be signed with.
    std::optional<std::string> signingSecret(const std::string& signature, const std::string& body,
                                             const std::string& device, bool open);

    Database& _database;
    ByteBudget& _budget;
    const Limits& _limits;
};

}  // namespace server
