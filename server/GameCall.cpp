/*
 * Gives an action the parts of its request as checked values, and throws Refusal where one is
 * missing or malformed. GameServer::answer fills the GameCall and runs the action inside a
 * transaction; a Refusal thrown here ends both, and its text becomes the data of the error reply.
 * The two tests of an id's form only answer yes or no.
 */
#include "server/GameCall.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "server/RouteGroup.h"

namespace server {

namespace {

std::string asId(const Json& value) {
    if (!value.is_string()) throw Refusal("an id is no text");
    return value.get<std::string>();
}

}  // namespace

bool isSocialId(std::string_view id) {
    return !id.empty() && std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; });
}

// As the look-up by code takes it: SQL's trim, which takes off spaces, and its upper case.
bool isFriendCode(std::string_view id) {
    // Blank or empty text gives npos, which min turns into the size, since substr throws on a
    // start beyond the end.
    const std::size_t start = std::min(id.find_first_not_of(' '), id.size());
    // For " ab2cde " the start is 1 and the last letter at 6, so 6 characters stay. For blanks
    // alone the count wraps round, but nothing is left to take.
    id = id.substr(start, id.find_last_not_of(' ') + 1 - start);
    const auto isLetter = [](char c) {
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        return FRIEND_CODE_LETTERS.find(upper) != std::string_view::npos;
    };
    return id.size() == FRIEND_CODE_LENGTH && std::ranges::all_of(id, isLetter);
}

std::string recordIn(const Json& data, const char* member) {
    const auto found = data.find(member);
    // The type is tested first, as get_ref throws an error of its own on anything but a string.
    if (found == data.end() || !found->is_string() || !isBase64(found->get_ref<const std::string&>())) {
        throw Refusal("a record is missing or is not Base64");
    }
    return found->get<std::string>();
}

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
    if (std::cmp_greater(data.size(), Limits::IDS_PER_REQUEST)) throw Refusal("the list of ids is too long");
    std::vector<std::string> list;
    for (const Json& value : data) list.push_back(asId(value));
    return list;
}

std::string GameCall::record(const char* member) const {
    return recordIn(data, member);
}

std::string GameCall::info() const {
    std::string info = record("playerInfo");
    // Counts the Base64 text, not the bytes it decodes to.
    if (std::cmp_greater(info.size(), Limits::INFO_BYTES)) throw Refusal("the player's record is too large");
    return info;
}

const SentGame& GameCall::game() const {
    if (!sentGame) throw Refusal("a record is missing or is not Base64");
    return *sentGame;
}

}  // namespace server
