/*
 * Asks for a newer version once the basic tutorial is done, and when the answer arrives puts up
 * the update window, after the daily reward if one is due. The timed offers are held from then
 * until the update window closes. openUpdateWindow uses the manager that onCheckForUpdates makes,
 * so the check has to come first.
 */
#include "app/UpdateNotice.h"

#include "app/Questions.h"
#include "data/net/UpdateManager.h"
#include "data/records/TutorialState.h"
#include "meta/DailyRewardManager.h"
#include "popups/system/UpdateWindow.h"
#include "shop/PromotionManager.h"
#include "ui/windows/WindowManager.h"

namespace skv {

void UpdateNotice::onCheckForUpdates() {
    if (!_context.tutorialState().tutorialBasicCompleted) return;
    _updateManager = makeRef<UpdateManager>(_context, _context.prompts());
    _updateManager->checkForUpdates(_context.isAndroidDevice() ? "android" : "ios",
                                    _context.setting(Config::VERSION_NUMBER), _context.languageName(),
                                    [notify = weakCall(this, &UpdateNotice::onUpdateLoaded)](auto&&...) { notify(); });
}

// False before the first check, when there is no manager yet; after it, both the version and its
// features must be there.
bool UpdateNotice::newerVersionKnown() const {
    return _updateManager && _updateManager->newVersion() && _updateManager->newFeatures();
}

void UpdateNotice::onUpdateLoaded() {
    if (!_game.dailyRewardManager->checkDailyReward()) return showUpdateWindow();
    _context.windowManager().addEventListenerOnce(SkelEvents::DAILY_REWARD_INFO_WINDOW_DISPOSED, this,
                                                  &UpdateNotice::showUpdateWindow);
    // Held from here on, so that no offer comes between the reward window and the update window.
    _context.promotionManager().holdShowingPromotions();
}

void UpdateNotice::showUpdateWindow() {
    _context.promotionManager().holdShowingPromotions();
    _game.questions->ask(UpdateWindow::NAME, weakCall(this, &UpdateNotice::openUpdateWindow));
}

// Cleared away, the window has been closed as far as the manager knows, and the offers were let go.
void UpdateNotice::openUpdateWindow() {
    _context.promotionManager().holdShowingPromotions();
    _updateManager->addEventListenerOnce(SkelEvents::UPDATE_WINDOW_CLOSED, this, &UpdateNotice::onUpdateWindowClosed);
    _updateManager->showUpdateWindow();
}

void UpdateNotice::onUpdateWindowClosed() {
    _context.promotionManager().resumeShowingPromotions();
}

}  // namespace skv
