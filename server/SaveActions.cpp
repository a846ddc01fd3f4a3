#include <nlohmann/json.hpp>

#include "data/amf/Amf.h"
#include "platform/Digest.h"
#include "server/DeviceRows.h"
#include "server/GameCall.h"
#include "utils/Base64.h"

namespace server {
namespace {

// The classes that a saved game is made of. The game's records are not made here: they belong to one thread, and the
// game's own may run beside the server in one program.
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

// What the reader may weigh of a game for each byte of its Base64, every reference spelt out. The game's own saves of
// 10 to 400 floors weigh 15 to 25; a game that refers to one long string or one long member name over and over weighs
// hundreds, and is refused rather than copied out.
constexpr std::size_t WEIGHT_PER_BYTE = 32;
// What reading a game holds at most for each byte of its Base64. Counted allocation by allocation at its peak, the
// reader held 0.95 to 1.21 bytes for each byte that it weighed, over the game's own saves and over games of nothing but
// references, so twice the weight covers it.
constexpr std::size_t READ_BYTES_PER_BYTE = 2 * WEIGHT_PER_BYTE;

std::size_t base64Size(const Json& data) {
    if (!data.is_object()) return 0;
    const auto state = data.find("playerState");
    if (state == data.end() || !state->is_string()) return 0;
    return state->get_ref<const std::string&>().size();
}

// The time as the game reads it: a 32-bit number of seconds, missing for none.
std::int64_t saveTime(const skv::amf::Node& game) {
    const auto member = std::ranges::find_if(game.members, [](const auto& member) {
        return member.first == "save_timestamp" && !std::holds_alternative<std::monostate>(member.second);
    });
    if (member == game.members.end()) return 0;
    double seconds = 0;
    if (const auto* whole = std::get_if<std::int32_t>(&member->second)) {
        seconds = *whole;
    } else if (const auto* number = std::get_if<double>(&member->second)) {
        seconds = *number;
    } else {
        throw Refusal("the game's time is no number");
    }
    // Also false for NaN.
    if (!(seconds >= 0 && seconds <= std::numeric_limits<std::uint32_t>::max()))
        throw Refusal("the game's time is out of range");
    return static_cast<std::int64_t>(seconds);
}

}  // namespace

std::size_t readingWeight(const Json& data) {
    return base64Size(data) * READ_BYTES_PER_BYTE;
}

std::optional<SentGame> sentGame(const Json& data) {
    if (!data.is_object() || !data.contains("playerState")) return std::nullopt;
    SentGame game{recordIn(data, "playerState")};
    try {
        skv::amf::Nodes nodes;
        const skv::amf::Value read =
            skv::amf::read(skv::Base64::decode(game.state), nodes, SAVED_CLASSES, base64Size(data) * WEIGHT_PER_BYTE);
        const auto* root = std::get_if<const skv::amf::Node*>(&read);
        if (!root || (*root)->kind != skv::amf::Marker::OBJECT || (*root)->alias != "PlayerState")
            throw Refusal("the record is no saved game");
        game.savedAt = saveTime(**root);
    } catch (const skv::amf::Error& error) {
        throw Refusal(std::string("the game cannot be read: ") + error.what());
    }
    return game;
}

}  // namespace server

namespace server::actions {
namespace {

constexpr std::size_t SECRET_BYTES = 24;

std::string newFriendCode(Tables& tables) {
    std::string code;
    while (code.empty() || tables.text("SELECT Id FROM Devices WHERE Code = ?", {code})) {
        code = platform::secureRandomBytes(FRIEND_CODE_LENGTH);
        for (char& c : code) c = FRIEND_CODE_LETTERS[static_cast<unsigned char>(c) % FRIEND_CODE_LETTERS.size()];
    }
    return code;
}

std::optional<std::string> savedGame(GameCall& call) {
    return call.tables.text("SELECT State FROM Players WHERE Id = ?", {call.player()});
}

// Only a secret that speaks for the device may change what its friends see of it.
void keepInfo(GameCall& call) {
    const std::string info = call.info();
    if (call.speaksForDevice) call.tables.run("UPDATE Devices SET Info = ? WHERE Id = ?", {info, call.device});
}

// A store that is sent again later, by whoever kept it, must not take the player back to an older game.
void keepGame(GameCall& call) {
    const std::string& player = call.player();
    const SentGame& game = call.game();
    if (call.tables.text("SELECT Player FROM SaveTimes WHERE Player = ? AND Time > ?", {player, game.savedAt}))
        throw Refusal("a game saved later is stored");
    call.tables.run("REPLACE INTO Players VALUES (?, ?, ?)", {player, game.state, call.info()});
    call.tables.run("REPLACE INTO SaveTimes VALUES (?, ?)", {player, game.savedAt});
}

}  // namespace

// A device that has lost its secret gets another. That one is tied to no player, so it opens nobody's saved game, and
// does not speak for the device, unless it is the first to be used. Of the spare secrets, a device keeps the newest
// few.
Json registerDevice(GameCall& call) {
    if (isSocialId(call.device) || isFriendCode(call.device))
        throw Refusal("the device id has the form of a social id or a friend code");
    const std::string secret = platform::toHex(platform::secureRandomBytes(SECRET_BYTES));
    if (!call.tables.text("SELECT Id FROM Devices WHERE Id = ?", {call.device})) {
        if (call.tables.holds("Devices", "TRUE", {}, call.limits.devices) &&
            !dropLeastUsedDevice(call.tables, call.limits))
            throw Refusal("there is no room for another device");
        call.tables.run("INSERT INTO Devices (Id, Code, Registered, Used) VALUES (?1, ?2, ?3, ?3)",
                        {call.device, newFriendCode(call.tables), nowMillis()});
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
    if (call.sentGame) {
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
