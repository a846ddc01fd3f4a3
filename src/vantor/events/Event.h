#pragma once

#include <string>
#include <string_view>

#include "vantor/Ref.h"

namespace vantor {

class EventDispatcher;

using EventType = std::string_view;

// A notice on its way to listeners. Events that carry data derive from it.
class Event : public RefCounted {
public:
    static constexpr EventType ADDED = "ADDED";
    static constexpr EventType ADDED_TO_STAGE = "ADDED_TO_STAGE";
    static constexpr EventType ENTER_FRAME = "ENTER_FRAME";
    static constexpr EventType REMOVED = "REMOVED";
    static constexpr EventType REMOVED_FROM_STAGE = "REMOVED_FROM_STAGE";
    static constexpr EventType COMPLETE = "COMPLETE";
    static constexpr EventType TWEEN_END = "TWEEN_END";
    static constexpr EventType RESIZE = "RESIZE";
    static constexpr EventType LOADED = "LOADED";
    static constexpr EventType CONTEXT_CREATED = "CONTEXT_CREATED";

    // For the `bubbles` argument.
    static constexpr bool BUBBLES = true;

    explicit Event(EventType type, bool bubbles = false) : type(type), bubbles(bubbles) {}

    // Stops both the remaining listeners and the bubbling.
    void stopImmediatePropagation() { stopsImmediatePropagation = true; }

    std::string type;
    // The first dispatcher on the event's road that has, or once had, listeners for the type.
    Weak<EventDispatcher> target;
    Weak<EventDispatcher> currentTarget;
    bool stopsImmediatePropagation = false;
    bool bubbles;
};

}  // namespace vantor
