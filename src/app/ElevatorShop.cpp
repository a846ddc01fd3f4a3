/*
 * Sells better elevators for supplies or diamonds, and lends one for a limited time. The record's
 * elevatorId is the kind the player owns, and only a purchase changes it here; a loan touches just
 * the level and the panel, so its end can put the owned kind back. Both kinds of purchase go from
 * the window's events through sell(), which checks the funds, installs the elevator and charges
 * for it. connectLevel() needs the level and also fetches the lengths of the loans, while
 * connectControls() needs the GUI.
 */
#include "app/ElevatorShop.h"

#include "app/CurrencyFlow.h"
#include "app/PanelRules.h"
#include "app/PurchaseFlow.h"
#include "data/content/Content.h"
#include "data/records/PlayerState.h"
#include "elevators/Elevator.h"
#include "enums/SkelAchievements.h"
#include "enums/StatisticSource.h"
#include "events/BuyElevatorEvent.h"
#include "hud/GUI.h"
#include "hud/TopPanel.h"
#include "meta/AchievementManager.h"
#include "popups/elevator/BuyElevatorWindow.h"
#include "shelter/Level.h"
#include "ui/windows/WindowManager.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace skv {
namespace {

// Treated as the best kind: whoever owns it is lent nothing more.
constexpr int PREMIUM_KIND = 6;
constexpr const char* PREMIUM_PICTURE = "elevator_premium";

}  // namespace

void ElevatorShop::connectLevel() {
    Level& level = *_game.level;
    level.addEventListener(SkelEvents::UPGRADE_ELEVATOR, this, &ElevatorShop::onUpgradeElevator);
    level.addEventListener(SkelEvents::UPGRADE_ELEVATOR_TO_PREMIUM, this, &ElevatorShop::onUpgradeElevatorToPremium);
    level.addEventListener(SkelEvents::ELEVATOR_UPGRADE_END, this, &ElevatorShop::onElevatorUpgradeEnd);
    _context.content()
        .getParameters({"ElevatorUpgradeVip", "BestElevatorUpgradeVip"})
        ->then(this, [this](const ParameterValues& seconds) {
            _elevatorUpgradeTime = cut(seconds["ElevatorUpgradeVip"]);
            _premiumElevatorUpgradeTime = cut(seconds["BestElevatorUpgradeVip"]);
        });
}

void ElevatorShop::connectControls() {
    _game.gui->addEventListener(SkelEvents::BUY_ELEVATOR_BUTTON_CLICKED, this,
                                &ElevatorShop::onBuyElevatorButtonClicked);
}

int ElevatorShop::ownedKind() const {
    return _context.playerState().elevatorId;
}

void ElevatorShop::onBuyElevatorButtonClicked() {
    // Set from the click until the rows arrive, as the window opens only then.
    _opening = true;
    _context.content().getElevators()->then(this, &ElevatorShop::onElevatorsData);
}

void ElevatorShop::onElevatorsData(const std::vector<ElevatorRow>& rows) {
    _opening = false;
    const auto window = _context.windowManager().open<BuyElevatorWindow>();
    window->addEventListener(SkelEvents::WINDOW_DISPOSED, this, &ElevatorShop::onBuyElevatorWindowDisposed);
    const int owned = ownedKind();
    // The last row is taken for the best elevator, so the rows must come in rising order. Owning
    // it, or having no rows at all, leaves nothing to sell.
    if (rows.empty() || rows.back().id == owned) {
        window->initNoMoreElevators(PREMIUM_PICTURE);
        return _game.panel->showGoldTopPanel();
    }

    // Rows count from 0 and kinds from 1, so rows[owned] is the next kind: with kind 2 owned,
    // rows[1] is the current elevator and rows[2] the one after it.
    for (int i = owned; i < count(rows); ++i) {
        if (!rows[i].costSocial) continue;
        // The ratio of arrival times as a percentage, rounded to tens. From 30 seconds to 22 it is
        // 13.6, rounded to 14, and shown as 140.
        const int speedPercent = roundNearest(rows[i - 1].arrivalTimeSec / rows[i].arrivalTimeSec * 10) * 10;
        window->initSocialElevator(concat("elevator_", owned), concat("elevator_", owned + 1), *rows[i].costSocial,
                                   speedPercent);
        window->addEventListener(SkelEvents::BUY_SOCIAL_ELEVATOR, this, &ElevatorShop::onSocialElevatorBought);
        _game.panel->showSocialCurrency();
        break;
    }
    const auto premium = std::ranges::find_if(rows, [](const ElevatorRow& row) { return row.costPremium.has_value(); });
    // Without a premium price the window keeps whatever supplies offer it already has.
    if (premium == rows.end()) return;
    window->initPremiumElevator(PREMIUM_PICTURE, *premium->costPremium);
    window->addEventListener(SkelEvents::BUY_PREMIUM_ELEVATOR, this, &ElevatorShop::onPremiumElevatorBought);
}

