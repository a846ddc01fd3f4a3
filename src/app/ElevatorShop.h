#pragma once

#include <string>
#include <vector>

#include "app/Game.h"
#include "enums/CurrencyType.h"

namespace skv {

class BuyElevatorEvent;

struct ElevatorRow;

// Sells the next elevator for supplies and the best one for diamonds, and lends those that visiting friends bring.
class ElevatorShop : public GameConcern {
public:
    using GameConcern::GameConcern;

    void connectLevel();
    void connectControls();
    void onBuyElevatorButtonClicked();
    // The shop has been asked for and opens once its data is in.
    bool opening() const { return _opening; }

private:
    struct Sale {
        int kind;
        CurrencyType currency;
        int price;
        // What the publisher and the statistics call it.
        std::string item;
        std::string package;
    };

    int ownedKind() const;
    void onElevatorsData(const std::vector<ElevatorRow>& rows);
    void onBuyElevatorWindowDisposed();
    void onSocialElevatorBought(BuyElevatorEvent& event);
    void onPremiumElevatorBought(BuyElevatorEvent& event);
    void sell(const Sale& sale);
    void improveElevator(int kind);

    void onUpgradeElevator();
    void onUpgradeElevatorToPremium();
    void lend(int kind, int seconds);
    void onElevatorUpgradeEnd();

    // The lengths of the two loans, in seconds.
    int _elevatorUpgradeTime = 0;
    int _premiumElevatorUpgradeTime = 0;
    bool _opening = false;
};

}  // namespace skv
