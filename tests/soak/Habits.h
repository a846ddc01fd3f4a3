#pragma once

#include "play/Player.h"

// What the players of the long runs have in common.
namespace test {

// A whole number from the environment, by which scripts/soak makes a run longer.
int setting(const char* name, int fallback);

// One spot on every button that a finger can reach.
std::vector<vantor::Point> buttonSpots(const Player& player);

// Tries to close the top window, by the back key or else by its cross or Cancel.
void dismissWindow(Player& player);

// The shelter is on show with its ordinary controls, and nothing else is going on.
bool atRest(const Player& player);

// Gets there from wherever the game is, as someone would who reads the screen: follows tutorials, answers or closes
// windows, finishes rides. It stops early if the game exits, and throws if there is no way, or if a window in place
// other than the menu does not take the back key.
void comeToRest(Player& player);

// Throws on a negative balance, an overfull floor, or a resident who is there twice or on a floor of the wrong kind.
void checkShelter(const Player& player);

}  // namespace test
