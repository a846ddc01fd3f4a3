/*
 * Turns text that other players wrote into friend records fit to show, and derives picture names
 * from avatars. read() first rejects what it cannot accept, then repairs the rest in place, using
 * tidyName() for each name. portraitName() builds on lookName(), so both agree on any spelling.
 */
#include "social/FriendRecords.h"

#include "data/records/RecordCodec.h"

namespace skv::FriendRecords {
namespace {

constexpr std::size_t MAX_NAME_LENGTH = 24;
constexpr std::size_t MAX_ID_SIZE = 128;
constexpr int MAX_COUNT = 9999;

void replaceFirst(std::string& text, std::string_view old, std::string_view replacement) {
    if (const std::size_t at = text.find(old); at != std::string::npos) text.replace(at, old.size(), replacement);
}

}  // namespace

bool isBuiltIn(std::string_view id) {
    return std::ranges::count(BUILT_IN, id, &BuiltIn::deviceId) > 0;
}

Ref<FriendState> read(std::string_view encoded) {
    const auto record = decodeRecord<FriendState>(encoded, MAX_WEIGHT);
    if (!record) return nullptr;
    for (const std::string& id : {record->deviceId, record->fbId}) {
        if (id.size() > MAX_ID_SIZE || isBuiltIn(id)) return nullptr;
    }
    for (std::string* name : {&record->nickname, &record->fbNickname, &record->fbSurname, &record->friendCode}) {
        *name = tidyName(*name);
    }
    // Out-of-range numbers are pulled to the nearest limit, not rejected: 12000 becomes 9999 and
    // -5 becomes 0.
    for (int* number : {&record->floorsNum, &record->hiredFriendsNum, &record->elevatorId}) {
        *number = std::clamp(*number, 0, MAX_COUNT);
    }
    if (record->avatar.size() > MAX_ID_SIZE) record->avatar.clear();
    record->homeFloor = NO_FLOOR;
    record->collectTime = 0;
    record->fakeFriend = false;
    record->waitingOnTunnelFloor = false;
    return record;
}

std::string tidyName(std::string_view name) {
    // The cut comes before control characters are removed, so the result can be shorter than the
    // limit.
    std::u16string units = platform::toUtf16(name).substr(0, MAX_NAME_LENGTH);
    std::erase_if(units, [](char16_t code) { return code < u' '; });
    return platform::toUtf8(units);
}

std::string lookName(std::string avatar) {
    // The slash goes first, or "anims_" would not match: "anims/male_white_001_avatar.png" ends as
    // "male_white_001".
    replaceFirst(avatar, "/", "_");
    for (const std::string_view extra : {"_avatar", "anims_", ".png"}) replaceFirst(avatar, extra, "");
    return avatar;
}

std::string portraitName(const std::string& avatar) {
    return lookName(avatar) + "_avatar";
}

}  // namespace skv::FriendRecords
