#include "server/GameCall.h"

#include <nlohmann/json.hpp>

#include "server/RouteGroup.h"

namespace server {

namespace {

std::string asId(const Json& value) {
    if (!value.is_string()) throw Refusal("an id is no text");
    return value.get<std::string>();
}

}  // namespace

const std::string& GameCall::player() const {
    if (!tiedPlayer) throw Refusal("the device is not tied to this player");
    return *tiedPlayer;
}

void GameCall::needsDevice() const {
    if (!speaksForDevice) throw Refusal("the secret does not speak for this device");
}

std::string GameCall::id() const {
    return asId(data);
}

std::vector<std::string> GameCall::ids() const {
    if (!data.is_array()) throw Refusal("the data is no list of ids");
    std::vector<std::string> list;
    for (const Json& value : data) list.push_back(asId(value));
    return list;
}

std::string GameCall::record(const char* member) const {
    const auto found = data.find(member);
    if (found == data.end() || !found->is_string() || !isBase64(found->get_ref<const std::string&>())) {
        throw Refusal("a record is missing or is not Base64");
    }
    return found->get<std::string>();
}

}  // namespace server