// The supplies offer may have switched the panel, so closing the window brings gold back.
void ElevatorShop::onBuyElevatorWindowDisposed() {
    _context.allowShowGold = true;
    _game.panel->showGoldTopPanel();
    _game.panel->showTopPanelAfterWindow();
}

// The sale's names carry the kind that is being replaced: an owner of kind 2 buys kind 3 as
// "elevator2". They are put together before the purchase raises the owned kind.
void ElevatorShop::onSocialElevatorBought(BuyElevatorEvent& event) {
    sell({ownedKind() + 1, CurrencyType::SOCIAL, event.elevatorCost(),
          concat(ZentraStatisticsTypes::SUPPLY_ELEVATOR, ownedKind()), concat("elevator", ownedKind())});
}

void ElevatorShop::onPremiumElevatorBought(BuyElevatorEvent& event) {
    sell({PREMIUM_KIND, CurrencyType::PREMIUM, event.elevatorCost(), concat(ZentraStatisticsTypes::DIAMOND_ELEVATOR),
          "premium_elevator"});
}

void ElevatorShop::sell(const Sale& sale) {
    ZentraIntegrationManager& publisher = _context.zentraIntegrationManager();
    // Reported before the funds are checked, so a purchase that fails for lack of them still
    // counts as an attempt.
    publisher.report(ZentraStatisticsEvents::BUY_ATTEMPT, sale.item, std::nullopt, ZentraStatisticsTypes::FALSE);
    // A refusal leaves before anything is changed or charged, and the shop's window stays open.
    if (!_context.currencyManager().canAfford(sale.currency, sale.price)) {
        return _game.purchases->showNotEnoughFunds(sale.currency, sale.price);
    }
    publisher.report(ZentraStatisticsEvents::BUY_SUCCESS, sale.item, std::nullopt, ZentraStatisticsTypes::FALSE);
    _context.statistics().sendPaymentStatistics(
        sale.package, 1, toString(sale.currency), 0, 0,
        {{"promotion", 0}, {"cost", sale.price}, {"level", count(*_game.level->floors())}});

    // The elevator comes before the charge, since paying diamonds saves the game.
    improveElevator(sale.kind);
    // The price is positive and the flow takes spending as negative. With no point given, nothing
    // flies and the charge is booked at once.
    _game.currencies->change(sale.currency, -sale.price, StatisticSource::ELEVATOR_UPGRADE);

    WindowManager& windows = _context.windowManager();
    windows.removeWindowByType(SkelWindows::BUY_ELEVATOR_WINDOW);
    windows.removeWindowByType(SkelWindows::MENU_WINDOW);
    _game.panel->showTopPanelAfterWindow();
    _context.achievementManager().setTiers(
        {SkelAchievements::ACHI10, SkelAchievements::ACHI11, SkelAchievements::ACHI12}, sale.kind);
}

void ElevatorShop::improveElevator(int kind) {
    // A purchase above the owned kind ends a running loan, which would otherwise run out later
    // over the new elevator. The comparison only works before elevatorId is overwritten below.
    if (_game.level->getElevator()->temporaryImproved() && kind > ownedKind()) {
        _game.topPanel->cancelElevatorUpgrade();
        _game.level->cancelTemporaryElevatorImprovement();
    }
    _context.playerState().elevatorId = kind;
    _game.level->improveElevator(kind);
}

void ElevatorShop::onUpgradeElevator() {
    lend(ownedKind() + 1, _elevatorUpgradeTime);
}

void ElevatorShop::onUpgradeElevatorToPremium() {
    lend(PREMIUM_KIND, _premiumElevatorUpgradeTime);
}

// Leaves elevatorId alone, so a loan is never taken for a purchase. An owner of kind 5 can still
// borrow kind 6.
void ElevatorShop::lend(int kind, int seconds) {
    if (ownedKind() >= PREMIUM_KIND) return;
    _game.level->temporaryImproveElevator(kind, seconds);
    _game.topPanel->showElevatorUpgrade(seconds);
}

// The owned kind is read when the loan ends, not when it began.
void ElevatorShop::onElevatorUpgradeEnd() {
    _game.level->improveElevator(ownedKind());
}

}  // namespace skv
