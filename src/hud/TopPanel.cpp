/*
 * Lays out three currency slots, of which gold and supplies share one place and are shown in turn.
 * A new amount goes into its slot's label and sets off a burst, whose end greys the slots out and
 * tells listeners. Taps on the plus buttons ask for the shop, and opening the shop blocks them
 * until another window is shown. One bang sprite serves all slots, so it moves to whichever slot
 * changed last.
 */
#include "hud/TopPanel.h"

#include "assets/IImageManager.h"
#include "enums/StatisticSource.h"
#include "hud/ElevatorUpgradeBanner.h"
#include "ui/windows/WindowManager.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "utils/Utils.h"
#include "vantor/Vantor.h"
#include "vantor/display/Quad.h"

namespace skv {
namespace {

constexpr Point ICON{20, 20};
constexpr Point PLUS{220, 24};
// Every amount, the supplies too, stands in the middle of its slot's height.
constexpr Box AMOUNT{84, 19, 135, 60};
constexpr Point BANG{-15, -15};
// The icon unwinds from this many radians.
constexpr double ICON_SPIN = 8;

}  // namespace

TopPanel::TopPanel(IContext& context) : SkelSprite(context), _bang(context.imageManager().getSprite("bang")) {
    setY(-10);
    addSlot(CurrencyType::GOLD, 0, "icon_gold", "green");
    addSlot(CurrencyType::PREMIUM, 350, "icon_diamond", "gold");
    addSlot(CurrencyType::SOCIAL, 0, "icon_supplies", "blue");
    // Supplies read 0 until the first amount arrives, while the other two start empty.
    slot(CurrencyType::SOCIAL).amount->setText("0");
    hideSocialCurrency();
    _bang->setTouchable(false);
    context.windowManager().addEventListener(SkelEvents::SHOW_WINDOW, this, &TopPanel::onShowWindow);
}

void TopPanel::addSlot(CurrencyType currency, double x, std::string_view icon, std::string_view colour) {
    Slot& slot = _slots.at(static_cast<int>(currency));
    slot.sprite = addTwoPieces("bg", {_context.offset() + x, 0}, 220);
    SkelSprite* face = slot.sprite->addGroup();
    slot.icon = face->addPicture(icon, ICON);
    slot.amount = face->addLabel("", FontStyle::LVL_GREY, AMOUNT, HAlign::LEFT);
    slot.plus = face->addNew<SkelButton>(PLUS, ButtonArt{concat("btn_", colour, "_small")});
    slot.plus->addIcon(concat("icon_+_", colour), Point{10, 8});
    slot.plus->onTap(this, &TopPanel::onPlusTap);

    // The whole slot counts as its plus button.
    const auto reach = makeRef<SkelSprite>(_context);
    // The area is a child of the plus button, so the button's own position is taken off again: 220
    // - 220 = 0 and 24 - 24 = 0, which is the slot's corner.
    reach->addTouchArea({-PLUS.x, -PLUS.y, 285, 80});
    slot.plus->addChild(reach);
}

// Bursts even when the amount is the same as before.
void TopPanel::setAmount(CurrencyType currency, int amount) {
    // Spaced in every language.
    slot(currency).amount->setText(Utils::groupDigits(amount));
    burst(slot(currency).icon);
}

void TopPanel::burst(SkelSprite* icon) {
    Vantor& engine = _context.engine();
    // An earlier burst may still be moving the bang; its tween would fight the new one.
    engine.removeTweens(_bang);
    icon->add(_bang, BANG);
    _bang->setScale(1);
    _bang->setAlpha(1);
    // Moving back by half its size while it doubles keeps the bang's centre in place: one 40 wide
    // grows by 40 and moves 20 to the left.
    engine.tween(_bang, 0.2).scale(2).x(BANG.x - _bang->width() / 2).y(BANG.y - _bang->height() / 2).alpha(0);

    icon->setRotation(ICON_SPIN);
    engine.tween(icon, 0.3, Transitions::EASE_OUT_BACK).rotation(0).onComplete(this, &TopPanel::endBurst, icon);
}

void TopPanel::endBurst(SkelSprite* icon) {
    icon->setRotation(0);
    greyOutPremium();
    greyOutGold();
    // By now a newer burst may have taken the bang to another slot, where it has to stay.
    if (_bang->parent() == icon) detach(_bang);
    dispatch(SkelEvents::ANIMATION_COMPLETE);
}

void TopPanel::showSupplies(bool supplies) {
    slot(CurrencyType::SOCIAL).sprite->setVisible(supplies);
    slot(CurrencyType::GOLD).sprite->setVisible(!supplies);
}

void TopPanel::onPlusTap(Event& event) {
    // Taps do nothing during the tutorial, not even for the statistics.
    if (_context.tutorial) return;
    for (const CurrencyType currency : {CurrencyType::GOLD, CurrencyType::PREMIUM, CurrencyType::SOCIAL}) {
        if (slot(currency).plus != as<SkelButton>(event.currentTarget)) continue;
        _context.statistics().sendActionStatistics(StatisticSource::TOP_PANEL_CLICKED, {{"type", toString(currency)}});
        dispatch<CashShopWindowEvent>(currency);
    }
}

void TopPanel::onShowWindow(ShowWindowEvent& event) {
    if (event.windowType() == SkelWindows::CASH_SHOP_WINDOW) {
        disablePress();
    } else {
        enablePress();
    }
}

void TopPanel::disablePress() {
    for (const Slot& slot : _slots) slot.plus->disablePress();
}

void TopPanel::enablePress() {
    for (const Slot& slot : _slots) slot.plus->enablePress();
}

void TopPanel::showElevatorUpgrade(int seconds) {
    // The old banner is told to leave before the weak reference moves on to the new one.
    if (_elevatorUpgrade) _elevatorUpgrade->leave();
    const auto banner = makeRef<ElevatorUpgradeBanner>(_context, seconds);
    // Index 0 puts it behind the slots.
    addChildAt(banner, 0);
    _elevatorUpgrade = banner;
}

void TopPanel::cancelElevatorUpgrade() {
    if (!_elevatorUpgrade) return logInfo("no elevator upgrade banner to cancel");
    _elevatorUpgrade->leave();
}

}  // namespace skv
