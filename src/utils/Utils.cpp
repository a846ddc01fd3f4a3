/*
 * Turns game values into short texts: amounts, times, names taken from animations and paths, and
 * encoded player records. The overloads that take an IContext only fetch the language from it and
 * pass it on. Amounts get their separator from a table before groupDigits inserts it, and times
 * get their unit and count from simpleTime before the language words them.
 */
#include "utils/Utils.h"

#include "context/IContext.h"
#include "data/records/PlayerState.h"
#include "data/records/RecordCodec.h"
#include "enums/LanguageType.h"
#include "lang/Language.h"

namespace skv::Utils {

namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;

std::string twoDigits(int number) {
    return concat(number < 10 ? "0" : "", number);
}

// Zero below one whole unit.
int roundedUnits(int seconds, int unit) {
    return seconds < unit ? 0 : roundNearest(static_cast<double>(seconds) / unit);
}

struct Grouping {
    std::string_view language;
    std::string_view separator;
    int shortestGrouped = 4;
};

// Spanish, Polish and European Portuguese leave a number of four digits whole.
constexpr Grouping GROUPINGS[] = {
    {LanguageType::EN_EN, ","}, {LanguageType::JA_JA, ","},    {LanguageType::KO_KO, ","},
    {LanguageType::ZH_ZH, ","}, {LanguageType::DE_DE, "."},    {LanguageType::IT_IT, "."},
    {LanguageType::PT_BR, "."}, {LanguageType::ES_ES, ".", 5}, {LanguageType::FR_FR, " "},
    {LanguageType::RU_RU, " "}, {LanguageType::PL_PL, " ", 5}, {LanguageType::PT_PT, " ", 5},
};

}  // namespace

std::string groupDigits(int amount, std::string_view separator, int shortestGrouped) {
    std::string text = concat(amount);
    const int firstDigit = amount < 0 ? 1 : 0;
    if (count(text) - firstDigit < shortestGrouped) return text;
    // Going from the right, an insertion does not shift the places still to come: 1234567 is split
    // at 4, then at 1. Stopping at firstDigit keeps a separator from following the minus sign of
    // -123456.
    for (int at = count(text) - 3; at > firstDigit; at -= 3) text.insert(at, separator);
    return text;
}

std::string formatAmount(int amount, std::string_view language) {
    const auto grouping = std::ranges::find(GROUPINGS, language, &Grouping::language);
    // A language missing from the table is written like its first entry, so the order of the table
    // matters there.
    const Grouping& chosen = grouping != std::end(GROUPINGS) ? *grouping : GROUPINGS[0];
    return groupDigits(amount, chosen.separator, chosen.shortestGrouped);
}

std::string formatAmount(int amount, const IContext& context) {
    return formatAmount(amount, context.languageName());
}

std::string getKeeplingName(std::string_view animationName) {
    std::vector<std::string> parts = platform::split(animationName, "_");
    // An expert's name has no colour in it, so its action comes one place sooner.
    const std::size_t action = parts.front() == "celebritie" ? 1 : 2;
    // A name needs its action and one part after it, or it is returned whole. Anything further is
    // cut off by the resize below.
    if (parts.size() < action + 2) return std::string(animationName);
    parts.erase(parts.begin() + action);
    parts.resize(action + 1);
    return platform::join(parts, "_");
}

std::string getBasename(std::string_view path) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, which takes the whole path.
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string formatTimeMinutes(int seconds) {
    seconds = std::max(seconds, 0);
    return twoDigits(seconds % HOUR / MINUTE) + ':' + twoDigits(seconds % MINUTE);
}

TimeFigure simpleTime(int seconds) {
    const int minutes = roundedUnits(seconds, MINUTE);
    // Minutes can round up to 60 before the hour is full: 3570 seconds are 59.5 minutes, which
    // become 60, while roundedUnits still gives 0 hours. The max makes that 1 hour.
    if (minutes >= HOUR / MINUTE) return {text::TimeHours, std::max(roundedUnits(seconds, HOUR), 1)};
    if (minutes > 0) return {text::TimeMinutes, minutes};
    return {text::TimeSeconds, std::max(seconds, 1)};
}

std::string formatTimeSimple(int seconds, Language& language) {
    const TimeFigure figure = simpleTime(seconds);
    return language.getText(figure.textId, figure.count);
}

std::string formatTimeSimple(int seconds, const IContext& context) {
    return formatTimeSimple(seconds, context.language());
}

std::string getEncodedPlayerState(const PlayerState& state) {
    return encodeRecord(state);
}

std::string getEncodedPlayerInfo(const PlayerState& state) {
    return encodeRecord(*state.getFriendState());
}

}  // namespace skv::Utils
