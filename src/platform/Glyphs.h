#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace platform {

// How letters look. Lengths are pixels and colours 0xRRGGBB.
struct TextStyle {
    struct Outline {
        std::uint32_t color = 0;
        double width = 0;
    };
    struct Shadow {
        std::uint32_t color = 0;
        int x = 0;
        int y = 0;
    };

    // Between them these draw whatever a player may type.
    static std::vector<std::string> everyFace() {
        return {"fonts/latin.otf", "fonts/cyrillic.ttf", "fonts/japanese.otf", "fonts/korean.ttf", "fonts/chinese.ttc"};
    }

    // Font files among the assets. The first that has a character draws it.
    std::vector<std::string> faces;
    int size = 20;
    std::uint32_t color = 0;
    std::optional<Outline> outline;
    std::optional<Shadow> shadow;
    // Added to the width that the face gives each character.
    int tracking = 0;
};

// Draws single characters from outline fonts.
class Glyphs {
public:
    virtual ~Glyphs() = default;

    virtual bool canDraw(const TextStyle& style, char16_t code) = 0;
    // The character in its cell, which is a line high and grows to the right and down to hold all of the effects.
    // All cells of a style have the baseline at the same depth. What cannot be drawn gives a narrow, empty cell.
    virtual Bitmap draw(const TextStyle& style, char16_t code) = 0;
};

}  // namespace platform
