#pragma once

#include "app/Game.h"

namespace skv {

// When the currency panel shows, and whether with gold or with supplies.
class PanelRules : public GameConcern {
public:
    using GameConcern::GameConcern;

    // Follows a source's wishes for the gold or the supplies slot.
    void listenTo(EventDispatcher& source);

    void show();
    void hide();
    void showSocialCurrency();
    void showGoldTopPanel();
    void showSlot(bool supplies) { supplies ? showSocialCurrency() : showGoldTopPanel(); }
    // Shows the panel, unless a window that needs the whole screen is still up.
    void showTopPanelAfterWindow();
};

}  // namespace skv
