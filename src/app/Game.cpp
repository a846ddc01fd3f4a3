/*
 * Creates the game controller's collaborators and then hands control to the start-up. Each one is
 * built from the Game and keeps a reference to it, so they find one another through its fields and
 * must not be used after it is gone.
 */
#include "app/Game.h"

#include "app/CurrencyFlow.h"
#include "app/DailyRewardFlow.h"
#include "app/ElevatorShop.h"
#include "app/GameSaver.h"
#include "app/LevelControls.h"
#include "app/Lifecycle.h"
#include "app/PanelRules.h"
#include "app/PurchaseFlow.h"
#include "app/Questions.h"
#include "app/SocialStart.h"
#include "app/StartUp.h"
#include "app/TunnelVisit.h"
#include "app/TutorialTriggers.h"
#include "app/UpdateNotice.h"
#include "app/WindowRouter.h"

namespace skv {

void Game::init() {
    startUp = makeRef<StartUp>(*this);
    lifecycle = makeRef<Lifecycle>(*this);
    saver = makeRef<GameSaver>(*this);
    updateNotice = makeRef<UpdateNotice>(*this);
    socialStart = makeRef<SocialStart>(*this);
    currencies = makeRef<CurrencyFlow>(*this);
    purchases = makeRef<PurchaseFlow>(*this);
    windows = makeRef<WindowRouter>(*this);
    panel = makeRef<PanelRules>(*this);
    dailyReward = makeRef<DailyRewardFlow>(*this);
    controls = makeRef<LevelControls>(*this);
    tutorials = makeRef<TutorialTriggers>(*this);
    tunnelVisit = makeRef<TunnelVisit>(*this);
    elevatorShop = makeRef<ElevatorShop>(*this);
    questions = makeRef<Questions>(*this);
    // Comes last, so that whatever the start-up reaches for among the collaborators above already
    // exists.
    startUp->begin();
}

}  // namespace skv
