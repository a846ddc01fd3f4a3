/*
 * Lays out a grid of buttons from a table and keeps each button beside the window name it stands
 * for, so that one handler serves them all by sending that name in an event. Labels are kept
 * beside their text ids in the same way, to be translated again when the language changes. The
 * publisher's overlay is switched along with the window's visibility and given up on closing.
 * Listeners on the context and the friend manager are taken off in destroy.
 */
#include "popups/menu/MenuWindow.h"

#include "enums/GameMode.h"
#include "events/NewRequestsEvent.h"
#include "events/WindowEvents.h"
#include "hud/NotificationBadge.h"
#include "popups/menu/AccountButton.h"
#include "popups/menu/FullPage.h"
#include "presentation/CheatManager.h"
#include "social/FriendManager.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace skv {
namespace {

struct Entry {
    std::string_view art;
    std::string_view icon;
    int labelId;
    WindowName window;
};

// The table's order is the order on the screen, row by row. The friends entry has to stay first,
// because addGrid pins the badge for new requests to the first button's place.
constexpr Entry GRID[] = {
    {"btn_my_friends", "icon_my_friends", text::MenuFriends, SkelWindows::MY_FRIENDS_WINDOW},
    {"btn_achievements", "icon_achievements", text::MenuAchievements, SkelWindows::ACHIEVEMENTS_WINDOW},
    {"btn_avatar", "icon_avatar", text::MenuAvatar, SkelWindows::AVATAR_WINDOW},
    {"btn_elevators", "icon_elevators", text::MenuElevators, SkelWindows::BUY_ELEVATOR_WINDOW},
    {"btn_cash_shop", "icon_cash_shop", text::MenuShop, SkelWindows::CASH_SHOP_WINDOW},
    {"btn_settings", "icon_settings", text::MenuSettings, SkelWindows::SETTINGS_WINDOW},
    {"btn_about", "icon_about", text::MenuAbout, SkelWindows::ABOUT_WINDOW},
    {"btn_orvalis", "icon_keeplings_central", text::MenuResidentCentre, SkelWindows::KEEPLING_CENTRAL_WINDOW},
    {"btn_gift_code", "icon_gift_code", text::MenuGiftCode, SkelWindows::GITF_CODE_WINDOW},
};

constexpr int COLUMNS = 3;
constexpr Point FIRST_BUTTON{48, 115};
constexpr Point PITCH{190, 220};
constexpr double GRID_FILL = 110;
// Counted from a button's corner.
constexpr Box LABEL{-14, 146, 186, 60};
constexpr Point BADGE{122, -14};

}  // namespace

MenuWindow::MenuWindow(IContext& context) : Window(context, BlendeType::FULL_NOT_ON_IPOD) {
    addBackground(Skin::GREY, FullPage::HEIGHT);
    _labels.emplace_back(onPaper(addTitle(text::MenuTitle, FontStyle::WINDOW_TITLE_BIG)), text::MenuTitle);
    addGrid();
    _accountButton = addNew<AccountButton>(FullPage::ACCOUNT_BUTTON, *this);
    addCloseButton();
    // This button joins the same list as the grid's, so onButton and buttonFor treat it alike.
    if (context.cheatManager().enabled()) {
        addRequestButton(addButton("settings_button_green", "cheats", {26, 20}, 103), SkelWindows::CHEAT_WINDOW);
    }
    setOffset(FullPage::X, FullPage::y(context));

    context.zentraIntegrationManager().setShowMoreGames(true);
    // The listeners come last, since their handlers use the badge, the labels and the account
    // button without checking that they exist.
    context.addEventListener(SkelEvents::LANGUAGE_CHANGED, this, &MenuWindow::onLanguageChanged);
    context.friendManager().addEventListener(SkelEvents::SET_NEW_REQUESTS, this, &MenuWindow::onNewRequests);
}

void MenuWindow::addGrid() {
    for (int place = 0; const Entry& entry : GRID) {
        // Worked out before the next line moves place on. Place 5, the settings, gets row 1 and
        // column 2, so its button stands at (48 + 2 * 190, 115 + 220) = (428, 335).
        const int row = place / COLUMNS;
        const Point at = FIRST_BUTTON + Point{PITCH.x * (place++ % COLUMNS), PITCH.y * row};
        SkelButton* button = addButton(entry.art, "", at, GRID_FILL);
        button->addIcon(entry.icon);
        addRequestButton(button, entry.window);
        const Box box{at.x + LABEL.x, at.y + LABEL.y, LABEL.width, LABEL.height};
        _labels.emplace_back(
            onPaper(addLabel(entry.labelId, FontStyle::WINDOW_TITLE_SMALL, box, HAlign::CENTER, VAlign::TOP)),
            entry.labelId);
    }
    // Added after the grid, so it lies over the first button and must let taps through. It starts
    // from the manager's present count, as the listener hears only of later changes.
    _badge = addNew<NotificationBadge>(FIRST_BUTTON + BADGE);
    _badge->setTouchable(false);
    _badge->show(_context.friendManager().newRequestsCount);
}

void MenuWindow::addRequestButton(SkelButton* button, WindowName window) {
    _requestButtons.emplace_back(button->onTap(this, &MenuWindow::onButton), window);
}

SkelButton* MenuWindow::buttonFor(WindowName window) const {
    for (const auto& [button, requested] : _requestButtons) {
        if (requested == window) return button;
    }
    return nullptr;
}

void MenuWindow::onButton(Event& event) {
    const SkelButton* tapped = as<SkelButton>(event.currentTarget);
    for (const auto& [button, window] : _requestButtons) {
        if (button != tapped) continue;
        // In the tutorial or in another game mode the tap asks for no window.
        if (!_context.tutorial && _context.gameMode == GameMode::STANDARD_MODE) dispatch<NewWindowEvent>(window);
        if (window == SkelWindows::GITF_CODE_WINDOW) _context.zentraIntegrationManager().setShowMoreGames(false);
    }
}

void MenuWindow::onNewRequests(NewRequestsEvent& event) {
    _badge->show(event.count);
}

void MenuWindow::onLanguageChanged() {
    _accountButton->refresh();
    for (const auto& [label, textId] : _labels) label->setText(translate(textId));
}

void MenuWindow::setVisible(bool visible) {
    Window::setVisible(visible);
    // A menu that is sliding out must not hold the sounds again.
    if (destroyed() || !touchable()) return;
    ZentraIntegrationManager& publisher = _context.zentraIntegrationManager();
    // Hiding is always passed on. Showing is passed on only while the overlay is off, so a
    // repeated setVisible(true) does not ask for it twice.
    if (!visible || !publisher.moreGames()) publisher.setShowMoreGames(visible);
}

void MenuWindow::closeWindow() {
    // The constructor asked for the overlay, so it is given up here before the base closes the
    // window.
    _context.zentraIntegrationManager().setShowMoreGames(false);
    Window::closeWindow();
}

void MenuWindow::destroy() {
    // Both senders exist apart from this window, and a listener left on them could still be called
    // after the window is destroyed.
    _context.removeListenersOf(this);
    _context.friendManager().removeListenersOf(this);
    Window::destroy();
}

}  // namespace skv
