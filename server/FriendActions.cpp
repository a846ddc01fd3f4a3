#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/Text.h"
#include "server/DeviceRows.h"
#include "server/GameCall.h"

namespace server::actions {

namespace {

std::optional<std::string> deviceOfCode(Tables& tables, const std::string& code) {
    return tables.text("SELECT Id FROM Devices WHERE Code = upper(trim(?))", {code});
}

// The device whose request the caller is answering.
std::string waitingAsker(GameCall& call) {
    call.needsDevice();
    const auto asker = call.tables.text(
        "SELECT Asker FROM FriendRequests WHERE Asker = ? AND Asked = ? AND NOT Accepted", {call.id(), call.device});
    if (!asker) throw Refusal("no such request is waiting");
    return *asker;
}

}  // namespace

// An id is a social id, a device id or a friend code, each looked up as its form says. One found by its code is
// answered under its device id. Each kind is looked up all at once, since a list may be long. The records' sizes are
// looked up first, and the answer takes the smallest of them that fit in its bound; the others are left out, as the
// records of unknown ids are.
Json friendInfo(GameCall& call) {
    const std::vector<std::string> ids = call.ids();
    Json socialIds = Json::array(), deviceIds = Json::array(), codes = Json::array();
    for (const std::string& id : ids) (isSocialId(id) ? socialIds : isFriendCode(id) ? codes : deviceIds).push_back(id);
    const auto found = [&](std::string_view query, const Json& list) {
        const auto pairs = call.tables.textPairs(query, {list.dump()});
        return std::map<std::string, std::string>(std::make_move_iterator(pairs.begin()),
                                                  std::make_move_iterator(pairs.end()));
    };
    const auto byCode =
        found("SELECT Code, Id FROM Devices WHERE Code IN (SELECT upper(trim(value)) FROM json_each(?))", codes);
    for (const auto& [code, device] : byCode) deviceIds.push_back(device);
    constexpr std::string_view PLAYER_SIZES =
        "SELECT Id, CAST(length(Info) AS TEXT) FROM Players WHERE Id IN (SELECT value FROM json_each(?))";
    constexpr std::string_view DEVICE_SIZES =
        "SELECT Id, CAST(length(Info) AS TEXT) FROM Devices WHERE Id IN (SELECT value FROM json_each(?))";
    const auto playerSizes = found(PLAYER_SIZES, socialIds);
    const auto deviceSizes = found(DEVICE_SIZES, deviceIds);

    // Each id that has a record, once, in the order asked.
    struct Entry {
        std::string key;
        bool player;
        std::int64_t bytes;
    };
    std::vector<Entry> entries;
    std::set<std::string> keys;
    for (const std::string& id : ids) {
        std::string key = id;
        if (isFriendCode(id)) {
            const auto device = byCode.find(platform::asciiUpper(platform::trim(id)));
            if (device == byCode.end()) continue;
            key = device->second;
        }
        const bool player = isSocialId(id);
        const auto& sizes = player ? playerSizes : deviceSizes;
        const auto size = sizes.find(key);
        if (size == sizes.end() || !keys.insert(key).second) continue;
        // With its quotes, colon and comma.
        entries.push_back({key, player, static_cast<std::int64_t>(key.size() + 4) + std::stoll(size->second)});
    }
    std::vector<const Entry*> smallestFirst;
    for (const Entry& entry : entries) smallestFirst.push_back(&entry);
    std::ranges::stable_sort(smallestFirst, std::less{}, &Entry::bytes);
    Json answeredPlayers = Json::array(), answeredDevices = Json::array();
    std::int64_t bytes = 0;
    for (const Entry* entry : smallestFirst) {
        if (bytes + entry->bytes > Limits::FRIEND_INFO_BYTES) break;
        bytes += entry->bytes;
        (entry->player ? answeredPlayers : answeredDevices).push_back(entry->key);
    }

    auto players = found("SELECT Id, Info FROM Players WHERE Id IN (SELECT value FROM json_each(?))", answeredPlayers);
    auto devices = found("SELECT Id, Info FROM Devices WHERE Id IN (SELECT value FROM json_each(?))", answeredDevices);
    Json answer = Json::object();
    for (const Entry& entry : entries) {
        auto& records = entry.player ? players : devices;
        if (const auto record = records.find(entry.key); record != records.end())
            answer[entry.key] = std::move(record->second);
    }
    return answer;
}

// A device asks a player once. When the player has as many requests waiting as he may, the oldest makes room, so
// that nobody keeps the newest out.
Json friendAdd(GameCall& call) {
    call.needsDevice();
    const auto asked = deviceOfCode(call.tables, call.id());
    if (!asked || asked == call.device) throw Refusal("no other player has this code");
    if (call.tables.text("SELECT Asker FROM FriendRequests WHERE Asker = ? AND Asked = ?", {call.device, *asked}))
        return "";
    if (call.tables.holds("FriendRequests", "Asker = ?1", call.device, call.limits.perOwner))
        throw Refusal("too many requests wait for an answer");
    if (call.tables.text("SELECT Asker FROM Rejections WHERE Asker = ? AND Asked = ? AND Until > ?",
                         {call.device, *asked, nowMillis()}))
        throw Refusal("that player has said no lately");
    if (call.tables.holds("FriendRequests", "Asked = ?1 AND NOT Accepted", *asked, call.limits.perRecipient)) {
        call.tables.run(
            "DELETE FROM FriendRequests WHERE rowid = (SELECT rowid FROM FriendRequests WHERE Asked = ? AND NOT "
            "Accepted ORDER BY rowid LIMIT 1)",
            {*asked});
    }
    call.tables.run("INSERT INTO FriendRequests VALUES (?, ?, FALSE)", {call.device, *asked});
    return "";
}

Json requests(GameCall& call) {
    call.needsDevice();
    const auto list = [&](std::string_view query) { return call.tables.texts(query, {call.device}); };
    return {
        {"code", list("SELECT Code FROM Devices WHERE Id = ?").at(0)},
        {"requests", list("SELECT Asker FROM FriendRequests WHERE Asked = ? AND NOT Accepted ORDER BY rowid")},
        {"pending", list("SELECT Asked FROM FriendRequests WHERE Asker = ? AND NOT Accepted ORDER BY rowid")},
        {"accepted", list("SELECT Asked FROM FriendRequests WHERE Asker = ? AND Accepted ORDER BY rowid")},
        {"partner", call.tables.texts("SELECT Asked FROM PartnerAccepts WHERE Asker = ? ORDER BY rowid",
                                      {call.tiedPlayer.value_or("")})},
    };
}

Json friendAccept(GameCall& call) {
    call.tables.run("UPDATE FriendRequests SET Accepted = TRUE WHERE Asker = ? AND Asked = ?",
                    {waitingAsker(call), call.device});
    return "";
}

// The asker may not ask again for a while. He keeps his newest few refusals.
Json friendReject(GameCall& call) {
    const std::string asker = waitingAsker(call);
    const std::int64_t now = nowMillis();
    call.tables.run("DELETE FROM FriendRequests WHERE Asker = ? AND Asked = ?", {asker, call.device});
    call.tables.run("DELETE FROM Rejections WHERE Until <= ?", {now});
    call.tables.run("REPLACE INTO Rejections VALUES (?, ?, ?)",
                    {asker, call.device, now + call.limits.askAgainSeconds * 1000});
    call.tables.run(
        "DELETE FROM Rejections WHERE Asker = ?1 AND rowid NOT IN (SELECT rowid FROM Rejections WHERE Asker = ?1 "
        "ORDER BY rowid DESC LIMIT ?2)",
        {asker, call.limits.perOwner});
    return "";
}

Json friendConfirm(GameCall& call) {
    call.needsDevice();
    for (const std::string& id : call.ids()) {
        call.tables.run("DELETE FROM FriendRequests WHERE Asker = ? AND Asked = ? AND Accepted", {call.device, id});
    }
    return "";
}

// The request itself travelled through the social network, which keeps what was sent to whom, answered or not.
// Accepting uses it up.
Json partnerAccept(GameCall& call) {
    const std::string& player = call.player();
    const std::string asker = call.id();
    const auto sent = [&](std::string_view table) {
        return call.tables.text(
            platform::concat("DELETE FROM ", table, " WHERE Sender = ? AND Recipient = ? RETURNING Sender"),
            {asker, player});
    };
    const bool waiting = sent("AppRequests").has_value();
    const bool answered = sent("AnsweredRequests").has_value();
    if (!waiting && !answered) throw Refusal("that player has sent no invitation");
    if (call.tables.holds("PartnerAccepts", "Asker = ?1", asker, call.limits.perOwner))
        throw Refusal("too many acceptances wait for that player");
    call.tables.run("INSERT OR IGNORE INTO PartnerAccepts VALUES (?, ?)", {asker, player});
    return "";
}

Json partnerConfirm(GameCall& call) {
    const std::string& player = call.player();
    for (const std::string& id : call.ids()) {
        call.tables.run("DELETE FROM PartnerAccepts WHERE Asker = ? AND Asked = ?", {player, id});
    }
    return "";
}

}  // namespace server::actions
