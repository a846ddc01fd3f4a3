#include "utils/Utils.h"

#include "context/IContext.h"
#include "data/records/PlayerState.h"
#include "data/records/RecordCodec.h"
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

}  // namespace

std::string getKeeplingName(std::string_view animationName) {
    std::vector<std::string> parts = platform::split(animationName, "_");
    // An expert's name has no colour in it, so its action comes one place sooner.
    const std::size_t action = parts.front() == "celebritie" ? 1 : 2;
    if (parts.size() < action + 2) return std::string(animationName);
    parts.erase(parts.begin() + action);
    parts.resize(action + 1);
    return platform::join(parts, "_");
}

std::string getBasename(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string formatTimeMinutes(int seconds) {
    seconds = std::max(seconds, 0);
    return twoDigits(seconds % HOUR / MINUTE) + ':' + twoDigits(seconds % MINUTE);
}

TimeFigure simpleTime(int seconds) {
    const int minutes = roundedUnits(seconds, MINUTE);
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
