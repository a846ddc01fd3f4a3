#include "platform/Loop.h"

#include <algorithm>

#include "platform/Log.h"

namespace platform {

void Loop::post(Task task) {
    _posted.push_back(std::move(task));
}

Loop::Id Loop::schedule(Millis delay, Task task) {
    const Millis due = now() + std::max<Millis>(delay, 0);
    _timers.emplace(std::pair(due, ++_lastId), std::move(task));
    _dueTimes.emplace(_lastId, due);
    return _lastId;
}

Loop::Id Loop::poll(Task task) {
    _pollers.emplace(++_lastId, std::move(task));
    return _lastId;
}

void Loop::cancel(Id id) {
    _pollers.erase(id);
    if (const auto due = _dueTimes.extract(id)) _timers.erase({due.mapped(), id});
}

void Loop::turn() {
    const Id newest = _lastId;
    runPollers();
    runPosted();
    runTimers(newest);
}

void Loop::clear() {
    _posted.clear();
    _timers.clear();
    _dueTimes.clear();
}

void Loop::runPollers() {
    for (auto poller = _pollers.begin(); poller != _pollers.end();) {
        const auto [id, task] = *poller;  // a copy, since a poller may cancel itself
        logErrorsOf(task);
        poller = _pollers.upper_bound(id);
    }
}

void Loop::runPosted() {
    for (auto waiting = _posted.size(); waiting > 0 && !_posted.empty(); --waiting) {
        const Task task = std::move(_posted.front());
        _posted.pop_front();
        logErrorsOf(task);
    }
}

void Loop::runTimers(Id newest) {
    const Millis time = now();
    while (!_timers.empty()) {
        const auto [due, id] = _timers.begin()->first;
        if (due > time || id > newest) return;
        const auto timer = _timers.extract(_timers.begin());
        _dueTimes.erase(id);
        logErrorsOf(timer.mapped());
    }
}

}  // namespace platform
