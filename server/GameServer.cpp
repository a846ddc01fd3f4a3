#include "server/GameServer.h"

#include <nlohmann/json.hpp>

#include "platform/Digest.h"
#include "platform/Json.h"
#include "platform/Text.h"
#include "server/ByteBudget.h"
#include "server/DeviceRows.h"
#include "server/GameCall.h"

namespace server {

namespace {

constexpr int MAX_DEPTH = 8;
constexpr std::size_t MAX_NAME_SIZE = 128;
constexpr int SERVICE_UNAVAILABLE = 503;

struct Action {
    std::string_view name;
    GameAction run;
    // Whether a device without a secret may ask for it, signing with the registration key.
    bool open = false;
    // Whether it may bring a saved game, which is read once the signature holds, before the database is taken.
    bool bringsGame = false;
};

constexpr Action ACTIONS[] = {
    {"register", actions::registerDevice, true},
    {"partnerConnect", actions::partnerConnect, false, true},
    {"store", actions::store, false, true},
    {"get", actions::get},
    {"friendInfo", actions::friendInfo, true},
    {"friendAdd", actions::friendAdd},
    {"requests", actions::requests},
    {"friendAccept", actions::friendAccept},
    {"friendReject", actions::friendReject},
    {"friendConfirm", actions::friendConfirm},
    {"partnerAccept", actions::partnerAccept},
    {"partnerConfirm", actions::partnerConfirm},
};

Json parseRequest(const std::string& body) {
    Json request;
    try {
        request = platform::readJson<Json>(body, {.depth = MAX_DEPTH});
    } catch (const platform::JsonError& error) {
        throw Refusal(std::string("the request cannot be read: ") + error.what());
    }
    if (!request.is_object()) throw Refusal("the request is no JSON object");
    return request;
}

std::string nameIn(const Json& request, const std::string& member) {
    const auto found = request.find(member);
    if (found == request.end() || !found->is_string() || found->get_ref<const std::string&>().size() > MAX_NAME_SIZE) {
        throw Refusal(member + " is missing or malformed");
    }
    return found->get<std::string>();
}

// A device that has taken over a player's game sends the id of the device which began it, but its own secret.
std::vector<std::string> secretsFor(Tables& tables, const std::string& device) {
    return tables.texts(
        "SELECT Secret FROM Secrets WHERE Device = ?1 OR Player IN (SELECT Player FROM Ties WHERE Device = ?1)",
        {device});
}

// Whether the secret may still sign for the device, as it could when the request was checked.
bool signsFor(Tables& tables, const std::string& secret, const std::string& device) {
    return tables
        .text(
            "SELECT Secret FROM Secrets WHERE Secret = ?2 AND (Device = ?1 OR Player IN (SELECT Player FROM Ties WHERE "
            "Device = ?1))",
            {device, secret})
        .has_value();
}

// The first secret to sign a request under a device id is the device's own. Registering the id again gives a spare
// secret, which speaks for the device only once a social login ties it to a player whom the device's own secret was
// tied to.
bool speaksForDevice(Tables& tables, const std::string& secret, const std::string& device) {
    return tables
        .text(
            "SELECT Secret FROM Secrets WHERE Secret = ?2 AND (Secret IN (SELECT Secret FROM OwnSecrets WHERE Device = "
            "?1) OR Player IN (SELECT Player FROM Ties WHERE Device = ?1))",
            {device, secret})
        .has_value();
}

// Whether the holder of the secret is tied to the player. A word from the social network for this very secret is used
// up to tie them now.
bool actsAsPlayer(Tables& tables, const std::string& secret, const std::string& device, const std::string& player,
                  const Limits& limits) {
    if (tables.text("DELETE FROM Vouches WHERE Secret = ? AND Player = ? RETURNING Player", {secret, player})) {
        if (speaksForDevice(tables, secret, device)) {
            // Made anew, so that it counts as the newest.
            tables.run("REPLACE INTO Ties VALUES (?, ?)", {device, player});
            tables.run(
                "DELETE FROM Ties WHERE Device = ?1 AND rowid NOT IN (SELECT rowid FROM Ties WHERE Device = ?1 "
                "ORDER BY rowid DESC LIMIT ?2)",
                {device, limits.perOwner});
        }
        tables.run("UPDATE Secrets SET Player = ? WHERE Secret = ?", {player, secret});
    }
    return !player.empty() && tables.text("SELECT Player FROM Secrets WHERE Secret = ?", {secret}) == player;
}

}  // namespace

GameServer::GameServer(Database& database, ByteBudget& budget, const Limits& limits)
    : _database(database), _budget(budget), _limits(limits) {
    bool ownSecretsKnown = false;
    _database.transact([&](Tables& tables) {
        ownSecretsKnown = tables.text("SELECT name FROM sqlite_master WHERE name = 'OwnSecrets'").has_value();
    });
    _database.createTables({
        // Registered and Used are in milliseconds.
        "Devices (Id TEXT PRIMARY KEY, Code TEXT NOT NULL UNIQUE, Info TEXT, Registered INTEGER NOT NULL DEFAULT 0, "
        "Used INTEGER NOT NULL DEFAULT 0)",
        "Secrets (Secret TEXT PRIMARY KEY, Device TEXT NOT NULL, Player TEXT)",
        "OwnSecrets (Device TEXT PRIMARY KEY, Secret TEXT NOT NULL)",
        "Vouches (Secret TEXT PRIMARY KEY, Player TEXT NOT NULL)",
        "Ties (Device TEXT, Player TEXT, PRIMARY KEY (Device, Player))",
        "Players (Id TEXT PRIMARY KEY, State TEXT NOT NULL, Info TEXT NOT NULL)",
        "SaveTimes (Player TEXT PRIMARY KEY, Time INTEGER NOT NULL)",
        "FriendRequests (Asker TEXT, Asked TEXT, Accepted INTEGER NOT NULL, PRIMARY KEY (Asker, Asked))",
        "PartnerAccepts (Asker TEXT, Asked TEXT, PRIMARY KEY (Asker, Asked))",
        // Who may not ask whom again before the time, in milliseconds.
        "Rejections (Asker TEXT, Asked TEXT, Until INTEGER NOT NULL, PRIMARY KEY (Asker, Asked))",
    });
    // For the look-ups that a request makes, and for finding what no game has used.
    _database.createIndexes({
        "SecretsByDevice ON Secrets (Device)",
        "SecretsByPlayer ON Secrets (Player)",
        "VouchesByPlayer ON Vouches (Player)",
        "TiesByPlayer ON Ties (Player)",
        "FriendRequestsByAsked ON FriendRequests (Asked)",
        "PartnerAcceptsByAsked ON PartnerAccepts (Asked)",
        "RejectionsByTime ON Rejections (Until)",
    });
    prepareDevices(_database);
    _database.transact([&](Tables& tables) {
        // Its word was for any secret of a device; such words are no longer believed.
        tables.run("DROP TABLE IF EXISTS Logins");
        // A database from before own secrets were told apart: each device's first is its own.
        if (!ownSecretsKnown) {
            tables.run(
                "INSERT INTO OwnSecrets SELECT Device, Secret FROM Secrets WHERE rowid IN (SELECT min(rowid) FROM "
                "Secrets GROUP BY Device)");
        }
    });
}

void GameServer::addRoutes(Router& http) {
    // Every action comes to one address, the stores and connections that carry a saved game among them.
    addPostRoute(
        http, "/([0-9a-f]{32})",
        [this](const Request& request, const std::string& body, Response& response) {
            if (auto answered = answer(request.matches[1], body)) {
                response.set_content(std::move(*answered), "application/json");
            } else {
                response.status = SERVICE_UNAVAILABLE;
            }
        },
        MAX_BODY_BYTES);
}

std::string GameServer::loginProof(const std::string& deviceId, const std::string& secret) {
    return platform::md5Hex(platform::concat("login ", deviceId, ' ', secret));
}

bool GameServer::provesDevice(Tables& tables, const std::string& deviceId, const std::string& proof) {
    return std::ranges::any_of(secretsFor(tables, deviceId), [&](const std::string& secret) {
        return platform::sameSecret(proof, loginProof(deviceId, secret));
    });
}

void GameServer::vouchFor(const std::string& socialId, const std::string& deviceId, const std::string& proof) {
    _database.transact([&](Tables& tables) {
        for (const std::string& secret : secretsFor(tables, deviceId)) {
            if (platform::sameSecret(proof, loginProof(deviceId, secret)))
                tables.run("REPLACE INTO Vouches VALUES (?, ?)", {secret, socialId});
        }
    });
}

// The secrets are read under the lock, and the body is hashed outside it, once for all of them.
std::optional<std::string> GameServer::signingSecret(const std::string& signature, const std::string& body,
                                                     const std::string& device, bool open) {
    std::vector<std::string> secrets;
    _database.transact([&](Tables& tables) { secrets = secretsFor(tables, device); });
    const platform::Md5Prefix hashed(body);
    const auto isSignedWith = [&](std::string_view key) {
        return platform::sameSecret(signature, hashed.hexWith(key));
    };
    if (const auto secret = std::ranges::find_if(secrets, isSignedWith); secret != secrets.end()) return *secret;
    if (open && isSignedWith(SKELVANE_REGISTRATION_KEY)) return std::nullopt;
    throw Refusal("the signature is wrong");
}

std::optional<std::string> GameServer::answer(const std::string& signature, const std::string& body) {
    Json reply = {{"action", ""}, {"status", "error"}};
    try {
        Json request = parseRequest(body);
        const std::string name = nameIn(request, "action");
        reply["action"] = name;
        const auto action = std::ranges::find(ACTIONS, name, &Action::name);
        if (action == std::end(ACTIONS)) throw Refusal("the action is unknown");
        const std::string device = nameIn(request, "deviceID");
        if (device.empty()) throw Refusal("the request names no device");
        const std::string player = nameIn(request, "playerID");
        const std::optional<std::string> secret = signingSecret(signature, body, device, action->open);

        // A game is read only for a request that is signed, and only with room for what reading it holds.
        std::optional<SentGame> game;
        if (action->bringsGame) {
            const std::size_t weight = readingWeight(request["data"]);
            // The body itself is held in the budget meanwhile.
            if (weight > _budget.capacity() - body.size()) throw Refusal("the game is too large to be read");
            const BudgetHold reading(_budget, weight);
            if (!reading) return std::nullopt;
            game = sentGame(request["data"]);
        }

        _database.transact([&](Tables& tables) {
            GameCall call{tables, _limits, device, request["data"], std::move(game)};
            if (secret) {
                // A registration since may have dropped it to make room.
                if (!signsFor(tables, *secret, device)) throw Refusal("the signature is wrong");
                // A registration whose answer was lost leaves a secret that never signs anything.
                tables.run(
                    "INSERT OR IGNORE INTO OwnSecrets SELECT Device, Secret FROM Secrets WHERE Secret = ? AND "
                    "Device = ?",
                    {*secret, device});
                noteDeviceUse(tables, device);
                if (actsAsPlayer(tables, *secret, device, player, _limits)) call.tiedPlayer = player;
                call.speaksForDevice = speaksForDevice(tables, *secret, device);
            }
            reply["data"] = action->run(call);
            reply["status"] = call.status;
        });
    } catch (const Refusal& refusal) {
        reply["data"] = refusal.what();
    }
    return reply.dump();
}

}  // namespace server
