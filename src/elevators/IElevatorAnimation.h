#pragma once

#include <functional>

#include "ui/SkelSprite.h"

namespace skv {

// The look of one kind of elevator car. It draws nothing itself: its parts go into its owner's two containers, one
// behind the residents and one in front of them.
class IElevatorAnimation : public SkelSprite {
public:
    static constexpr int FIRST_KIND = 1;
    static constexpr int PREMIUM_KIND = 6;

    // A number that names no kind gives the first.
    static Ref<IElevatorAnimation> create(IContext& context, int kind);

    virtual int kind() const = 0;
    virtual void init(SkelSprite& front, SkelSprite& back) = 0;
    // For a car that stands at that floor. A kind without a door is done at once.
    virtual void openDoor(int floor, std::function<void()> onDone = {}) = 0;
    virtual void closeDoor(int floor, std::function<void()> onDone = {}) = 0;

protected:
    using SkelSprite::SkelSprite;
};

}  // namespace skv
