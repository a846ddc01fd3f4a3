#pragma once

#include <functional>

#include "ui/SkelSprite.h"

namespace skv {

// A good goes on sale: a burst flashes, and the good's picture leaps up and drops into its seat.
class ProductionFinishedFx : public EventDispatcher {
public:
    explicit ProductionFinishedFx(IContext& context) : _context(context) {}

    // Without a picture nothing happens, and nothing is called. It keeps itself alive until it is over.
    void start(SkelSprite* good, std::function<void()> onBurstOver, Point seat, SkelSprite& canvas);

private:
    IContext& _context;
};

// Lets a "bang" picture grow to the scale and fade in half a second, and then removes it.
void playBurst(SkelSprite* bang, double scale, std::function<void()> onOver = {});

}  // namespace skv
