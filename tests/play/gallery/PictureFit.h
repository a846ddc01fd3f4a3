#pragma once

#include <string>
#include <vector>

#include "play/Player.h"

namespace test {

// How near the drawn edge of the picture behind them words may come: the picture's outline takes up to 3 px of
// this, and the rest is air between the outline and the letters.
constexpr double PICTURE_MARGIN = 6;

// Fails on words whose drawn letters come nearer than PICTURE_MARGIN to the edge of the picture that they lie on:
// the balloon, the card or the button face, as far as its art is drawn and not as far as its box reaches. Answers
// how many of the texts lay on a picture and were measured.
int checkPictureFit(const Player& player, const std::string& shot, const std::vector<vantor::TextField*>& fields);

}  // namespace test
