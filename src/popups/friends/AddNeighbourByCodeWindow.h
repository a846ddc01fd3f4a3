#pragma once

#include "ui/windows/Window.h"

namespace skv {

class FriendState;

// Shows whom a typed code belongs to, and answers OK or CANCEL.
class AddNeighbourByCodeWindow final : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::ADD_NEIGHBOUR_BY_CODE_WINDOW;

    explicit AddNeighbourByCodeWindow(IContext& context);

    void init(const FriendState& found);
};

}  // namespace skv
