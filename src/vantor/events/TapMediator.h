#pragma once

#include <optional>

#include "vantor/events/EventDispatcher.h"
#include "vantor/events/TouchEvent.h"

namespace vantor {

// Makes its target send TAP when a touch on it ends without having travelled far. Whoever makes one must hold it.
class TapMediator : public RefCounted {
public:
    // The game knows this type as SkelEvents::TOUCH_FAP.
    static constexpr EventType TAP = "TOUCH_FAP";

    TapMediator(EventDispatcher* target, double dotsPerInch);

    void onTouch(TouchEvent& event);
    bool wasTouchTap() const;
    void resetSwipeDistance() { _totalSwipeDistance = 0; }
    void destroy();

private:
    Weak<EventDispatcher> _target;
    double _longestTap;
    // The length of the path since the press; none before the first press.
    std::optional<double> _totalSwipeDistance;
};

}  // namespace vantor
