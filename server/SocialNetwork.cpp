/*
 * Holds the network's tables and turns its addresses into calls of small functions. Each entry of
 * ACTIONS gets a POST route, whose handler decodes the form, runs the entry's prepare step if it
 * has one, then opens a transaction in which it finds the user by the access token, runs the
 * action and writes the answer as JSON. A null answer from an action becomes a 404, while an
 * action that needs a login is not run without one and gives a 401. The methods of Call defined
 * here serve the dialogs as well.
 */
#include "server/SocialNetwork.h"

#include <unordered_set>

#include "platform/Digest.h"
#include "platform/Text.h"
#include "server/GameServer.h"
#include "server/SocialCall.h"

namespace server {

namespace social {

std::string fieldIn(const Fields& fields, const std::string& name) {
    const auto found = fields.find(name);
    return found == fields.end() ? "" : found->second;
}

std::string Call::field(const std::string& name) const {
    return fieldIn(fields, name);
}

std::vector<std::string> Call::all(const std::string& name) const {
    const auto [begin, end] = fields.equal_range(name);
    if (std::distance(begin, end) > Limits::IDS_PER_REQUEST) throw TooManyIds();
    std::vector<std::string> values;
    for (auto entry = begin; entry != end; ++entry) values.push_back(entry->second);
    return values;
}

std::vector<std::string> Call::commaList(const std::string& name) const {
    const std::string list = field(name);
    // A list has one comma fewer than ids: with a limit of 3, "1,2,3" has two commas and passes,
    // while a third comma is refused. Counting first avoids splitting a list that is too long.
    if (std::ranges::count(list, ',') >= Limits::IDS_PER_REQUEST) throw TooManyIds();
    return platform::split(list, ",");
}

// Found by its row first, and then only if the id is written as the account's own.
Json Call::person(const std::string& id) const {
    // SQLite turns the text into a number for the first comparison, so "0100001" would find the
    // row of 100001; the second compares it as text and turns it away.
    const auto name = tables.text("SELECT Name FROM Accounts WHERE Id = ?1 AND CAST(Id AS TEXT) = ?1", {id});
    if (!name) return {};
    // "Hattie Burrow" is split at the first blank into Hattie and Burrow. A name without a blank
    // is all first name, since substr up to npos takes the whole.
    const std::size_t blank = name->find(' ');
    return {{"uid", id},
            {"first_name", name->substr(0, blank)},
            {"last_name", blank == std::string::npos ? "" : name->substr(blank + 1)}};
}

namespace {

constexpr int UNAUTHORIZED = 401;
constexpr int NOT_FOUND = 404;
constexpr int PAYLOAD_TOO_LARGE = 413;

Json me(Call& call) {
    return call.person(call.user);
}

Json logout(Call& call) {
    call.tables.run("DELETE FROM Sessions WHERE Token = ?", {platform::md5Hex(call.field("access_token"))});
    return Json::object();
}

Json people(Call& call) {
    // The lists "friends", "requests" and "named" come into being with their first entry, so an
    // empty one is absent from the answer rather than an empty array.
    Json answer = {{"me", me(call)}};
    const std::vector<std::string> listed = call.all("except");
    const std::unordered_set<std::string> except(listed.begin(), listed.end());
    for (const std::string& id : call.tables.texts("SELECT CAST(Id AS TEXT) FROM Accounts WHERE Hash NOT NULL")) {
        if (id != call.user && !except.contains(id)) answer["friends"].push_back(call.person(id));
    }
    for (const std::string& id :
         call.tables.texts("SELECT CAST(Id AS TEXT) FROM AppRequests WHERE Recipient = ? ORDER BY Id", {call.user})) {
        // The sender still has an account, since dropUnusedAccount spares those with an invitation
        // waiting.
        Json row = call.person(*call.tables.text("SELECT Sender FROM AppRequests WHERE Id = ?", {id}));
        row["request_id"] = id;
        answer["requests"].push_back(row);
    }
    for (const std::string& id : call.all("name")) {
        if (const Json row = call.person(id); !row.is_null()) answer["named"].push_back(row);
    }
    return answer;
}

Json crop(Call& call) {
    if (call.person(call.subject).is_null()) return {};
    // Taken as shares of the height, top and bottom lie at 0.1 x 160 = 16 and 0.9 x 160 = 144,
    // which leaves a square of 128 by 128.
    return {{"uri", call.root + "picture/" + call.subject + ".png"},
            {"width", PORTRAIT_WIDTH},
            {"height", PORTRAIT_HEIGHT},
            {"left", 0},
            {"right", 1},
            {"top", 0.1},
            {"bottom", 0.9}};
}

// The game server may hear of the acceptance only after the deletion, so the pair is remembered for a while.
Json deleteRequest(Call& call) {
    // Matches only an invitation to the user himself. For someone else's, or one already deleted,
    // nothing changes and the answer is the same empty object.
    const auto sender = call.tables.text("DELETE FROM AppRequests WHERE Id = ? AND Recipient = ? RETURNING Sender",
                                         {call.subject, call.user});
    if (sender) {
        // REPLACE takes out an old row for the pair and adds a new one, so a repeated acceptance
        // counts as the newest when the oldest are cut below.
        call.tables.run("REPLACE INTO AnsweredRequests VALUES (?, ?)", {*sender, call.user});
        call.tables.run(
            "DELETE FROM AnsweredRequests WHERE Recipient = ?1 AND rowid NOT IN (SELECT rowid FROM "
            "AnsweredRequests WHERE Recipient = ?1 ORDER BY rowid DESC LIMIT ?2)",
            {call.user, call.limits.perOwner});
    }
    return Json::object();
}

// A request that names more ids than any the game sends changes nothing and is answered with 413.
PostHandler refusingLongLists(PostHandler handler) {
    return [handler = std::move(handler)](const Request& request, const std::string& form, Response& response) {
        try {
            handler(request, form, response);
        } catch (const TooManyIds& refusal) {
            response.status = PAYLOAD_TOO_LARGE;
            response.set_content(Json{{"error", refusal.what()}}.dump(), "application/json");
        }
    };
}

struct Action {
    std::string_view path;
    Json (*run)(Call&);
    // Whether it can be had without a login.
    bool open = false;
    // What it works out before the database is taken.
    std::optional<OfferedPassword> (*prepare)(Database&, const Fields&) = nullptr;
    // The fields that its form may have.
    std::size_t fields = FORM_FIELDS;
};

// The game's look-up of its friends names each of them in a field of its own, twice at most.
constexpr std::size_t LIST_FIELDS = 2 * Limits::IDS_PER_REQUEST + FORM_FIELDS;

// The handlers made in addRoutes keep references to these entries, so the table must last as long
// as they do, which its static storage ensures.
constexpr Action ACTIONS[] = {
    {"me", me},
    {"logout", logout, true},
    {"people", people, false, nullptr, LIST_FIELDS},
    {"crop/([0-9]+)", crop, true},
    {"delete/([0-9]+)", deleteRequest},
    {"dialog/login", loginDialog, true, offerPassword},
    {"dialog/apprequests", requestDialog},
    {"dialog/feed", feedDialog},
};

}  // namespace
}  // namespace social

SocialNetwork::SocialNetwork(Database& database, GameServer& game, const Limits& limits,
                             std::function<std::string()> address)
    : _database(database), _game(game), _limits(limits), _address(std::move(address)) {
    _database.createTables({
        // An account without a password is someone who does not play yet.
        "Accounts (Id INTEGER PRIMARY KEY, Name TEXT NOT NULL UNIQUE COLLATE NOCASE, Salt TEXT, Hash TEXT)",
        "Sessions (Token TEXT PRIMARY KEY, User TEXT NOT NULL)",
        "AppRequests (Id INTEGER PRIMARY KEY AUTOINCREMENT, Sender TEXT NOT NULL, Recipient TEXT NOT NULL)",
        "AnsweredRequests (Sender TEXT, Recipient TEXT, PRIMARY KEY (Sender, Recipient))",
        "Posts (User TEXT NOT NULL, Name TEXT, Caption TEXT, Description TEXT, Picture TEXT, Link TEXT)",
        "LoginFailures (Account INTEGER PRIMARY KEY, Count INTEGER NOT NULL, LockedUntil INTEGER NOT NULL)",
    });
    _database.createIndexes({
        "AppRequestsBySender ON AppRequests (Sender)",
        "AppRequestsByRecipient ON AppRequests (Recipient)",
        "AnsweredRequestsByRecipient ON AnsweredRequests (Recipient)",
        "PostsByUser ON Posts (User)",
    });
    _database.countBytes("Posts", {"User", "Name", "Caption", "Description", "Picture", "Link"});
    // Runs at every start: a starter whose id or name is already there is left as he is, with any
    // password he was given. On an empty table the next new name gets the id 100007.
    _database.transact([](Tables& tables) {
        tables.run(
            "INSERT OR IGNORE INTO Accounts (Id, Name) VALUES (100001, 'Hattie Burrow'), (100002, 'Otis Flint'), "
            "(100003, 'Nell Marsh'), (100004, 'Ravi Stone'), (100005, 'June Hollow'), (100006, 'Bruno Clay')");
    });
}

void SocialNetwork::addRoutes(Router& http) {
    using namespace social;
    // No account is looked up, so any number has a portrait.
    http.get(R"(/social/picture/([0-9]+)\.png)", [](const Request& request, Response& response) {
        response.set_content(portrait(request.matches[1]), "image/png");
    });

    for (const Action& action : ACTIONS) {
        const auto serve = [this, &action](const Request& request, const std::string& form, Response& response) {
            std::string user;
            const Params fields = decodeForm(form, action.fields);
            // Done outside the transaction below, because offerPassword opens one of its own and
            // then hashes for a long time.
            const auto offered = action.prepare ? action.prepare(_database, fields) : std::nullopt;
            _database.transact([&](Tables& tables) {
                Call call{tables, _limits, fields, request.matches[1], _address() + "social/"};
                call.offered = offered;
                const std::string token = platform::md5Hex(call.field("access_token"));
                call.user = tables.text("SELECT User FROM Sessions WHERE Token = ?", {token}).value_or("");
                const bool allowed = action.open || !call.user.empty();
                const Json answer = allowed ? action.run(call) : Json();
                if (answer.is_null()) response.status = allowed ? NOT_FOUND : UNAUTHORIZED;
                // Names and posts may hold bytes that are not valid UTF-8. By default dump would
                // throw on them, so they are replaced.
                response.set_content(answer.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
                // Copied out because the call ends with the transaction. After a successful login
                // dialog this is the person who has just logged in, even if the request carried no
                // token.
                user = call.user;
            });
            const auto device = fields.find("device");
            const auto proof = fields.find("proof");
            if (!user.empty() && device != fields.end() && proof != fields.end())
                _game.vouchFor(user, device->second, proof->second);
        };
        addPostRoute(http, "/social/" + std::string(action.path), refusingLongLists(serve));
    }
}

std::vector<std::string> SocialNetwork::posts() {
    std::vector<std::string> names;
    _database.transact([&](Tables& tables) { names = tables.texts("SELECT Name FROM Posts ORDER BY rowid"); });
    return names;
}

}  // namespace server
