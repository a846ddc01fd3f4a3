/*
 * Keeps one set of listeners for an event type and walks it when such an event is dispatched.
 * Removing a single listener only drops its link, so the indexes of a walk in progress stay right;
 * the next add for that type erases the dead entries, unless a walk is still going on. Listeners
 * here are served before a bubbling event moves on to bubbleTarget.
 */
#include "vantor/events/EventDispatcher.h"

#include <algorithm>
#include <stdexcept>

#include "vantor/Lists.h"

namespace vantor {

// The listeners of one type. A removed listener leaves a dead entry, which is swept out when nobody walks the set.
struct EventDispatcher::ListenerSet : RefCounted {
    struct Entry {
        Listener listener;
        bool once;
    };

    // Marks a walk over the set, even one that ends in a throw.
    struct Walk {
        explicit Walk(ListenerSet& set) : set(set) { ++set.walks; }
        ~Walk() { --set.walks; }
        ListenerSet& set;
    };

    explicit ListenerSet(EventType type) : type(type) {}

    template <class Test>
    void dropIf(Test test) {
        for (Entry& entry : entries) {
            if (test(entry.listener)) entry.listener.drop();
        }
    }
    void dropAll() {
        dropIf([](const Listener&) { return true; });
    }
    void sweep() {
        // Erasing during a walk would shift later entries down, and the walk's index would pass
        // over some of them.
        if (walks == 0) std::erase_if(entries, [](const Entry& entry) { return !entry.listener.alive(); });
    }

    std::string type;
    std::vector<Entry> entries;
    // A count and not a flag, because a listener may dispatch the same type again while the outer
    // walk is unfinished.
    int walks = 0;
};

void Listener::throwWrongClass(const Event& event, const std::type_info& wanted) {
    throw std::logic_error("a handler of " + event.type + " expects " + wanted.name() + " but was given " +
                           typeid(event).name());
}

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::add(EventType type, const Listener& listener, bool once) {
    ListenerSet* set = find(type);
    if (!set) set = _observers.emplace_back(makeRef<ListenerSet>(type));
    set->sweep();
    // The once flag is not compared, so adding a known pair again keeps the flag it was first
    // given.
    if (std::ranges::none_of(set->entries, [&](const auto& entry) { return entry.listener == listener; })) {
        set->entries.push_back({listener, once});
    }
}

void EventDispatcher::remove(EventType type, const Listener& listener) {
    if (ListenerSet* set = find(type)) set->dropIf([&](const Listener& other) { return other == listener; });
}

void EventDispatcher::removeEventListeners(EventType type) {
    if (ListenerSet* set = find(type)) {
        set->dropAll();
        removeFirst(_observers, set);
    }
}

void EventDispatcher::removeListenersOf(const RefCounted* object) {
    for (ListenerSet* set : _observers) {
        set->dropIf([&](const Listener& listener) { return listener.owner() == object; });
    }
}

bool EventDispatcher::hasEventListener(EventType type) const {
    const ListenerSet* set = find(type);
    // Dead entries can linger until the next sweep, so a set with entries may still have no
    // listener.
    return set && std::ranges::any_of(set->entries, [](const auto& entry) { return entry.listener.alive(); });
}

void EventDispatcher::dispatchEvent(Event& event) {
    if (ListenerSet* set = find(event.type)) deliver(*set, event);
    if (!event.bubbles || event.stopsImmediatePropagation) return;
    if (EventDispatcher* next = bubbleTarget()) next->dispatchEvent(event);
}

void EventDispatcher::deliver(ListenerSet& set, Event& event) {
    if (!event.target) event.target = this;
    event.currentTarget = this;
    ++_deliveries;

    const ListenerSet::Walk walk(set);
    // The end is read once: if the first of three listeners adds a fourth, this walk still stops
    // after the third.
    for (std::size_t i = 0, end = set.entries.size(); i < end; ++i) {
        // The entry is copied because the handler may add listeners, which can move the vector's
        // storage. The copy also stays callable after the stored one is dropped.
        const auto [listener, once] = set.entries[i];
        if (!listener.alive()) continue;
        // Dropped before the call, so that a handler which dispatches the same type again is not
        // called a second time.
        if (once) set.entries[i].listener.drop();
        event.currentTarget = this;  // the previous listener may have passed the event on
        listener(event);
        if (event.stopsImmediatePropagation) return;
    }
}

// A dispatch under way still reaches its remaining listeners: a window may be destroyed by the first to hear it close.
void EventDispatcher::destroy() {
    _observers.clear();
    _destroyed = true;
}

EventDispatcher::ListenerSet* EventDispatcher::find(EventType type) const {
    for (ListenerSet* set : _observers) {
        if (set->type == type) return set;
    }
    return nullptr;
}

}  // namespace vantor
