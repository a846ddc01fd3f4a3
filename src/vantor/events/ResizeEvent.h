/*
 * Carries a width and a height that are fixed at construction, the height made whole by cut.
 */
#pragma once

#include "vantor/Numbers.h"
#include "vantor/events/Event.h"

namespace vantor {

class ResizeEvent : public Event {
public:
    ResizeEvent(EventType type, int width, double height, bool bubbles = false)
        : Event(type, bubbles), width(width), height(cut(height)) {}

    const int width;
    const int height;
};

}  // namespace vantor
