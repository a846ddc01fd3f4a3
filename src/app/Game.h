#pragma once

#include "app/Context.h"
#include "vantor/display/Sprite.h"

namespace skv {

class CurrencyFlow;
class Cutscene;
class DailyRewardFlow;
class DailyRewardManager;
class ElevatorShop;
class GUI;
class GameSaver;
class GiftCodeManager;
class IntroManager;
class Level;
class LevelControls;
class Lifecycle;
class NotificationManager;
class PanelRules;
class PurchaseFlow;
class Questions;
class SocialStart;
class SplashManager;
class StartUp;
class ToDoManager;
class TopPanel;
class Tunnel;
class TunnelVisit;
class TutorialManager;
class TutorialTriggers;
class UpdateNotice;
class WindowRouter;

// The game controller: the display parent of the scenes, and the owner of what the context does not own.
// Each of its concerns is a collaborator, and they reach one another through it. StartUp fills in the rest as it goes.
class Game : public Sprite {
public:
    explicit Game(Context& context) : context(context) {}

    // Starts the chain that loads the game, and returns at once.
    void init();

    Context& context;

    Ref<Level> level;
    Ref<Tunnel> tunnel;
    Ref<GUI> gui;
    Ref<TopPanel> topPanel;
    Ref<Cutscene> cutscene;

    Ref<SplashManager> splashManager;
    Ref<IntroManager> introManager;
    Ref<TutorialManager> tutorialManager;
    Ref<DailyRewardManager> dailyRewardManager;
    Ref<NotificationManager> notificationManager;
    Ref<GiftCodeManager> giftCodeManager;
    Ref<ToDoManager> todoManager;

    Ref<StartUp> startUp;
    Ref<Lifecycle> lifecycle;
    Ref<GameSaver> saver;
    Ref<UpdateNotice> updateNotice;
    Ref<SocialStart> socialStart;
    Ref<CurrencyFlow> currencies;
    Ref<PurchaseFlow> purchases;
    Ref<WindowRouter> windows;
    Ref<PanelRules> panel;
    Ref<DailyRewardFlow> dailyReward;
    Ref<LevelControls> controls;
    Ref<TutorialTriggers> tutorials;
    Ref<TunnelVisit> tunnelVisit;
    Ref<ElevatorShop> elevatorShop;
    Ref<Questions> questions;
};

// The base of the game controller's collaborators.
class GameConcern : public RefCounted {
public:
    explicit GameConcern(Game& game) : _game(game), _context(game.context) {}

protected:
    Game& _game;
    Context& _context;
};

}  // namespace skv
