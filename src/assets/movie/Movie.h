#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/Geometry.h"

namespace platform {
struct Platform;
}

namespace skv {

// A picture where a frame of a movie shows it. Its file is "images_mobile/<picture>.png".
struct PlacedPicture {
    std::string picture;
    // From the picture's pixels to the movie's.
    vantor::Matrix matrix;
    double alpha = 1;
};

// A timeline of keyframed pictures, which may hold further timelines (see docs/content.md). Cheap to copy.
// Frames count from 0.
class Movie {
public:
    static constexpr std::string_view EXTENSION = ".movie";

    // What a movie holds directly.
    struct Child {
        // The picture or symbol that it is an instance of.
        std::string className;
        vantor::Matrix matrix;
        double alpha = 1;
        // Its pictures, in its own coordinates.
        std::vector<PlacedPicture> pictures;
    };

    // Both give the file's first symbol, or none when the file is missing or malformed. The path has no extension.
    static std::optional<Movie> load(const platform::Platform& platform, std::string_view path);
    static std::optional<Movie> parse(std::string_view xml);

    int frameCount() const;
    double frameRate() const;
    double width() const;
    double height() const;

    // What a frame shows, back to front. Frames beyond the last go round.
    std::vector<PlacedPicture> poseAt(int frame) const;
    std::vector<Child> childrenAt(int frame) const;
    // Every picture of the file, once each.
    std::vector<std::string> pictures() const;

    // Another timeline of the same file, by its class name.
    std::optional<Movie> symbol(std::string_view className) const;
    // The timeline of the child that has this name.
    std::optional<Movie> child(std::string_view name) const;

    struct Library;
    struct Symbol;

private:
    Movie(std::shared_ptr<const Library> library, const Symbol& symbol)
        : _library(std::move(library)), _symbol(&symbol) {}

    std::shared_ptr<const Library> _library;
    const Symbol* _symbol;
};

}  // namespace skv
