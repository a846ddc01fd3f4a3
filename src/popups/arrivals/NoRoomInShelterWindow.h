#pragma once

#include "ui/windows/Window.h"

namespace skv {

// Says that an arrival has found no free place.
class NoRoomInShelterWindow final : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::NO_ROOM_IN_SHELTER_WINDOW;

    explicit NoRoomInShelterWindow(IContext& context);

    // Shows a copy of the portrait.
    void init(SkelSprite& avatar);
};

}  // namespace skv
