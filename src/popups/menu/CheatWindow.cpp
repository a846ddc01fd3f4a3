/*
 * Builds a two-column grid of buttons, pairs each with a closure in _actions, and runs the closure
 * whose button was tapped. init switches two flags of the cheat manager and closeWindow switches
 * them back, so the two belong together. The treasure action loads its rows and then shows them
 * one window at a time, opening the next when the last is disposed.
 */
#include "popups/menu/CheatWindow.h"

#include "data/content/Content.h"
#include "popups/menu/FullPage.h"
#include "popups/meta/TreasureWindow.h"
#include "presentation/CheatManager.h"
#include "ui/windows/WindowManager.h"

namespace skv {
namespace {

constexpr Point FIRST_BUTTON{92, 100};
constexpr double GAP = 20;

}  // namespace

CheatWindow::CheatWindow(IContext& context) : Window(context) {
    addBackground(Skin::GREY, FullPage::HEIGHT);
    addCloseButton();
    setOffset(FullPage::X, FullPage::y(context));
}

void CheatWindow::init() {
    setCheating(true);
    CheatManager* cheats = &_context.cheatManager();
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"Build all floors", weakCall(cheats, &CheatManager::buildAllFloors)},
        {"Open all achievements", weakCall(cheats, &CheatManager::openAllAchievements)},
        {"Show treasures", weakCall(this, &CheatWindow::showTreasures)},
        {"Add gold (10 000 000)", weakCall(cheats, &CheatManager::addResource, CurrencyType::GOLD, 10'000'000)},
        {"Add diamonds (10 000)", weakCall(cheats, &CheatManager::addResource, CurrencyType::PREMIUM, 10'000)},
        {"Add supplies (10 000)", weakCall(cheats, &CheatManager::addResource, CurrencyType::SOCIAL, 10'000)},
        {"Reset money (0)", weakCall(cheats, &CheatManager::resetResources)},
        {"Show all promotions", weakCall(cheats, &CheatManager::showAllPromotions)},
    };
    for (const auto& [label, action] : actions) {
        // The number of buttons made so far gives the place: with 5 made, div(5, 2) is 2 remainder
        // 1, so the sixth goes to the third row, right column. The position is set after the
        // button exists because its measured face sets the pitch.
        const std::div_t place = std::div(count(_actions), 2);
        SkelButton* button = addButton("btn_blue", "", {})->onTap(this, &CheatWindow::onButton);
        const Box face = boxOf(*button);
        button->setPosition(FIRST_BUTTON + Point{(face.width + GAP) * place.rem, (face.height + GAP) * place.quot});
        // Too long for the buttons' own lettering.
        addLabel(label, FontStyle::SYSTEM_WHITE, boxOf(*button));
        _actions.emplace_back(button, action);
    }
}

void CheatWindow::onButton(Event& event) {
    const SkelButton* tapped = as<SkelButton>(event.currentTarget);
    for (const auto& [button, action] : _actions) {
        if (button == tapped) action();
    }
}

// The two flags always move in opposite directions. Closing sets fixed values, whatever they were
// before init.
void CheatWindow::setCheating(bool cheating) {
    _context.cheatManager().treasuresEnabled = !cheating;
    _context.cheatManager().addingCelebrityManually = cheating;
}

void CheatWindow::closeWindow() {
    setCheating(false);
    Window::closeWindow();
}

void CheatWindow::showTreasures() {
    _context.content().getTreasures()->then(this, [this](const std::vector<TreasureRow>& rows) {
        _treasures = rows;
        showNextTreasure();
    });
}

// Called once for the loaded rows and again after each disposed window, until none are left. Rows
// come off the back, so the last one loaded is shown first.
void CheatWindow::showNextTreasure() {
    if (_treasures.empty() || destroyed()) return;
    // A copy, because pop_back destroys the element while its values are still needed below.
    const TreasureRow row = _treasures.back();
    _treasures.pop_back();
    const auto window = _context.windowManager().open<TreasureWindow>();
    window->init(row.descId, row.icon, row.rewardDiamond, row.rewardSupplies, row.rewardGold);
    window->addEventListenerOnce(SkelEvents::WINDOW_DISPOSED, this, &CheatWindow::showNextTreasure);
}

}  // namespace skv
