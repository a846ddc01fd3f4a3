#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Signal.h"

namespace platform {

class Loop;
struct Device;

struct LocalNotification {
    enum class Icon { DEFAULT, ALERT };

    std::string key;
    std::string title;
    std::string body;
    Millis fireTime = 0;
    int badgeNumber = 0;
    bool playSound = false;
    Icon icon = Icon::DEFAULT;
};

// Stands in for a phone's local notifications: it keeps and logs the schedule, and shows nothing.
class LocalNotifications {
public:
    // Takes the place of a notification with the same key.
    void schedule(LocalNotification notification);
    void cancelAll() { _scheduled.clear(); }
    const std::vector<LocalNotification>& scheduled() const { return _scheduled; }

    int applicationBadgeNumber = 0;

private:
    std::vector<LocalNotification> _scheduled;
};

// Stands in for a phone's push service. The desktop has none.
class Push {
public:
    using Parameters = std::map<std::string, std::string>;

    Push(Loop& loop, const Device& device) : _loop(loop), _device(device) {}

    bool isSupported() const;
    // Answers on a later turn, or never where push is not supported.
    void registerForPush();
    // Hands a message to a registered application, on a later turn.
    void deliver(Parameters message);

    // When set, registration fails with this message.
    std::optional<std::string> refusal;

    // With the device token.
    Signal<const std::string&> permissionGiven;
    // With the error message.
    Signal<const std::string&> permissionRefused;
    Signal<const Parameters&> received;

private:
    Loop& _loop;
    const Device& _device;
    bool _registered = false;
};

}  // namespace platform
