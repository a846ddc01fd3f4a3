/*
 * Answers the three dialogs of the social network: logging in, inviting and posting. Each dialog
 * function gets the fields of one form inside a transaction and returns either a page to show or a
 * finished result, which is null after a cancel. Logging in takes two steps: offerPassword reads
 * the salt in a transaction of its own and hashes the password with none open, then loginDialog,
 * in a second one, has checkPassword compare the hash. Since the database may change between the
 * two, checkPassword looks at the lock and the salt again.
 */
#include <algorithm>
#include <chrono>
#include <unordered_set>

#include "platform/Digest.h"
#include "platform/Text.h"
#include "server/GameServer.h"
#include "server/LoginQueue.h"
#include "server/SocialCall.h"

namespace server::social {

namespace {

constexpr std::size_t SECRET_BYTES = 16;
constexpr std::size_t MAX_NAME_BYTES = 96;
constexpr std::int64_t FREE_PASSWORD_TRIES = 5;
constexpr std::int64_t KEPT_POSTS = 10'000;

Json control(std::string_view kind, std::string_view name, std::string_view label, std::string_view value = {}) {
    return {{"kind", kind}, {"name", name}, {"label", label}, {"value", value}};
}

// The caller's controls come first, then the two buttons. Whatever label the first button shows,
// it sends "ok", and this is the value that pressed and credentials look for.
Json page(const std::string& title, const std::string& text, Json controls, std::string_view button,
          std::string_view warning = {}) {
    controls.push_back(control("button", "button", button, "ok"));
    controls.push_back(control("button", "button", "Cancel", "cancel"));
    return {{"title", title}, {"text", text}, {"warning", warning}, {"controls", std::move(controls)}};
}

// Null parameters stand for a cancelled dialog.
Json finished(Json parameters) {
    return {{"finished", std::move(parameters)}};
}

bool pressed(const Call& call, std::string_view button) {
    return call.field("button") == button;
}

std::string newSecret() {
    return platform::toHex(platform::secureRandomBytes(SECRET_BYTES));
}

// Wall-clock time, because LockedUntil is kept in the database and must still mean the same after
// a restart, which a steady clock does not promise.
std::int64_t nowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// What checkPassword found: the account's id on success, else no user and a warning for the page.
// The warning is only a view, so it must be given string literals; a text built at run time would
// be gone before the page is made.
struct Verdict {
    std::optional<std::string> user;
    std::string_view warning;
};

// The oldest account that no game has used: one with a password, but no saved game, no secret tied or vouched for,
// no invitation or acceptance either way and no post. It goes with its logins. False when there is none.
bool dropUnusedAccount(Tables& tables) {
    // User is the id as text, the form in which Sessions, AppRequests and Posts keep it. Accounts
    // without a password are passed over, which spares the starter people as whom nobody has
    // logged in.
    const auto unused = tables.text(
        "SELECT a.User FROM (SELECT Id, CAST(Id AS TEXT) AS User FROM Accounts WHERE Hash NOT NULL) AS a WHERE NOT "
        "EXISTS (SELECT 1 FROM Players WHERE Players.Id = a.User) AND NOT EXISTS (SELECT 1 FROM Secrets WHERE "
        "Secrets.Player = a.User) AND NOT EXISTS (SELECT 1 FROM Vouches WHERE Vouches.Player = a.User) AND NOT EXISTS "
        "(SELECT 1 FROM Ties WHERE Ties.Player = a.User) AND NOT EXISTS (SELECT 1 FROM AppRequests WHERE Sender = "
        "a.User OR Recipient = a.User) AND NOT EXISTS (SELECT 1 FROM AnsweredRequests WHERE Sender = a.User OR "
        "Recipient = a.User) AND NOT EXISTS (SELECT 1 FROM PartnerAccepts WHERE Asker = a.User OR Asked = a.User) AND "
        "NOT EXISTS (SELECT 1 FROM Posts WHERE Posts.User = a.User) ORDER BY a.Id LIMIT 1");
    if (!unused) return false;
    tables.run("DELETE FROM Sessions WHERE User = ?", {*unused});
    tables.run("DELETE FROM LoginFailures WHERE Account = ?", {*unused});
    tables.run("DELETE FROM Accounts WHERE Id = ?", {*unused});
    return true;
}

std::optional<std::string> lockedOut(Tables& tables, const std::string& name, std::int64_t now) {
    return tables.text(
        "SELECT Name FROM Accounts WHERE Name = ? AND Id IN (SELECT Account FROM LoginFailures WHERE LockedUntil > ?)",
        {name, now});
}

// The first to log in under a name gives it its password. After a few wrong ones in a row, the name takes none for a
// while, not even the right one, so that guessing goes no faster than that.
Verdict checkPassword(Call& call, const std::string& name) {
    // Refused before the tables are touched, so a login turned away here makes no account.
    if (call.offered && call.offered->busy) return {{}, "Too many are logging in at the moment. Try again shortly."};
    Tables& tables = call.tables;
    // The Name column ignores the case of ASCII letters, so "otis flint" finds the account Otis
    // Flint instead of making a second one.
    if (!tables.text("SELECT Name FROM Accounts WHERE Name = ?", {name})) {
        if (tables.holds("Accounts", "TRUE", {}, call.limits.accounts) && !dropUnusedAccount(tables))
            return {{}, "There is no room for a new name."};
        tables.run("INSERT INTO Accounts (Name) VALUES (?)", {name});
    }
    const std::string id = *tables.text("SELECT CAST(Id AS TEXT) FROM Accounts WHERE Name = ?", {name});
    const std::int64_t now = nowMillis();
    if (lockedOut(tables, name, now))
        return {{}, "There have been too many wrong passwords for this name. Try again later."};

    // The password was hashed under another salt if the name was given its password meanwhile.
    const auto& offered = call.offered;
    const auto salt = tables.text("SELECT Salt FROM Accounts WHERE Id = ?", {id});
    // Nothing is offered here when offerPassword found the name locked but the lock has run out
    // since. In either case the next try reads the current salt and can be judged.
    if (!offered || (salt && *salt != offered->salt)) return {{}, "Please try again."};
    // Only a name that has no hash yet takes this one, so a known account keeps its password. For
    // a new account the comparison below then meets the hash just stored and succeeds.
    tables.run("UPDATE Accounts SET Salt = ?, Hash = ? WHERE Id = ? AND Hash IS NULL",
               {offered->salt, offered->hash, id});
    if (platform::sameSecret(offered->hash, *tables.text("SELECT Hash FROM Accounts WHERE Id = ?", {id}))) {
        tables.run("DELETE FROM LoginFailures WHERE Account = ?", {id});
        return {id, ""};
    }
    tables.run("INSERT INTO LoginFailures VALUES (?1, 1, 0) ON CONFLICT DO UPDATE SET Count = Count + 1", {id});
    // Failures one to four only count, the fifth locks. When the lock runs out the count stays, so
    // the sixth wrong password locks the name again at once; a right one deletes the row and
    // starts afresh. The setting is in seconds and LockedUntil in milliseconds, so 60 would become
    // 60,000.
    tables.run("UPDATE LoginFailures SET LockedUntil = ? WHERE Account = ? AND Count >= ?",
               {now + call.limits.loginLockSeconds * 1000, id, FREE_PASSWORD_TRIES});
    return {{}, "That is not the password for this name."};
}

// The name and password as the dialog takes them, if it has been sent with both.
std::optional<std::pair<std::string, std::string>> credentials(const Fields& fields) {
    const auto field = [&](const std::string& key) { return fieldIn(fields, key); };
    std::string name(platform::trim(field("name")));
    std::string password = field("password");
    if (field("button") != "ok" || name.empty() || password.empty() || name.size() > MAX_NAME_BYTES)
        return std::nullopt;
    return std::pair{std::move(name), std::move(password)};
}

// Those whom the game named, or else all who pass its filter, each once.
std::vector<std::string> candidates(const Call& call) {
    const std::string named = call.field("to");
    // When the game names nobody, a filter that is not empty leaves only accounts without a
    // password, and an empty one lets every account through.
    std::vector<std::string> ids =
        !named.empty() ? call.commaList("to")
                       : call.tables.texts("SELECT CAST(Id AS TEXT) FROM Accounts WHERE Hash IS NULL OR ? = ''",
                                           {call.field("filters")});
    const std::vector<std::string> listed = call.commaList("exclude_ids");
    std::unordered_set<std::string> excluded(listed.begin(), listed.end());
    excluded.insert(call.user);
    // A failed insert means that the id is excluded, is the user's own or came before, so one set
    // serves all three. For user 9 and the list "7,7,9", the first 7 stays if it is an account,
    // and the second 7 and the 9 go. Unknown ids go too, so requestDialog finds a name for each
    // one left.
    std::erase_if(ids, [&](const std::string& id) { return !excluded.insert(id).second || call.person(id).is_null(); });
    return ids;
}

}  // namespace

std::optional<OfferedPassword> offerPassword(Database& database, const Fields& fields) {
    const auto given = credentials(fields);
    if (!given) return std::nullopt;
    std::optional<std::string> salt;
    bool locked = false;
    bool proven = false;
    database.transact([&](Tables& tables) {
        salt = tables.text("SELECT Salt FROM Accounts WHERE Name = ?", {given->first});
        locked = lockedOut(tables, given->first, nowMillis()).has_value();
        proven = GameServer::provesDevice(tables, fieldIn(fields, "device"), fieldIn(fields, "proof"));
    });
    // While the name is locked no time is spent on hashing; checkPassword then gives the warning.
    if (locked) return std::nullopt;
    static LoginQueue hashing;
    // A name without a salt gets a fresh one, which checkPassword stores together with the hash if
    // the name still has no password by then.
    OfferedPassword offered{salt.value_or(newSecret())};
    // Names are told apart as the accounts' table does, without regard to case.
    if (const auto turn = hashing.take(platform::asciiLower(given->first), proven)) {
        offered.hash = platform::hashPassword(given->second, offered.salt);
    } else {
        offered.busy = true;
    }
    return offered;
}

Json loginDialog(Call& call) {
    if (pressed(call, "cancel")) return finished({});
    const std::string name(platform::trim(call.field("name")));
    const auto ask = [&](std::string_view warning) {
        return page("Log in",
                    "This is the social network of your local server. A new name makes a new account, so do not use a "
                    "password that you use elsewhere.",
                    Json::array({control("text", "name", "Name", name), control("password", "password", "Password")}),
                    "Log in", warning);
    };
    if (!pressed(call, "ok")) return ask("");
    if (name.empty() || call.field("password").empty()) return ask("Enter a name and a password.");
    if (name.size() > MAX_NAME_BYTES) return ask("That name is too long.");
    const Verdict verdict = checkPassword(call, name);
    if (!verdict.user) return ask(verdict.warning);

    // The token itself goes only into the answer. The table keeps its MD5, so addRoutes and logout
    // must hash a token the same way to find its row.
    const std::string token = newSecret();
    // Set for the code after the dialog too: addRoutes reads it to vouch for the device of whoever
    // has just logged in.
    call.user = *verdict.user;
    call.tables.run("INSERT INTO Sessions VALUES (?, ?)", {platform::md5Hex(token), call.user});
    // The oldest logins of someone who has logged in on many devices end.
    call.tables.run(
        "DELETE FROM Sessions WHERE User = ?1 AND rowid NOT IN (SELECT rowid FROM Sessions WHERE User = ?1 "
        "ORDER BY rowid DESC LIMIT ?2)",
        {call.user, call.limits.perOwner});
    Json login = call.person(call.user);
    login["access_token"] = token;
    return finished(login);
}

// A sender has one invitation waiting for each person at most. When someone has as many waiting as he may, the
// oldest makes room, so that nobody keeps the newest out.
Json requestDialog(Call& call) {
    if (pressed(call, "cancel")) return finished({});
    const std::vector<std::string> listed = call.all("recipient");
    const std::unordered_set<std::string> ticked(listed.begin(), listed.end());
    Json boxes = Json::array();
    Json result = Json::object();
    for (const std::string& id : candidates(call)) {
        if (pressed(call, "ok") && ticked.contains(id)) {
            // An invitation that already waits is not stored twice, but its recipient is still
            // reported as invited.
            if (!call.tables.text("SELECT Sender FROM AppRequests WHERE Sender = ? AND Recipient = ?",
                                  {call.user, id})) {
                if (call.tables.holds("AppRequests", "Recipient = ?1", id, call.limits.perRecipient)) {
                    call.tables.run(
                        "DELETE FROM AppRequests WHERE Id = (SELECT min(Id) FROM AppRequests WHERE Recipient = ?)",
                        {id});
                }
                call.tables.run("INSERT INTO AppRequests (Sender, Recipient) VALUES (?, ?)", {call.user, id});
            }
            // Built before the entry is added, so the size is the next free index: the first id
            // goes under "to[0]", the second under "to[1]".
            const std::string key = platform::concat("to[", result.size(), "]");
            result[key] = id;
        }
        boxes.push_back(
            control("checkbox", "recipient", *call.tables.text("SELECT Name FROM Accounts WHERE Id = ?", {id}), id));
        boxes.back()["ticked"] = !call.field("to").empty();
    }
    if (!result.empty()) {
        // A sender keeps only the newest of the invitations that wait.
        call.tables.run(
            "DELETE FROM AppRequests WHERE Sender = ?1 AND Id NOT IN (SELECT Id FROM AppRequests WHERE Sender = ?1 "
            "ORDER BY Id DESC LIMIT ?2)",
            {call.user, call.limits.perOwner});
        return finished(result);
    }
    const std::string_view warning = boxes.empty()         ? "There is nobody left to invite."
                                     : pressed(call, "ok") ? "Choose someone first."
                                                           : "";
    return page(call.field("title"), call.field("message"), boxes, "Send", warning);
}

// Until the button is pressed this only shows the text. The post is stored from the fields of the
// request that carries the button, so they must be sent again with it.
Json feedDialog(Call& call) {
    if (pressed(call, "cancel")) return finished({});
    if (!pressed(call, "ok")) {
        const std::string text = call.field("name") + "\n" + call.field("caption") + "\n" + call.field("description");
        return page("Share with your friends", text, Json::array(), "Post");
    }
    const std::int64_t id =
        call.tables.insertKeepingNewest("Posts", "User, Name, Caption, Description, Picture, Link",
                                        {call.user, call.field("name"), call.field("caption"),
                                         call.field("description"), call.field("picture"), call.field("link")},
                                        KEPT_POSTS, call.limits.keptBytes);
    return finished({{"post_id", std::to_string(id)}});
}

}  // namespace server::social
