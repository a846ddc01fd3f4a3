#include <nlohmann/json.hpp>

#include "platform/Digest.h"
#include "server/GameCall.h"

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

void keepInfo(GameCall& call) {
    call.tables.run("UPDATE Devices SET Info = ? WHERE Id = ?", {call.record("playerInfo"), call.device});
}

void keepGame(GameCall& call) {
    call.tables.run("REPLACE INTO Players VALUES (?, ?, ?)",
                    {call.player(), call.record("playerState"), call.record("playerInfo")});
}

}  // namespace

// A device that has lost its secret gets another. That one is tied to no player, so it opens nobody's saved game.
Json registerDevice(GameCall& call) {
    const std::string secret = platform::toHex(platform::secureRandomBytes(SECRET_BYTES));
    call.tables.run("INSERT OR IGNORE INTO Devices (Id, Code) VALUES (?, ?)",
                    {call.device, newFriendCode(call.tables)});
    call.tables.run("INSERT INTO Secrets (Secret, Device) VALUES (?, ?)", {secret, call.device});
    return {{"registered", secret}};
}

// A game that the player already has here stays, for the device to fetch and offer.
Json partnerConnect(GameCall& call) {
    keepInfo(call);
    if (savedGame(call)) {
        call.status = "conflict";
    } else {
        keepGame(call);
    }
    return "";
}

Json store(GameCall& call) {
    keepInfo(call);
    if (call.data.contains("playerState")) keepGame(call);
    return "";
}

Json get(GameCall& call) {
    if (const auto game = savedGame(call)) return *game;
    throw Refusal("the player has no saved game");
}

}  // namespace server::actions
