#pragma once

#include "ui/windows/Window.h"

namespace skv {

class Bonus;

// Tells what a friend who waits on a tunnel floor has brought.
class AddFriendWindow final : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::ADD_FRIEND_WINDOW;

    explicit AddFriendWindow(IContext& context);

    // Only the bonus is shown.
    void init(SkelSprite* avatar, const Bonus& bonus);
};

}  // namespace skv
