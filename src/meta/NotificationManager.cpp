/*
 * Schedules local notifications from the player's record, shows incoming pushes as local
 * notifications, and opens prompts by dispatching NewWindowEvent. The constructor asks content for
 * the notification rows and the parameters; until the rows arrive, remind and notify do nothing,
 * and the turn-on prompt is planned only once the parameters are there. Reminders, floors,
 * production and sales pass through notify, which looks up the texts, and then through schedule,
 * which pushes reach directly. The state behind a marketing or rating prompt is set before its
 * event goes out, so that a listener can read it at once.
 */
#include "meta/NotificationManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "context/DeviceInfo.h"
#include "data/content/Content.h"
#include "data/records/PlayerState.h"
#include "enums/DeviceType.h"
#include "events/WindowEvents.h"
#include "lang/Language.h"
#include "platform/Platform.h"
#include "utils/Calendar.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

using platform::LocalNotification;
using platform::Millis;

constexpr const char* FIRST_RATE = "FirstNotificationRate";
constexpr const char* SECOND_RATE = "SecondNotificationRate";
constexpr const char* THIRD_RATE = "ThirdNotificationRate";
constexpr const char* ASK_SECONDS = "TuronOnNotificationAskTime";
constexpr const char* ASK_SESSIONS = "TuronOnNotificationSession";
constexpr const char* MARKETING_PUBLISHER = "Marketing_Zentra";
constexpr const char* MARKETING_GAME = "Marketing_OV";

constexpr std::size_t LONGEST_PUSH = 256;

// JSON spells out control characters, so whatever was sent comes out as one plain line.
std::string plainText(const platform::Push::Parameters& message) {
    // With the replace handler, a message holding invalid UTF-8 still gives text; the library's
    // default would throw here.
    std::string text = nlohmann::json(message).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return platform::toUtf8(platform::toUtf16(text).substr(0, LONGEST_PUSH));
}

// The member pointer lets one walk serve both production and selling times. The result is 0 when
// no time is set, and the caller takes that as nothing to announce.
Millis latest(const PlayerState& player, Millis ProductionState::*finishTime) {
    Millis time = 0;
    for (const auto& floor : player.floors) {
        for (const auto& production : floor->productions) time = std::max(time, (*production).*finishTime);
    }
    return time;
}

}  // namespace

NotificationManager::NotificationManager(IContext& context) : _context(context), _ratePopupLockit(text::Cancel) {
    registerForPush();
    _context.content().getNotifications()->then(this, [this](const std::vector<NotificationRow>& rows) {
        for (const NotificationRow& row : rows)
            _infos[NotificationType{row.id}] = {row.nameId, row.textId, row.timeDay};
    });
    _context.content()
        .getParameters({FIRST_RATE, SECOND_RATE, THIRD_RATE, ASK_SECONDS, ASK_SESSIONS, MARKETING_PUBLISHER,
                        MARKETING_GAME, "Marketing_Studio"})
        ->then(this, [this](const ParameterValues& parameters) {
            _parameters = parameters;
            planTurnOnPrompt();
        });
    cancelAll();
}

void NotificationManager::registerForPush() {
    platform::Push& push = *_context.platform().push;
    DeviceInfo::log("push supported", push.isSupported());
    // The listeners are connected before registering, so a refusal or message that comes during
    // registration is not missed.
    _pushNotices = {
        push.permissionRefused.connect([](const std::string& error) { DeviceInfo::log("TOKEN", error); }),
        push.received.connect([this](const platform::Push::Parameters& message) { onPush(message); }),
    };
    push.registerForPush();
}

void NotificationManager::onPush(const platform::Push::Parameters& message) {
    schedule(_context.now(), plainText(message), "title");
}

void NotificationManager::planTurnOnPrompt() {
    PlayerState& player = _context.playerState();
    const std::int64_t lastAsked = player.lastTimeTurnedOnNotifcationPopup;
    // If the prompt was last planned in session 4 and the parameter is 3, sessions 5 and 6 are
    // passed over and session 7 is due.
    if (player.notificationsEnabled || lastAsked + cut(_parameters[ASK_SESSIONS]) > player.sessionCount) return;
    player.lastTimeTurnedOnNotifcationPopup = player.sessionCount;
    // The tween serves as a timer. The tutorial is checked when it ends, and the session noted
    // above counts even if the prompt is then held back.
    _context.engine().tween(this, _parameters[ASK_SECONDS]).onComplete(this, [this] {
        if (!_context.tutorial) dispatch<NewWindowEvent>(SkelWindows::TURNON_NOTIFICATIONS_POPUP);
    });
}

