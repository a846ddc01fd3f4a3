#include "server/GameServer.h"

#include <nlohmann/json.hpp>

#include "platform/Digest.h"
#include "platform/Text.h"
#include "server/GameCall.h"

namespace server {

namespace {

constexpr int MAX_DEPTH = 8;
constexpr std::size_t MAX_NAME_SIZE = 128;

struct Action {
    std::string_view name;
    GameAction run;
    // Whether a device without a secret may ask for it, signing with the registration key.
    bool open = false;
    // Whether it may bring a saved game, which is read before the database is taken.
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
    const auto checkDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_DEPTH) throw Refusal("the request is nested too deeply");
        return true;
    };
    Json request = Json::parse(body, checkDepth, false);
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

GameServer::GameServer(Database& database, const Limits& limits) : _database(database), _limits(limits) {
    bool ownSecretsKnown = false;
    _database.transact([&](Tables& tables) {
        ownSecretsKnown = tables.text("SELECT name FROM sqlite_master WHERE name = 'OwnSecrets'").has_value();
    });
    _database.createTables({
        "Devices (Id TEXT PRIMARY KEY, Code TEXT NOT NULL UNIQUE, Info TEXT)",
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
            response.set_content(answer(request.matches[1], body), "application/json");
        },
        MAX_BODY_BYTES);
}

std::string GameServer::loginProof(const std::string& deviceId, const std::string& secret) {
    return platform::md5Hex(platform::concat("login ", deviceId, ' ', secret));
}

void GameServer::vouchFor(const std::string& socialId, const std::string& deviceId, const std::string& proof) {
    _database.transact([&](Tables& tables) {
        for (const std::string& secret : secretsFor(tables, deviceId)) {
            if (platform::sameSecret(proof, loginProof(deviceId, secret)))
                tables.run("REPLACE INTO Vouches VALUES (?, ?)", {secret, socialId});
        }
    });
}

std::string GameServer::answer(const std::string& signature, const std::string& body) {
    const auto isSignedWith = [&](const std::string& key) {
        return platform::sameSecret(signature, platform::md5Hex(body + key));
    };
    Json reply = {{"action", ""}, {"status", "error"}};
    try {
        Json request = parseRequest(body);
        const std::string name = nameIn(request, "action");
        reply["action"] = name;
        const auto action = std::ranges::find(ACTIONS, name, &Action::name);
        if (action == std::end(ACTIONS)) throw Refusal("the action is unknown");
        std::optional<SentGame> game;
        if (action->bringsGame) game = sentGame(request["data"]);

        _database.transact([&](Tables& tables) {
            GameCall call{tables, _limits, nameIn(request, "deviceID"), request["data"], std::move(game)};
            if (call.device.empty()) throw Refusal("the request names no device");
            const std::string player = nameIn(request, "playerID");
            const std::vector<std::string> secrets = secretsFor(tables, call.device);
            if (const auto secret = std::ranges::find_if(secrets, isSignedWith); secret != secrets.end()) {
                // A registration whose answer was lost leaves a secret that never signs anything.
                tables.run(
                    "INSERT OR IGNORE INTO OwnSecrets SELECT Device, Secret FROM Secrets WHERE Secret = ? AND "
                    "Device = ?",
                    {*secret, call.device});
                if (actsAsPlayer(tables, *secret, call.device, player, _limits)) call.tiedPlayer = player;
                call.speaksForDevice = speaksForDevice(tables, *secret, call.device);
            } else if (!action->open || !isSignedWith(SKELVANE_REGISTRATION_KEY)) {
                throw Refusal("the signature is wrong");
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
