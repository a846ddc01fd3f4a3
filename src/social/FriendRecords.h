#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/records/FriendState.h"
#include "lang/Texts.h"

// Where friends' records come from: the built-in ones, and those that other players wrote.
namespace skv::FriendRecords {

struct BuiltIn {
    std::string_view deviceId;
    std::string_view look;
    // The surname is the next text.
    int nameId;
};

// The last joins with the friends tutorial.
inline constexpr std::array<BuiltIn, 3> BUILT_IN = {{
    {"fakeDevice001", "male_white_001", text::FirstFriendName},
    {"fakeDevice002", "female_red_013", text::SecondFriendName},
    {"fakeDevice003", "male_black_007", text::FirstFriendSurname},
}};

// What another player's record may weigh in memory once every reference in it is spelt out. The game's own, with
// the longest names and ids, weighs a few kilobytes; a short record that names one long text over and over would
// otherwise cost megabytes, and time, each time the friends are looked up.
inline constexpr std::size_t MAX_WEIGHT = 64 << 10;

bool isBuiltIn(std::string_view id);

// The record in another player's text, with its names and numbers made bearable and the values that only this shelter
// may set put back. Empty when the text is no friend's record, weighs more than MAX_WEIGHT, or poses as a built-in
// friend.
Ref<FriendState> read(std::string_view encoded);

// One short line.
std::string tidyName(std::string_view name);

// The name of the look and of its portrait, for any spelling of `FriendState::avatar`.
std::string lookName(std::string avatar);
std::string portraitName(const std::string& avatar);

}  // namespace skv::FriendRecords
