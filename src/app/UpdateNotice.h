#pragma once

#include "app/Game.h"

namespace skv {

class UpdateManager;

// Tells of a newer version of the game, after the daily reward and with the timed offers held back meanwhile.
class UpdateNotice : public GameConcern {
public:
    using GameConcern::GameConcern;

    void onCheckForUpdates();
    bool newerVersionKnown() const;
    void showUpdateWindow();

private:
    void onUpdateLoaded();
    void openUpdateWindow();
    void onUpdateWindowClosed();

    Ref<UpdateManager> _updateManager;
};

}  // namespace skv
