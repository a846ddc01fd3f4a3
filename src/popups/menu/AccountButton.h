#pragma once

#include <optional>

#include "hud/PartnerButton.h"

namespace skv {

class HttpDataEvent;

// The social-network button of the menu and the settings. A login makes its window send TRY_TO_LOAD_ONLINE.
// A logout starts a new game on this device, but only if the server has confirmed that it holds the present one.
class AccountButton final : public PartnerButton {
public:
    AccountButton(IContext& context, EventDispatcher& window);

    void destroy() override;

private:
    void logOut() override;
    void onReply(HttpDataEvent& reply);
    void onConfirmed();
    void onConnectionError();
    void endBackup(int copy);
    void startAfresh();

    // The number of the copy that the logout waits for.
    std::optional<int> _awaitedCopy;
    bool _backedUp = false;
};

}  // namespace skv
