#include <nlohmann/json.hpp>

#include "platform/Text.h"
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

// An id is a social id, a device id or a friend code. One found by its code is answered under its device id.
Json friendInfo(GameCall& call) {
    Json found = Json::object();
    for (const std::string& id : call.ids()) {
        const std::string key = deviceOfCode(call.tables, id).value_or(id);
        const auto info = call.tables.text(
            "SELECT Info FROM Players WHERE Id = ?1 UNION ALL SELECT Info FROM Devices WHERE Id = ?1", {key});
        if (info) found[key] = *info;
    }
    return found;
}

Json friendAdd(GameCall& call) {
    call.needsDevice();
    const auto asked = deviceOfCode(call.tables, call.id());
    if (!asked || asked == call.device) throw Refusal("no other player has this code");
    if (call.tables.holds("FriendRequests", "Asker = ?1", call.device, call.limits.perOwner))
        throw Refusal("too many requests wait for an answer");
    call.tables.run("INSERT OR IGNORE INTO FriendRequests VALUES (?, ?, FALSE)", {call.device, *asked});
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

Json friendReject(GameCall& call) {
    call.tables.run("DELETE FROM FriendRequests WHERE Asker = ? AND Asked = ?", {waitingAsker(call), call.device});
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