void NotificationManager::onFloorBuilt(int floorCount) {
    // The count must match exactly: a parameter of 10 is due at 10 floors and no longer at 11.
    const auto dueAt = [&](const char* parameter) { return floorCount == cut(_parameters[parameter]); };
    if (dueAt(MARKETING_PUBLISHER) || dueAt(MARKETING_GAME)) {
        // If both counts are the same, the publisher's page wins.
        _marketingPopupType = dueAt(MARKETING_PUBLISHER) ? MarketingType::Zentra : MarketingType::OV;
        dispatch<NewWindowEvent>(SkelWindows::MARKETING_POPUP);
    }

    if (_context.tutorial || _context.playerState().hasRatedTheGame) return;
    // The first two rating prompts offer to ask later, while the third is the last and gets a
    // plain cancel button.
    const bool willAskAgain = dueAt(FIRST_RATE) || dueAt(SECOND_RATE);
    if (!willAskAgain && !dueAt(THIRD_RATE)) return;
    _ratePopupLockit = willAskAgain ? text::RateLater : text::Cancel;
    dispatch<NewWindowEvent>(SkelWindows::RATE_POPUP);
}

void NotificationManager::cancelAll() {
    platform::LocalNotifications& service = *_context.platform().localNotifications;
    service.cancelAll();
    service.applicationBadgeNumber = 0;
}

void NotificationManager::reTriggerAllNotifications(bool canAffordNewFloor) {
    using Type = NotificationType;
    if (!_enabled) return;
    remind(Type::FIRST_REMINDER);
    remind(Type::SECOND_REMINDER);

    const PlayerState& player = _context.playerState();
    for (const auto& floor : player.floors) {
        if (floor->buildingState != BuildingState::IN_PROGRESS || !floor->buildingFinishTime) continue;
        notify(Type::FLOOR_IS_READY, *floor->buildingFinishTime, {_context.language().getText(floor->name)});
    }
    // One notification stands for all productions and fires when the last of them ends.
    if (const Millis produced = latest(player, &ProductionState::productionFinishTime)) {
        notify(Type::PRODUCTION_COMPLETED, produced);
    }
    if (const Millis sold = latest(player, &ProductionState::sellingFinishTime)) {
        notify(canAffordNewFloor ? Type::COLLECT_GOLD_AND_BUILD : Type::READY_TO_COLLECT, sold);
    }
}

// At the same time of day, even if the clocks change in between.
void NotificationManager::remind(NotificationType type) {
    if (!_infos.contains(type)) return;
    const platform::Clock& clock = *_context.platform().clock;
    const Millis now = _context.now();
    const Millis later = now + cut(_infos.at(type).delay) * Calendar::DAY;
    // If the offset is one hour now and two hours then, one hour is taken off, and the reminder
    // comes at the same reading of the local clock.
    notify(type, later + clock.utcOffsetMillis(now) - clock.utcOffsetMillis(later));
}

void NotificationManager::notify(NotificationType type, Millis fireTime, const std::vector<std::string>& values) {
    // Without this test, at() below would throw for a type that has no row.
    if (!_infos.contains(type)) return;
    Language& language = _context.language();
    const NotificationInfo& info = _infos.at(type);
    schedule(fireTime, language.getText(info.textId, values), language.getText(info.nameId));
}

void NotificationManager::schedule(Millis fireTime, std::string body, const std::string& title) {
    if (const auto carriageReturn = body.find('\r'); carriageReturn != std::string::npos) body.erase(carriageReturn, 1);
    const bool android = _context.deviceType() == DeviceType::ANDROID;
    // The fire time is part of the key, so notifications with one title but different times get
    // different keys. The badge is set to 1, not counted up.
    _context.platform().localNotifications->schedule({
        .key = concat(title, fireTime),
        .title = title,
        .body = std::move(body),
        .fireTime = fireTime,
        .badgeNumber = 1,
        .playSound = true,
        .icon = android ? LocalNotification::Icon::ALERT : LocalNotification::Icon::DEFAULT,
    });
}

}  // namespace skv
