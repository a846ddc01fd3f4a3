#pragma once

#include "shelter/level/LevelConcern.h"

namespace skv {

// Answers a tap on the street's sign: with room in the shelter it offers to hurry the next resident, without it a
// family on a floor of its own.
class SignTaps : public LevelConcern {
public:
    using LevelConcern::LevelConcern;

    void onNewKeeplingSignClicked();
    // In diamonds.
    void setSpeedUpCost(int cost) { _speedUpCost = cost; }

private:
    void offerSpeedUp();
    void onSpeedUpAccepted(Event& event);

    int _speedUpCost = 0;
};

}  // namespace skv
