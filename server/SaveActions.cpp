#include <nlohmann/json.hpp>

#include "data/amf/Amf.h"
#include "platform/Digest.h"
#include "server/GameCall.h"
#include "utils/Base64.h"

namespace server::actions {

namespace {

constexpr std::size_t SECRET_BYTES = 24;

std::string newFriendCode(Tables& tables) {
    // Without the letters and digits that look alike.
    constexpr std::string_view ALPHABET = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    constexpr std::size_t LENGTH = 6;
    std::string code;
    while (code.empty() || tables.text("SELECT Id FROM Devices WHERE Code = ?", {code})) {
        code = platform::secureRandomBytes(LENGTH);
        for (char& c : code) c = ALPHABET[static_cast<unsigned char>(c) % ALPHABET.size()];
    }
    return code;
}

std::optional<std::string> savedGame(GameCall& call) {
    return call.tables.text("SELECT State FROM Players WHERE Id = ?", {call.player()});
}

// Only a secret that speaks for the device may change what its friends see of it.
void keepInfo(GameCall& call) {
    const std::string info = call.record("playerInfo");
    if (call.speaksForDevice) call.tables.run("UPDATE Devices SET Info = ? WHERE Id = ?", {info, call.device});
}

// The classes that a saved game is made of. The records themselves are not made here: they are the game thread's.
constexpr std::string_view SAVED_CLASSES[] = {
    "PlayerState",
    "KeeplingState",
    "CelebrityState",
    "WorkaholicState",
    "FloorState",
    "ProductionState",
    "TrainingState",
    "KeeplingQueueState",
    "Bonus",
    "VecKeeplingState",
    "FriendState",
    "CurrencyManager",
    "String",
    "TutorialState",
    "PromotionsState",
    "Date",
    "AchievementState",
    "TunnelState",
    "OwnedFriendState",
};

// When the game was saved, in seconds; none for a game that cannot be read, which is then kept without comparing.
std::optional<std::int64_t> savedAt(const std::string& state) {
    try {
        skv::amf::Nodes nodes;
        const skv::amf::Value game = skv::amf::read(skv::Base64::decode(state), nodes, SAVED_CLASSES);
        const auto* root = std::get_if<const skv::amf::Node*>(&game);
        if (!root || (*root)->alias != "PlayerState") return std::nullopt;
        for (const auto& [name, value] : (*root)->members) {
            if (name != "save_timestamp") continue;
            if (const auto* whole = std::get_if<std::int32_t>(&value)) return *whole;
            if (const auto* number = std::get_if<double>(&value)) return static_cast<std::int64_t>(*number);
        }
    } catch (const skv::amf::Error&) {
    }
    return std::nullopt;
}

// A store that is sent again later, by whoever kept it, must not take the player back to an older game.
void keepGame(GameCall& call) {
    const std::string& player = call.player();
    const std::string state = call.record("playerState");
    const std::optional<std::int64_t> time = savedAt(state);
    if (time && call.tables.text("SELECT Player FROM SaveTimes WHERE Player = ? AND Time > ?", {player, *time}))
        throw Refusal("a game saved later is stored");
    call.tables.run("REPLACE INTO Players VALUES (?, ?, ?)", {player, state, call.record("playerInfo")});
    if (time) call.tables.run("REPLACE INTO SaveTimes VALUES (?, ?)", {player, *time});
}

}  // namespace

// A device that has lost its secret gets another. That one is tied to no player, so it opens nobody's saved game, and
// does not speak for the device, unless it is the first to be used. Of the spare secrets, a device keeps the newest
// few.
Json registerDevice(GameCall& call) {
    const std::string secret = platform::toHex(platform::secureRandomBytes(SECRET_BYTES));
    if (!call.tables.text("SELECT Id FROM Devices WHERE Id = ?", {call.device})) {
        if (call.tables.holds("Devices", "TRUE", {}, call.limits.devices))
            throw Refusal("there is no room for another device");
        call.tables.run("INSERT INTO Devices (Id, Code) VALUES (?, ?)", {call.device, newFriendCode(call.tables)});
    }
    call.tables.run("INSERT INTO Secrets (Secret, Device) VALUES (?, ?)", {secret, call.device});
    const auto spares = call.tables.texts(
        "SELECT Secret FROM Secrets WHERE Device = ?1 AND Secret NOT IN (SELECT Secret FROM OwnSecrets) ORDER BY rowid "
        "DESC LIMIT -1 OFFSET ?2",
        {call.device, call.limits.perOwner});
    for (const std::string& old : spares) {
        call.tables.run("DELETE FROM Secrets WHERE Secret = ?", {old});
        call.tables.run("DELETE FROM Vouches WHERE Secret = ?", {old});
    }
    return {{"registered", secret}};
}

// A game that the player already has here stays, for the device to fetch and offer.
Json partnerConnect(GameCall& call) {
    const bool hasGame = savedGame(call).has_value();
    keepInfo(call);
    if (hasGame) {
        call.status = "conflict";
    } else {
        keepGame(call);
    }
    return "";
}

Json store(GameCall& call) {
    if (call.data.contains("playerState")) {
        keepGame(call);
    } else {
        call.needsDevice();
    }
    keepInfo(call);
    return "";
}

Json get(GameCall& call) {
    if (const auto game = savedGame(call)) return *game;
    throw Refusal("the player has no saved game");
}

}  // namespace server::actions
