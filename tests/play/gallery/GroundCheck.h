#pragma once

#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace vantor {
class TextField;
}

namespace test {

class Player;

// Luma of a pixel's stored colour values, 0 to 1.
double luma(platform::Pixel pixel);
// Whether a pixel of the screen belongs to the words: it differs this much between the two drawings.
bool inked(platform::Pixel seen, platform::Pixel bare);

// Where the words' glyphs lie on the screen, in its pixels, with room for their outline and for words turned a little.
struct ScreenArea {
    int left, top, right, bottom;
};
ScreenArea screenAreaOf(const vantor::TextField& field, const platform::Bitmap& screen, double scale);

// The screen drawn on the real GPU, once as it is and once without its words; and while a tutorial's arrow is shown,
// once more without the words and the arrow, which may lie over the words' ground.
struct Drawings {
    platform::Bitmap seen;
    platform::Bitmap bare;
    platform::Bitmap unpointed;

    const platform::Bitmap& ground() const { return unpointed.width() > 0 ? unpointed : bare; }
};
Drawings drawWithAndWithoutWords(Player& player, const std::vector<vantor::TextField*>& fields);

// Fails where light lettering stands on a light ground or dark lettering on a dark one. The ground is what the words
// cover, as drawn without them. Counts each label it could judge in `sampled`.
void checkGround(Player& player, const std::string& name, const std::vector<vantor::TextField*>& fields,
                 const Drawings& drawings, int& sampled);

}  // namespace test
