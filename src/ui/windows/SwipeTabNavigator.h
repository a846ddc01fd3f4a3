#pragma once

#include <optional>

#include "platform/Clock.h"
#include "ui/windows/TabNavigator.h"

namespace skv {

// A tabbed window whose strip follows the finger. A flick, or a drag of more than half a screen, turns to the next tab.
class SwipeTabNavigator : public TabNavigator {
public:
    // Bookmarks answer either way.
    virtual void enableSlide() { _slideEnabled = true; }
    virtual void disableSlide() { _slideEnabled = false; }

protected:
    using TabNavigator::TabNavigator;

    // Lets the touches on a tab or a row swipe.
    void swipeOn(DisplayObject& surface);
    // Asked at every move of a touch, which is `first` once: whether the strip follows it.
    virtual bool followsMove(Point /*step*/, bool /*first*/) { return true; }
    virtual double stripLength() const { return _verticalCanvas->width(); }

    // A touch that travels less far is no flick.
    double _shortestFlick = 0;

private:
    struct SidewaysStep {
        Point step;
        // None once the touch can no longer be a flick.
        std::optional<platform::Millis> time;
    };

    void onSlide(TouchEvent& event);
    void drag(Point step);
    void release();
    void turnBy(int tabs);

    bool _slideEnabled = true;
    bool _hasMoved = false;
    double _travel = 0;
    SidewaysStep _firstStep;
};

}  // namespace skv
