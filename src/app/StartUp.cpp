/*
 * Brings the game from an empty context to a running shelter through a chain of callbacks. The
 * context's completion leads to the big images, those to the managers and the animations, and the
 * animations' callback fills a queue that the main loop works off. After a short settling time the
 * splash ends, by way of the intro if the basic tutorial is still to be done. Later stages use
 * what earlier ones have put into the shared game object, so their order matters. Most run through
 * one guard, which stops the rest once a stage has thrown.
 */
#include "app/StartUp.h"

#include "animation/Animations.h"
#include "app/CurrencyFlow.h"
#include "app/ElevatorShop.h"
#include "app/GameSaver.h"
#include "app/LevelControls.h"
#include "app/Lifecycle.h"
#include "app/PanelRules.h"
#include "app/PurchaseFlow.h"
#include "app/SocialStart.h"
#include "app/StartFailure.h"
#include "app/TunnelVisit.h"
#include "app/TutorialTriggers.h"
#include "app/UpdateNotice.h"
#include "app/WindowRouter.h"
#include "assets/IImageManager.h"
#include "assets/SoundManager.h"
#include "data/records/PlayerState.h"
#include "data/save/SaveManager.h"
#include "enums/DeviceType.h"
#include "enums/SkelAchievements.h"
#include "hud/GUI.h"
#include "hud/ToDoManager.h"
#include "hud/TopPanel.h"
#include "lang/Texts.h"
#include "meta/AchievementManager.h"
#include "meta/DailyRewardManager.h"
#include "meta/GiftCodeManager.h"
#include "meta/NotificationManager.h"
#include "platform/Host.h"
#include "platform/Platform.h"
#include "presentation/CheatManager.h"
#include "presentation/Cutscene.h"
#include "presentation/IntroManager.h"
#include "presentation/SplashManager.h"
#include "shelter/Level.h"
#include "shelter/production/InstantProduceFX.h"
#include "social/FriendManager.h"
#include "social/tunnel/Tunnel.h"
#include "tutorial/TutorialManager.h"
#include "ui/Layers.h"
#include "ui/windows/WarningPopup.h"
#include "ui/windows/WindowFactory.h"
#include "ui/windows/WindowManager.h"
#include "utils/Calendar.h"
#include "vantor/Vantor.h"
#include "vantor/render/VantorTexture.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace skv {
namespace {

// How long the level is ticked after the last building step before the splash is brought to its
// end.
constexpr double SETTLING_SECONDS = 1;
// The further wait before the loading bar is finished, for a player who has the basic tutorial
// behind him.
constexpr double SPLASH_SECONDS = 0.1;
constexpr double IPOD_SPLASH_SECONDS = 4;
// 21 December 2012, 00:00: having outlived the end of the world is an achievement.
constexpr std::int64_t DOOMSDAY = 1'356'048'000'000;

}  // namespace

// The splash manager has to be made here and not in a later stage, since onContextCreated already
// calls it.
void StartUp::begin() {
    _context.initContext();
    _context.addEventListenerOnce(Event::COMPLETE, this, &StartUp::stage<&StartUp::onContextCreated>);
    _game.lifecycle->followScreenSize();
    _game.splashManager = makeRef<SplashManager>(_context);
    _game.splashManager->init();
    _game.tutorialManager = makeRef<TutorialManager>(_context);
    _game.introManager = makeRef<IntroManager>(_context);
}

void StartUp::run(Step stage) {
    // Once a stage has failed, callbacks that are still to come do nothing, so none of them works
    // on a half-built scene. The host has been told by then, in runOrFail.
    if (!_failed && !runOrFail(*_context.platform().host, [&] { (this->*stage)(); })) _failed = true;
}

void StartUp::onContextCreated() {
    // Set before the big images are asked for below.
    VantorTexture::size = _context.deviceType() == DeviceType::IPOD ? 0.5 : 1;
    _context.engine().setProfiler(_context.setting(Config::ENV) == "dev");
    _game.splashManager->onContextCreated();
    _game.splashManager->engineReady();
    // The listener goes on before the loading starts, so the notice is caught even if it comes at
    // once.
    _context.imageManager().addEventListenerOnce(IImageManager::BIG_LOADED, this,
                                                 &StartUp::stage<&StartUp::onBigLoaded>);
    _context.imageManager().loadBigAssets();
}

void StartUp::onBigLoaded() {
    PlayerState& player = _context.playerState();
    _context.residentialWindowCounter = player.residentialWindowCounter;
    _context.productionWindowCounter = player.productionWindowCounter;
    _context.initStatsManager();
    _game.dailyRewardManager = makeRef<DailyRewardManager>(_context, player.rewardKeepling, player);
    _context.achievementManager().init(player.achievements);
    _game.windows->serve(_context.achievementManager());
    _game.currencies->openAccount();
    // While this is set, Questions holds its questions back and TutorialTriggers begins no other
    // lesson.
    _context.tutorial = !player.tutorialState->tutorialBasicCompleted;
    _game.notificationManager = makeRef<NotificationManager>(_context);
    _game.windows->serve(*_game.notificationManager);
    _game.giftCodeManager = makeRef<GiftCodeManager>(_context);
    _game.lifecycle->watchHost();
    _context.engine().setColor(0.439, 0.207, 0.007);
    initAfterLandingPage();
}

