#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Random.h"

namespace skv {
class IContext;
class Language;
class PlayerState;
}  // namespace skv

namespace skv::Utils {

template <class List>
std::optional<typename List::value_type> randomFromArray(const List& list, platform::Random& random) {
    if (list.empty()) return std::nullopt;
    return random.pick(list);
}

template <class List>
void shuffle(List& list, platform::Random& random) {
    for (int i = static_cast<int>(list.size()); i > 0; --i) std::swap(list[i - 1], list[random.below(i)]);
}

// The character that an animation belongs to: "female_red_wave_009" gives "female_red_009".
std::string getKeeplingName(std::string_view animationName);
// What follows the last slash.
std::string getBasename(std::string_view path);

// "mm:ss", without the hours.
std::string formatTimeMinutes(int seconds);
// The time rounded to its largest unit: hours, minutes or seconds.
std::string formatTimeSimple(int seconds, Language& language);
// What that text shows: the text of the unit and the count of it.
struct TimeFigure {
    int textId;
    int count;
    bool operator==(const TimeFigure&) const = default;
};
TimeFigure simpleTime(int seconds);
std::string formatTimeSimple(int seconds, const IContext& context);

// The amount with its digits in groups of three from the right, the separator put before each group: 1234567 gives
// "1 234 567". A number shorter than `shortestGrouped` digits is left whole.
std::string groupDigits(int amount, std::string_view separator = " ", int shortestGrouped = 4);
// Grouped as the language writes an amount: "1,234,567" in English, "1.234.567" in German, "1 234 567" in French.
std::string formatAmount(int amount, std::string_view language);
std::string formatAmount(int amount, const IContext& context);

// The saved game, and the view of it that friends get, as they are stored and sent.
std::string getEncodedPlayerState(const PlayerState& state);
std::string getEncodedPlayerInfo(const PlayerState& state);

}  // namespace skv::Utils
