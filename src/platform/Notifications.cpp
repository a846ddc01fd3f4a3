/*
 * Keeps a list of scheduled notifications and plays the part of a push service. Registration and
 * delivery go through the Loop, so handlers hear of them on a later turn and not inside the call.
 */
#include "platform/Notifications.h"

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Loop.h"

namespace platform {

// The body stays out of the log, since it may be a push message.
void LocalNotifications::schedule(LocalNotification notification) {
    logInfo("notification scheduled for", notification.fireTime, notification.title);
    std::erase_if(_scheduled, [&](const LocalNotification& other) { return other.key == notification.key; });
    _scheduled.push_back(std::move(notification));
}

bool Push::isSupported() const {
    return _device.operatingSystem != Device().operatingSystem;
}

void Push::registerForPush() {
    if (!isSupported()) return;
    _loop.post([this] {
        // The refusal is read when the task runs, not when it is posted, and it also ends an
        // earlier registration.
        _registered = !refusal;
        if (refusal) {
            permissionRefused.emit(*refusal);
        } else {
            permissionGiven.emit("local-device-token");
        }
    });
}

void Push::deliver(Parameters message) {
    _loop.post([this, message = std::move(message)] {
        // Posted tasks keep their order, so a message delivered right after registerForPush still
        // finds the application registered.
        if (_registered) received.emit(message);
    });
}

}  // namespace platform
