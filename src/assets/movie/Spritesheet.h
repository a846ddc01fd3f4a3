#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "assets/images/Descriptions.h"
#include "assets/movie/Movie.h"
#include "platform/Bitmap.h"

namespace skv {

// Frames packed into one picture, whose sides are powers of two.
struct Spritesheet {
    struct Input {
        platform::Bitmap bitmap;
        Point offset{};
    };

    static Spritesheet generate(std::span<const Input> inputs);

    platform::Bitmap bitmap;
    // Tallest first; each one's index is its place among the inputs.
    std::vector<AnimationFrame> frames;
};

namespace SpritesheetGenerator {

// Turns every second frame of a movie into a frame animation, and writes "<name>.png" and "<name>.xml" to the storage.
std::optional<Spritesheet> generate(const platform::Platform& platform, const std::optional<Movie>& movie,
                                    std::string_view name);

}  // namespace SpritesheetGenerator

}  // namespace skv
