#pragma once

#include <functional>
#include <map>
#include <string>

#include "play/Player.h"
#include "play/gallery/BalloonCheck.h"

namespace test {

// A player who stops now and then to have the screen inspected.
class Visitor : public Player {
public:
    // Fails on a text that leaves its box, its button, the picture it lies on or the screen, runs into another or lacks
    // a glyph, on a tutorial arrow that misses what it shows or hides its words, on words on a ground of their own
    // lightness, and on the tutor's words standing too near or lopsided in their balloon.
    // Where SKELVANE_GALLERY names a folder, the screen is also written there as <name>.png, below a folder of its
    // own for any language but English.
    void shot(const std::string& name);

    // How many texts have been measured against the picture that they lie on.
    int fitted = 0;
    // The margins of the tutor's words in their balloons, by the kind of talk window.
    std::map<std::string, BalloonMargins> balloons;

private:
    void checkArrow(const std::string& name, const std::vector<vantor::TextField*>& fields);
};

// One row of the gallery's table: a walk past some windows, which is played in every language.
// So it finds things by text id or by class, never by their English words.
struct Scene {
    Scene(const std::string& name, std::function<void(Visitor&)> play);
};

}  // namespace test

//     GALLERY_SCENE(shop) {
//         player.start(SavedShelter::small());
//         player.game().dispatch<CashShopWindowEvent>(CurrencyType::GOLD);
//         player.window<CashShopWindow>();
//         player.shot("shop");
//     }
#define GALLERY_SCENE(name)                                 \
    static void name##Scene(test::Visitor& player);         \
    static const test::Scene name##Row(#name, name##Scene); \
    static void name##Scene(test::Visitor& player)
