#pragma once

#include "enums/CurrencyType.h"
#include "events/WindowEvents.h"
#include "ui/SkelButton.h"

namespace skv {

class ElevatorUpgradeBanner;

// Shows the player's currencies at the top of the screen; supplies take gold's place when asked for.
// A tap on a slot sends a CashShopWindowEvent. Every new amount bursts, and ANIMATION_COMPLETE follows each burst.
class TopPanel : public SkelSprite {
public:
    explicit TopPanel(IContext& context);

    void setAmount(CurrencyType currency, int amount);
    void setGold(int amount) { setAmount(CurrencyType::GOLD, amount); }
    void setPremium(int amount) { setAmount(CurrencyType::PREMIUM, amount); }
    void setSocial(int amount) { setAmount(CurrencyType::SOCIAL, amount); }

    void showSocialCurrency() { showSupplies(true); }
    void hideSocialCurrency() { showSupplies(false); }
    bool isSocialCurrentVisible() const { return slot(CurrencyType::SOCIAL).sprite->visible(); }

    void highlightGold() { slot(CurrencyType::GOLD).sprite->highlightAll(); }
    void highlightPremium() { slot(CurrencyType::PREMIUM).sprite->highlightAll(); }
    void greyOutGold() { slot(CurrencyType::GOLD).sprite->greyOutAll(); }
    void greyOutPremium() { slot(CurrencyType::PREMIUM).sprite->greyOutAll(); }

    void disablePress();
    void enablePress();

    // Drops in the banner that counts down a friend's elevator upgrade, in place of any earlier one.
    void showElevatorUpgrade(int seconds);
    void cancelElevatorUpgrade();

private:
    struct Slot {
        Ref<SkelSprite> sprite;
        Ref<SkelSprite> icon;
        Ref<StyledTextField> amount;
        Ref<SkelButton> plus;
    };

    const Slot& slot(CurrencyType currency) const { return _slots.at(static_cast<int>(currency)); }
    void addSlot(CurrencyType currency, double x, std::string_view icon, std::string_view colour);
    void showSupplies(bool supplies);
    void burst(SkelSprite* icon);
    void endBurst(SkelSprite* icon);
    void onPlusTap(Event& event);
    void onShowWindow(ShowWindowEvent& event);

    std::array<Slot, 3> _slots;
    Ref<SkelSprite> _bang;
    Weak<ElevatorUpgradeBanner> _elevatorUpgrade;
};

}  // namespace skv
