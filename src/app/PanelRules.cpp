/*
 * Shows or hides the currency panel and switches its slot, on direct calls and on events from the
 * sources it listens to.
 */
#include "app/PanelRules.h"

#include "hud/TopPanel.h"
#include "ui/windows/WindowManager.h"

namespace skv {

void PanelRules::listenTo(EventDispatcher& source) {
    source.addEventListener(SkelEvents::SHOW_SOCIAL_TOP_PANEL, this, &PanelRules::showSocialCurrency);
    source.addEventListener(SkelEvents::SHOW_GOLD_TOP_PANEL, this, &PanelRules::showGoldTopPanel);
}

void PanelRules::show() {
    _game.topPanel->setVisible(true);
}

void PanelRules::hide() {
    _game.topPanel->setVisible(false);
}

void PanelRules::showSocialCurrency() {
    _game.topPanel->showSocialCurrency();
    show();
}

void PanelRules::showGoldTopPanel() {
    show();
    // While gold may not be shown, the panel still appears but its slot stays as it was.
    if (_context.allowShowGold) _game.topPanel->hideSocialCurrency();
}

void PanelRules::showTopPanelAfterWindow() {
    using namespace SkelWindows;
    // Works both ways: a single one of these windows being up hides the panel, even if it was
    // showing.
    _game.topPanel->setVisible(!_context.windowManager().areAnyOfWindowsUp({MENU_WINDOW, SETTINGS_WINDOW, ABOUT_WINDOW,
                                                                            KEEPLING_CENTRAL_WINDOW, GITF_CODE_WINDOW,
                                                                            MY_FRIENDS_WINDOW, ACHIEVEMENTS_WINDOW}));
}

}  // namespace skv