void StartUp::initAfterLandingPage() {
    _context.zentraIntegrationManager().report(ZentraStatisticsEvents::VER, _context.setting(Config::VERSION_NUMBER));
    _context.animations().init(weakCall(this, &StartUp::eventContinueInit));
    _context.soundManager().startMusic(SkelSounds::BACKGROUND_BUNKER);
    for (const char* soonNeeded : {"bg_elevator", "small_btn_blue", "icon_cash_shop"}) {
        _context.imageManager().getSprite(soonNeeded);
    }
    _game.todoManager = makeRef<ToDoManager>(_context);

    // On a first run the stored choices are left alone: the intro switches music and sound off and
    // on by itself.
    if (const PlayerState& player = _context.playerState(); player.tutorialState->tutorialBasicCompleted) {
        _context.soundManager().setMusicEnabled(player.musicEnabled);
        _context.soundManager().setSoundEnabled(player.soundEnabled);
        _game.notificationManager->setEnabled(player.notificationsEnabled);
    }
    InstantProduceFX::loadAssets(_context);
}

void StartUp::eventContinueInit() {
    // A repeated call must not build the scene twice. Steps still queued or an existing level show
    // that the building has begun.
    if (_game.level || !_initializationQueue.empty()) return;
    // Each step relies on those before it: initLevel needs the level, and the last step connects
    // and layers the level, the tunnel and the GUI.
    _initializationQueue = {&StartUp::createLevel, &StartUp::initLevel, &StartUp::createAndInitTunnel,
                            &StartUp::createAndInitGUI, &StartUp::finalInitializationSteps};
    _game.lifecycle->startMainLoop();
}

// Does one step per call. Calls one to five build the scene, and the sixth starts the settling
// delay and gives the level its first tick. If the second step fails, calls three to five still
// empty the queue but run nothing, and the sixth stops at the check for failure.
void StartUp::initManagement(double elapsedMillis) {
    if (!_initializationQueue.empty()) {
        const Step step = _initializationQueue.front();
        // Taken off before it runs, so a step that throws is not tried again.
        _initializationQueue.pop_front();
        return run(step);
    }
    if (_failed) return;
    // The exchange answers false only the first time, so the delay is started once, however many
    // frames the settling takes.
    if (!std::exchange(_finishing, true)) _context.engine().delay(SETTLING_SECONDS, this, &StartUp::continueLoading);
    _game.level->tick(elapsedMillis);
}

// The listeners go on here, a step before the level is initialised, so what it sends out during
// init already finds them.
void StartUp::createLevel() {
    _game.level = makeRef<Level>(_context);
    _game.level->setX(_context.offset());
    _game.level->addEventListenerOnce(SkelEvents::READY, this, &StartUp::onLevelReady);
    _game.currencies->listenTo(*_game.level);
    _game.purchases->connect();
    _game.tutorials->connect();
    _game.elevatorShop->connectLevel();
}

void StartUp::initLevel() {
    const PlayerState& player = _context.playerState();
    _game.level->init(_context.playerState(), *_game.todoManager);
    _game.tutorials->watchElevator();
    _game.level->setVisible(true);
    _game.giftCodeManager->init(_game.level->floors(), player.giftCodeUseTime);
    // Not before now, since a newer version holds back the level's offers.
    _game.updateNotice->onCheckForUpdates();
}

void StartUp::onLevelReady() {
    _context.setupLanguage();
}

void StartUp::createAndInitTunnel() {
    _game.tunnel = makeRef<Tunnel>(_context);
    // Parked hidden at the right edge, the same place to which TunnelVisit slides it back after a
    // visit.
    _game.tunnel->setX(_context.bounds().width);
    _game.tunnel->setVisible(false);
    _game.socialStart->reloadFriends();
    _game.windows->serve(*_game.tunnel);
}

void StartUp::createAndInitGUI() {
    _game.gui = makeRef<GUI>(_context, *_game.todoManager, _context.friendManager());
    _game.windows->serve(*_game.gui);
    _context.windowFactory().getGreyBackground(1, WindowType::NO_BUTTON);
}

void StartUp::finalInitializationSteps() {
    _game.topPanel = makeRef<TopPanel>(_context);
    // Needs the top panel made just above. The social currency is then hidden until TunnelVisit
    // has it shown in the tunnel.
    _game.currencies->showBalances();
    _game.topPanel->hideSocialCurrency();
    _game.cutscene = makeRef<Cutscene>(_context);
    // The next frame counts its time step from here: the level's first tick leaves out the building of the scene.
    _game.lifecycle->restartFrameClock();

    // These wait for the last step because they reach across the scene: TunnelVisit, for one,
    // listens to the level, the tunnel and the GUI.
    _game.windows->connect();
    _game.panel->listenTo(*_game.level);
    _game.currencies->connect();
    _game.saver->connect();
    _game.controls->connect();
    _game.tunnelVisit->connect();
    _game.elevatorShop->connectControls();
    _game.level->checkIfThereIsKeeplingInQueue();
    addLayers();

    _game.socialStart->logIn();
    _context.cheatManager().init(*_game.level, *_game.topPanel);
}

