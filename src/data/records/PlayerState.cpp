/*
 * Fills a new game from the device and the clock, and condenses a player into the record that
 * friends see.
 */
#include "data/records/PlayerState.h"

#include "context/DeviceInfo.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "utils/Calendar.h"

namespace skv {

PlayerState::PlayerState() {
    resetSummaryStats();
}

PlayerState::PlayerState(const platform::Platform& platform) : PlayerState() {
    // Read once, so that the tutorial date and the popup time start from the same moment.
    const Millis now = platform.clock->epochMillis();
    deviceId = DeviceInfo::getDeviceId(*platform.device);
    tutorialState = makeRef<TutorialState>(Calendar::dayBefore(*platform.clock, now));
    lastTimeNotificationPopup = now;
    _language = LanguageType::findClosest(platform.device->language);
}

Ref<FriendState> PlayerState::getFriendState() const {
    auto seen = makeRef<FriendState>();
    seen->collectTime = 0;
    // Without an avatar the new record keeps its default here.
    if (avatar) seen->avatar = avatar->animationName;
    seen->elevatorId = elevatorId;
    seen->floorsNum = count(floors);
    seen->nickname = nickname;
    seen->fbId = fbId;
    seen->fbNickname = fbNickname;
    seen->fbSurname = fbSurname;
    seen->deviceId = deviceId;
    return seen;
}

void PlayerState::resetSummaryStats() {
    // Replacing the whole map drops the old sums: each of the three currencies starts again with
    // four zeros.
    summaryStats = {{CurrencyType::GOLD, {}}, {CurrencyType::PREMIUM, {}}, {CurrencyType::SOCIAL, {}}};
}

}  // namespace skv
