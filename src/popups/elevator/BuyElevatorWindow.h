#pragma once

#include "ui/windows/Window.h"

namespace skv {

// The elevator shop. It only shows the offers and sends a BuyElevatorEvent; the opener charges and upgrades.
// While it is open, the top panel shows supplies in place of gold. Elevators are given by their pictures' names.
class BuyElevatorWindow final : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::BUY_ELEVATOR_WINDOW;

    explicit BuyElevatorWindow(IContext& context);

    void initSocialElevator(std::string_view currentElevator, std::string_view nextElevator, int suppliesPrice,
                            int speedGainPercent);
    // Goes below the supplies offer, which must therefore be set up first.
    void initPremiumElevator(std::string_view premiumElevator, int diamondPrice);
    void initNoMoreElevators(std::string_view elevator);

private:
    SkelSprite* addSlot(double y);
    SkelButton* addBuyButton(const SkelSprite& slot, const ButtonArt& art, std::string_view currency, int price,
                             int verb);
    void onClose();
    void onBuyForSupplies();
    void onBuyForDiamonds();

    std::optional<int> _suppliesPrice;
    std::optional<int> _diamondPrice;
};

}  // namespace skv