// The level and the tunnel are children of the game itself, while the GUI, the top panel and the
// cut-scene go into layers, which are attached to their parents first.
void StartUp::addLayers() {
    Layers& layers = _context.layers();
    _game.addChild(_game.tunnel);
    _game.addChild(_game.level);
    layers.attachLayers(LayerParent::GAME, _game);
    layers.attachLayers(LayerParent::GAME_COLUMN, _game);
    layers.attachLayers(LayerParent::TUNNEL, *_game.tunnel);
    layers.attachLayers(LayerParent::LEVEL, *_game.level);
    layers.addToLayer(_game.gui, LayerId::INTERFACE);
    layers.addToLayer(_game.topPanel, LayerId::INTERFACE);
    layers.addToLayer(_game.cutscene, LayerId::CUTSCENE);
}

// With the basic tutorial undone, the bar finishes at once and the intro follows. Otherwise it
// waits 0.1 seconds, or 4 on an IPOD, and goes on to loadCompleted.
void StartUp::continueLoading() {
    if (!_context.tutorialState().tutorialBasicCompleted) {
        return _game.splashManager->finishProgressBar(
            weakCall(this, &StartUp::run, &StartUp::onProgressCompletedTutorial));
    }
    const double wait = _context.deviceType() == DeviceType::IPOD ? IPOD_SPLASH_SECONDS : SPLASH_SECONDS;
    _context.engine().delay(wait, this, &StartUp::onProgressCompleted);
}

void StartUp::onProgressCompleted() {
    // Handed over by way of run, so an exception in loadCompleted is caught like one in a building
    // step.
    _game.splashManager->finishProgressBar(weakCall(this, &StartUp::run, &StartUp::loadCompleted));
}

void StartUp::onProgressCompletedTutorial() {
    // Passed twice when a damaged save was kept. The first time the flag is false, so it is set
    // and the notice opens; closing the notice calls this again, the flag is now true, and the
    // intro starts.
    if (_context.saveManager().keptDamagedSave() && !std::exchange(_toldOfDamagedSave, true)) {
        return tellOfDamagedSave();
    }
    // Ticking stays off until onIntroComplete, the sound until onIntroRemoved. Each has to be
    // given back there, or the game would stay frozen or mute.
    _context.engine().disableTick();
    _context.soundManager().setMusicEnabled(false);
    _context.soundManager().setSoundEnabled(false);
    _game.gui->menuBtn()->setTouchable(false);

    IntroManager& intro = *_game.introManager;
    // Loading completes as soon as the film is added, so the game already counts as started while
    // the intro plays. The listeners must be on before start.
    intro.addEventListenerOnce(IntroManager::ADDED, this, &StartUp::stage<&StartUp::loadCompleted>);
    intro.addEventListenerOnce(IntroManager::COMPLETE, this, &StartUp::stage<&StartUp::onIntroComplete>);
    intro.addEventListenerOnce(IntroManager::REMOVED, this, &StartUp::onIntroRemoved);
    intro.start();
}

// Before the film, over the new shelter, since the film would hide it.
void StartUp::tellOfDamagedSave() {
    // On this path loadCompleted calls it once more, so it has to bear a second call.
    _game.splashManager->removeSplashScreen();
    const auto notice = _context.windowManager().open<WarningPopup>();
    notice->init(text::DamagedSaveKeptAside);
    notice->addEventListenerOnce(SkelEvents::WINDOW_DISPOSED, this,
                                 &StartUp::stage<&StartUp::onProgressCompletedTutorial>);
}

void StartUp::onIntroComplete() {
    _context.engine().enableTick();
    // The first lesson works on the level, the GUI and the top panel, and starts only after
    // ticking is back on.
    _game.tutorialManager->startTutorialBasics(*_game.level, *_game.gui, *_game.topPanel);
    _game.gui->menuBtn()->setTouchable(true);
}

void StartUp::onIntroRemoved() {
    _context.soundManager().setMusicEnabled(true);
    _context.soundManager().setSoundEnabled(true);
    _game.tutorialManager->focusInputBox();
}

void StartUp::loadCompleted() {
    _game.splashManager->removeSplashScreen();
    // Set before the lifecycle is told, so whatever it sets off finds the loading finished.
    _inited = true;
    _game.lifecycle->onLoaded();
    _game.level->checkIfThereIsKeeplingInQueue();
    // Compares local time, so the day begins at the player's own midnight. The check is made at
    // each start.
    if (Calendar::localMillis(*_context.platform().clock, _context.now()) > DOOMSDAY) {
        _context.achievementManager().progressAchievement(SkelAchievements::ACHI34, 1, 1);
    }
    // Waits until now so that the level, the top panel and the currencies are there to take what
    // is credited.
    _game.purchases->finishPending();
    _context.gameStarted = true;
    logInfo("game started");
}

}  // namespace skv
