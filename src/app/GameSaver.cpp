#include "app/GameSaver.h"

#include "app/CurrencyFlow.h"
#include "app/Questions.h"
#include "assets/SoundManager.h"
#include "data/net/ContentUpdater.h"
#include "data/records/PlayerState.h"
#include "data/save/SaveManager.h"
#include "enums/SkelAchievements.h"
#include "meta/AchievementManager.h"
#include "meta/DailyRewardManager.h"
#include "meta/GiftCodeManager.h"
#include "meta/NotificationManager.h"
#include "platform/Loop.h"
#include "popups/system/ExitNotificationPopup.h"
#include "popups/system/SaveChoiceWindow.h"
#include "residents/KeeplingFactory.h"
#include "shelter/Level.h"
#include "social/FriendManager.h"
#include "ui/windows/WindowManager.h"

namespace skv {

void GameSaver::connect() {
    _game.level->addEventListener(SkelEvents::SAVE_GAME, this, &GameSaver::save);
    _context.friendManager().addEventListener(SkelEvents::SAVE_GAME, this, &GameSaver::save);
    _context.friendManager().addEventListener(SkelEvents::TRY_TO_LOAD_ONLINE, this, &GameSaver::onTryToLoadOnline);
}

void GameSaver::save() {
    // Until the scene is built, the record as it was loaded is the only whole one.
    if (!_game.topPanel) return;
    countPlayingTime();
    updateRecord();
    if (_context.tutorial) return;
    // Until the player has chosen between this game and the server's, the server keeps its copy.
    if (_choicePending) return saveHereOnly([&] { _context.saveManager().save(_context.playerState()); });
    _context.saveManager().save(_context.playerState());
}

void GameSaver::saveBeforeLeaving() {
    saveHereOnly([&] {
        platform::logErrorsOf([&] {
            _context.dispatch(IContext::PAY_OUT);
            _game.currencies->landAll();
        });
        save();
    });
}

void GameSaver::saveHereOnly(const std::function<void()>& saving) {
    SaveManager& saves = _context.saveManager();
    const bool wasOffline = saves.onlyOffline();
    saves.setOnlyOffline(true);
    platform::logErrorsOf(saving);
    saves.setOnlyOffline(wasOffline);
}

void GameSaver::countPlayingTime() {
    constexpr double MILLIS_PER_HOUR = 3'600'000;
    const platform::Millis now = _context.loop().now();
    const double hours = static_cast<double>(now - std::exchange(_lastSaveTime, now)) / MILLIS_PER_HOUR;
    _context.achievementManager().progressTiers(
        {SkelAchievements::ACHI22, SkelAchievements::ACHI23, SkelAchievements::ACHI24}, hours);
}

// What is not copied here, its owner writes into the record as it changes.
void GameSaver::updateRecord() {
    PlayerState& player = _context.playerState();
    _game.level->storeInto(player);
    player.specialityKeeplingCounter = _context.keeplingFactory().specialityKeeplingCounter();
    player.soundEnabled = _context.soundManager().getSaveSoundEnabled();
    player.musicEnabled = _context.soundManager().getSaveMusicEnabled();
    player.notificationsEnabled = _game.notificationManager->enabled();
    player.achievements = _context.achievementManager().achievementsStates();
    player.giftCodeUseTime = _game.giftCodeManager->getGiftCodeUseTime();
    player.residentialWindowCounter = _context.residentialWindowCounter;
    player.productionWindowCounter = _context.productionWindowCounter;
    player.rewardKeepling = _game.dailyRewardManager->keeplingState();
}

void GameSaver::onTryToLoadOnline() {
    SaveManager& saves = _context.saveManager();
    saves.loadOnline();
    if (saves.loadedPlayerState()) return onSaveLoaded();
    saves.addEventListenerOnce(SkelEvents::SAVE_LOADED, this, &GameSaver::onSaveLoaded);
}

void GameSaver::onSaveLoaded() {
    const PlayerState& theirs = *_context.saveManager().loadedPlayerState();
    if (theirs.save_timestamp == _context.playerState().save_timestamp) return;
    _choicePending = true;
    _game.questions->ask(SaveChoiceWindow::NAME, weakCall(this, &GameSaver::askWhichToKeep));
}

void GameSaver::askWhichToKeep() {
    const auto window = _context.windowManager().open<SaveChoiceWindow>();
    window->init(*_context.saveManager().loadedPlayerState());
    window->addEventListener(SkelEvents::EXIT_CONFIRMED, this, &GameSaver::downloadContent);
    window->addEventListener(SkelEvents::CANCEL, this, &GameSaver::keepThisGame);
}

// Only keeping this game ends the wait: once the server's is taken, nothing of this one goes to the server again.
void GameSaver::keepThisGame() {
    _choicePending = false;
    save();
}

// The server's save may come from a device with newer content, which the next start will need.
void GameSaver::downloadContent() {
    ContentUpdater& updater = _context.contentUpdater();
    updater.addEventListener(SkelEvents::CONTENT_UPDATED, this, &GameSaver::takeServerSave);
    updater.addEventListener(SkelEvents::CONTENT_ERROR, this, &GameSaver::takeServerSave);
    updater.checkForContent();
}

// The scene still shows the old game, so once the server's record is stored nothing more is written in this run.
void GameSaver::takeServerSave() {
    _context.contentUpdater().removeListenersOf(this);
    SaveManager& saves = _context.saveManager();
    saves.setOnlyOffline(true);
    saves.save(*saves.loadedPlayerState());
    saves.saveEnabled = false;
    _context.windowManager().open<ExitNotificationPopup>()->init(text::RestartNotice);
}

}  // namespace skv
