#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/Database.h"
#include "server/Limits.h"

namespace server::social {

using Json = nlohmann::json;

using Fields = std::multimap<std::string, std::string>;

// The first value of the field, or empty.
std::string fieldIn(const Fields& fields, const std::string& name);

// Answered with 413: a request that names more ids than any the game sends.
class TooManyIds : public std::runtime_error {
public:
    TooManyIds() : std::runtime_error("the request names too many ids") {}
};

// The password that a login offers, hashed under the name's salt before the database is taken, since hashing takes
// long on purpose.
struct OfferedPassword {
    std::string salt;
    std::string hash;
    // Too many logins were being hashed at once for this one to be, and it is refused.
    bool busy = false;
};

// One request to the social network, inside its transaction.
struct Call {
    Tables& tables;
    const Limits& limits;
    Fields fields;
    // What follows the action in the path.
    std::string subject;
    // The network's own address, ending in a slash.
    std::string root;
    // Whom the access token belongs to, or who has just logged in; else empty.
    std::string user;

    // None while the dialog has not been sent, or the name takes no password at the moment.
    std::optional<OfferedPassword> offered;

    std::string field(const std::string& name) const;
    // Each of these throws TooManyIds beyond the longest list the game sends.
    std::vector<std::string> all(const std::string& name) const;
    // The ids in a field that separates them by commas.
    std::vector<std::string> commaList(const std::string& name) const;
    // Null for an unknown id.
    Json person(const std::string& id) const;
};

// Each answers with a page until one of its buttons has been pressed to good effect.
Json loginDialog(Call& call);
// What the login dialog works out before the database is taken.
std::optional<OfferedPassword> offerPassword(Database& database, const Fields& fields);
Json requestDialog(Call& call);
Json feedDialog(Call& call);

// A PNG portrait of PORTRAIT_WIDTH x PORTRAIT_HEIGHT, always the same for one id.
inline constexpr int PORTRAIT_WIDTH = 128;
inline constexpr int PORTRAIT_HEIGHT = 160;
std::string portrait(const std::string& id);

}  // namespace server::social
