/*
 * Gathers what a dispatcher sends into one object that a test can question afterwards, in order of
 * arrival.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "vantor/events/EventDispatcher.h"

namespace test {

// Keeps the events of some types that a dispatcher sends.
class EventRecorder : public vantor::RefCounted {
public:
    void record(vantor::Event& event) {
        events.emplace_back(&event);
        types.push_back(event.type);
    }

    template <class EventClass>
    EventClass& last() const {
        // With no events the index wraps round and `at` throws std::out_of_range. An event of
        // another class throws std::bad_cast.
        return dynamic_cast<EventClass&>(*events.at(events.size() - 1));
    }

    // Both lists grow together, so types[i] belongs to events[i].
    std::vector<vantor::Ref<vantor::Event>> events;
    std::vector<std::string> types;
};

inline vantor::Ref<EventRecorder> recordEvents(vantor::EventDispatcher& source,
                                               std::initializer_list<vantor::EventType> types) {
    auto recorder = vantor::makeRef<EventRecorder>();
    for (const vantor::EventType type : types) source.addEventListener(type, recorder.get(), &EventRecorder::record);
    return recorder;
}

}  // namespace test
