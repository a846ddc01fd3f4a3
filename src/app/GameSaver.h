#pragma once

#include "app/Game.h"
#include "platform/Clock.h"

namespace skv {

// The game's one way of saving, and the choice between this device's save and the server's.
class GameSaver : public GameConcern {
public:
    using GameConcern::GameConcern;

    void connect();
    // Brings the player's record up to date and, unless a tutorial runs, has it written here and online.
    void save();
    // Pays out whatever is still on its way to the player, and saves on this device only.
    void saveBeforeLeaving();
    void onTryToLoadOnline();

private:
    void countPlayingTime();
    void updateRecord();
    void onSaveLoaded();
    void downloadContent();
    void takeServerSave();

    platform::Millis _lastSaveTime = 0;
};

}  // namespace skv
