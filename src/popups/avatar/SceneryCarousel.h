#pragma once

#include <array>
#include <memory>

#include "enums/HouseTypes.h"
#include "ui/SkelSprite.h"

namespace vantor {
class TouchEvent;
}

namespace skv {

class Paralax;
struct FlagRow;

// The three sceneries side by side in an endless loop. It follows the finger, and settles with one in the middle.
class SceneryCarousel : public SkelSprite {
public:
    SceneryCarousel(IContext& context, HouseTypes shown);

    HouseTypes chosen() const;
    void setFlag(const std::shared_ptr<const FlagRow>& flag);
    // Each gives the push that carries it on by one scenery.
    void previous();
    void next();
    void tick();

private:
    void addSeam(double x);
    Paralax* middleSkyline() const;
    // The carousel's x that centres the skyline.
    double restingX(const Paralax& skyline) const;
    void settle();
    void wrapRound();
    void onTouch(TouchEvent& event);

    // Half the screen x of a centred skyline.
    double _skylineOffset;
    std::array<Ref<Paralax>, 3> _skylines;
    // In pixels a frame.
    double _velocity = 0;
    bool _fingerDown = false;
};

}  // namespace skv
