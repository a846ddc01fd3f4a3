#pragma once

#include <map>
#include <string>
#include <vector>

#include "context/IContext.h"
#include "data/content/Rows.h"
#include "enums/NotificationType.h"
#include "meta/MarketingType.h"
#include "platform/Notifications.h"

namespace skv {

// Calls the player back with notifications, and asks for the rating, marketing and turn-on prompts with NEW_WINDOW.
class NotificationManager : public EventDispatcher {
public:
    explicit NotificationManager(IContext& context);

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    void cancelAll();
    // Goes by the floors of the player's record, so save first.
    void reTriggerAllNotifications(bool canAffordNewFloor);

    // Asks for the prompts that are due at this number of floors.
    void onFloorBuilt(int floorCount);
    // The text of the next rating prompt's cancel button.
    int ratePopupLockit() const { return _ratePopupLockit; }
    MarketingType marketingPopupType() const { return _marketingPopupType; }

private:
    struct NotificationInfo {
        int nameId = 0;
        int textId = 0;
        // In days.
        double delay = 0;
    };

    void registerForPush();
    void onPush(const platform::Push::Parameters& message);
    void planTurnOnPrompt();
    void remind(NotificationType type);
    void notify(NotificationType type, platform::Millis fireTime, const std::vector<std::string>& values = {});
    void schedule(platform::Millis fireTime, std::string body, const std::string& title);

    IContext& _context;
    std::map<NotificationType, NotificationInfo> _infos;
    ParameterValues _parameters;
    std::vector<platform::Connection> _pushNotices;
    bool _enabled = true;
    int _ratePopupLockit;
    MarketingType _marketingPopupType = MarketingType::Zentra;
};

}  // namespace skv
