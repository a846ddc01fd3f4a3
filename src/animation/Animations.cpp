/*
 * Loads movie files in tasks posted to the loop and searches them by name. Each registration
 * counts as pending until its task has run, and the task that brings the count to zero calls back.
 */
#include "animation/Animations.h"

#include "platform/Loop.h"
#include "platform/Platform.h"

namespace skv {

void Animations::init(std::function<void()> callback) {
    _movies.clear();
    _callback = std::move(callback);
    _callback();
}

void Animations::registerMovie(platform::Platform& platform, std::string_view path) {
    ++_pendingLoads;
    // The task holds a reference to the registry and its own copy of the path, since both must
    // last until it runs.
    platform.loop->post([self = Ref<Animations>(this), &platform, file = std::string(path)] {
        // A movie that fails to load is left out but still counted down, so it cannot hold up the
        // callback.
        if (const auto movie = Movie::load(platform, file)) self->_movies.push_back(*movie);
        if (--self->_pendingLoads == 0 && self->_callback) self->_callback();
    });
}

std::optional<Movie> Animations::getAnimation(std::string_view name) const {
    // When two movies have a child of that name, the one loaded first wins.
    for (const Movie& movie : _movies) {
        if (auto child = movie.child(name)) return child;
    }
    return std::nullopt;
}

}  // namespace skv
