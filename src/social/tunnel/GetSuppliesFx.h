#pragma once

#include <functional>

#include "ui/SkelSprite.h"

namespace skv {

// A supply hops from a friend to the walker and flies off, after which the shaft sends SOCIAL, exactly once.
class GetSuppliesFx final : public EventDispatcher {
public:
    // `halfway` is called as the supply flies off.
    GetSuppliesFx(IContext& context, EventDispatcher& shaft, std::function<void()> halfway);

    void start(const DisplayObject& giver, const DisplayObject& walker);

private:
    void drop();
    void land();
    void flyOff();
    void finish();
    void pay();

    IContext& _context;
    // Empty once the supply has been paid.
    Ref<EventDispatcher> _shaft;
    std::function<void()> _halfway;
    Ref<SkelSprite> _bang;
    Ref<SkelSprite> _icon;
    Point _destination;
};

}  // namespace skv
