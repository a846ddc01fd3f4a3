#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "vantor/Ref.h"
#include "vantor/events/Event.h"
#include "vantor/events/Listener.h"

namespace vantor {

// Delivers events at once, in the order of registration. Listeners added during a dispatch wait for the next one;
// those removed during it are skipped.
class EventDispatcher : public RefCounted {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    // Adding the same pair twice is once.
    template <class Object, class Method>
    void addEventListener(EventType type, Object* object, Method method) {
        add(type, Listener(object, method), false);
    }
    // The listener is removed just before its first call.
    template <class Object, class Method>
    void addEventListenerOnce(EventType type, Object* object, Method method) {
        add(type, Listener(object, method), true);
    }
    template <class Object, class Method>
    void removeEventListener(EventType type, Object* object, Method method) {
        remove(type, Listener(object, method));
    }
    // Without a type this removes nothing: an object that is let go of still reaches its listeners.
    void removeEventListeners(EventType type = {});
    // Removes every listener of one object, of whatever type.
    void removeListenersOf(const RefCounted* object);
    bool hasEventListener(EventType type) const;

    virtual void dispatchEvent(Event& event);
    // Makes an event and dispatches it: `dispatch(Event::COMPLETE)`, `dispatch<ResizeEvent>(Event::RESIZE, 640, 960)`.
    template <class EventClass = Event, class... Args>
    void dispatch(Args&&... args) {
        dispatchEvent(*makeRef<EventClass>(std::forward<Args>(args)...));
    }
    // A handler that passes on the very event it heard: `source.addEventListener(type, this, &Me::relay)`.
    void relay(Event& event) { dispatchEvent(event); }

    // The game's teardown, as opposed to the destructor. It may be repeated, and leaves a harmless object.
    virtual void destroy();
    bool destroyed() const { return _destroyed; }

    // How many times, in the whole program, listeners have been handed an event: so that a caller can tell whether
    // any handler may have run meanwhile.
    static std::uint64_t deliveries() { return _deliveries; }

protected:
    // Where a bubbling event goes next.
    virtual EventDispatcher* bubbleTarget() const { return nullptr; }

private:
    struct ListenerSet;

    void add(EventType type, const Listener& listener, bool once);
    void remove(EventType type, const Listener& listener);
    ListenerSet* find(EventType type) const;
    void deliver(ListenerSet& set, Event& event);

    std::vector<Ref<ListenerSet>> _observers;
    bool _destroyed = false;
    static inline std::uint64_t _deliveries = 0;
};

using IEventDispatcher = EventDispatcher;

}  // namespace vantor
