#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "server/Database.h"
#include "server/Limits.h"

namespace server::social {

using Json = nlohmann::json;

// One request to the social network, inside its transaction.
struct Call {
    Tables& tables;
    const Limits& limits;
    std::multimap<std::string, std::string> fields;
    // What follows the action in the path.
    std::string subject;
    // The network's own address, ending in a slash.
    std::string root;
    // Whom the access token belongs to, or who has just logged in; else empty.
    std::string user;

    std::string field(const std::string& name) const;
    std::vector<std::string> all(const std::string& name) const;
    // Null for an unknown id.
    Json person(const std::string& id) const;
};

// Each answers with a page until one of its buttons has been pressed to good effect.
Json loginDialog(Call& call);
Json requestDialog(Call& call);
Json feedDialog(Call& call);

// A PNG portrait of PORTRAIT_WIDTH x PORTRAIT_HEIGHT, always the same for one id.
inline constexpr int PORTRAIT_WIDTH = 128;
inline constexpr int PORTRAIT_HEIGHT = 160;
std::string portrait(const std::string& id);

}  // namespace server::social
