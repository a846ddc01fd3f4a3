#pragma once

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
    void onConnectionError() { endBackup(_backups, false); }
    void endBackup(int backup, bool confirmed);
    void startAfresh();

    // Counts the backups, so that a late answer is not taken for a later one's.
    int _backups = 0;
    bool _backingUp = false;
    bool _backedUp = false;
};

}  // namespace skv
