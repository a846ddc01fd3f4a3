#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "assets/movie/Movie.h"
#include "enums/Prelude.h"

namespace platform {
struct Platform;
}

namespace skv {

// The loaded movies, in which an animation can be looked up by name.
class Animations : public RefCounted {
public:
    // Empties the registry and calls back at once, and again whenever the last pending movie has come in.
    void init(std::function<void()> callback);
    // Loads a movie file on a later turn.
    void registerMovie(platform::Platform& platform, std::string_view path);
    std::optional<Movie> getAnimation(std::string_view name) const;

private:
    std::vector<Movie> _movies;
    int _pendingLoads = 0;
    std::function<void()> _callback;
};

}  // namespace skv
