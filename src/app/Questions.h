#pragma once

#include <functional>
#include <vector>

#include "app/Game.h"
#include "enums/SkelWindows.h"

namespace skv {

class Window;

// What the game puts before the player of its own accord, at a moment when he is free to see to it. A lesson holds
// him, and every window goes when bars close over the scene: on the way into the tunnel or back, as a training begins
// or a workaholic is welcomed, or when a lesson's own steps clear the screen. A question that went so, unanswered, is
// put to him again once he is free.
class Questions : public GameConcern {
public:
    using GameConcern::GameConcern;

    // No lesson runs, no bars are over the scene, and nothing under way is about to bring them.
    bool playerFree() const;
    // At once when he is free, otherwise once he is.
    void whenFree(std::function<void()> call);
    // Has `open` put up the window of that name once the player is free. When the windows are cleared before he has
    // answered it, it is opened again once he is free: `open` listens to each window's answers itself.
    void ask(WindowName name, std::function<void()> open);

private:
    struct Asked {
        Weak<Window> window;
        WindowName name;
        std::function<void()> open;
    };

    void put(WindowName name, const std::function<void()>& open);
    void wait(std::function<void()> call);
    void lookAgain();
    void onWindowGone(Event& event);

    std::vector<std::function<void()>> _waiting;
    std::vector<Asked> _up;
};

}  // namespace skv
