#pragma once

#include "enums/SkelWindows.h"
#include "ui/SkelSprite.h"

namespace skv {

// The dimmer that darkens the game behind the windows. There is at most one.
class Blende : public SkelSprite {
public:
    Blende(IContext& context, BlendeType type);

    // Replaces a dimmer of another kind. In a tutorial it changes nothing.
    static void createBlende(IContext& context, BlendeType type = BlendeType::FULL);
    static void removeBlende(IContext& context);
    static Blende* current(IContext& context);

    BlendeType type() const { return _type; }

private:
    Quad* darken(Box box);
    void darkenAroundFloor(double screenWidth);

    BlendeType _type;
};

}  // namespace skv
