#pragma once

#include <functional>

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
    void saveHereOnly(const std::function<void()>& saving);
    void onSaveLoaded();
    void askWhichToKeep();
    void keepThisGame();
    void downloadContent();
    void takeServerSave();

    platform::Millis _lastSaveTime = 0;
    // From a server's game that differs from this one until the player keeps this one.
    bool _choicePending = false;
};

}  // namespace skv
