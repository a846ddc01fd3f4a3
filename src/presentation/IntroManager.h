#pragma once

#include "enums/Prelude.h"
#include "vantor/events/EventDispatcher.h"

namespace skv {

class IContext;

// Plays the intro of a first run above the game.
class IntroManager : public EventDispatcher {
public:
    // The first caption, or a skip.
    static constexpr EventType ADDED = "added";
    // The last frame.
    static constexpr EventType COMPLETE = "complete";
    // The curtains have gone.
    static constexpr EventType REMOVED = "removed";

    explicit IntroManager(IContext& context) : _context(context) {}

    void start();
    void hold() { _held = true; }
    void resume() { _held = false; }

private:
    [[maybe_unused]] IContext& _context;
    bool _held = false;
};

}  // namespace skv
