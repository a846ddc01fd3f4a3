#pragma once

#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace vantor {
class TextField;
}

namespace test {

class Player;

// Draws the screen on the real GPU, once as it is and once without its words, and fails where light lettering stands
// on a light ground or dark lettering on a dark one. The ground is what the words cover, as drawn without them.
// Gives back the screen as it is, and counts each label it could judge in `sampled`.
platform::Bitmap checkGround(Player& player, const std::string& name, const std::vector<vantor::TextField*>& fields,
                             int& sampled);

}  // namespace test
