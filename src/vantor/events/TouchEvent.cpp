/*
 * Finds an object's touch by comparing addresses, and falls back on the first touch in the event.
 */
#include "vantor/events/TouchEvent.h"

#include "vantor/display/DisplayObject.h"

namespace vantor {

const Touch* TouchEvent::getTouch(const EventDispatcher* object) const {
    for (const Touch& touch : _touches) {
        if (touch.target() == object) return &touch;
    }
    return _touches.empty() ? nullptr : &_touches.front();
}

}  // namespace vantor
