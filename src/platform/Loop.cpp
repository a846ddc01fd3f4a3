/*
 * Runs pollers, then posted tasks, then due timers on each turn, with every task wrapped so that
 * its error is logged and the rest go on. Timers and pollers draw ids from one rising counter, so
 * an id also tells how old the work is. Timers are sorted by due time and then id, while a second
 * map finds the due time from an id alone; both must change together.
 */
#include "platform/Loop.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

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

Loop::Id Loop::scheduleAgain(Millis delay) {
    // The pointer is set only while runTimers runs a task. Asked twice in one run, the later
    // request replaces the earlier.
    if (!_again) throw std::logic_error("only a scheduled task can be scheduled again");
    *_again = {++_lastId, now() + std::max<Millis>(delay, 0)};
    return _lastId;
}

Loop::Id Loop::poll(Task task) {
    _pollers.emplace(++_lastId, std::move(task));
    return _lastId;
}

void Loop::cancel(Id id) {
    // A running timer is already out of both maps, so its requested repeat can only be cancelled
    // here.
    if (_again && _again->id == id && id != 0) *_again = {};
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
    if (_again) *_again = {};
    _posted.clear();
    _timers.clear();
    _dueTimes.clear();
}

void Loop::runPollers() {
    for (auto poller = _pollers.begin(); poller != _pollers.end();) {
        const auto [id, task] = *poller;  // a copy, since a poller may cancel itself
        logErrorsOf(task);
        // Looks the place up afresh by id, because the task may have erased its own entry or a
        // neighbour's and left the iterator dangling.
        poller = _pollers.upper_bound(id);
    }
}

void Loop::runPosted() {
    // The count is fixed beforehand, so a task that posts another cannot keep this loop going. The
    // check for empty covers a task that calls clear.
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
        // A task that repeats with delay 0 gets an id above `newest`, so it stops the loop here
        // instead of running forever within one turn.
        if (due > time || id > newest) return;
        // Taken out before it runs, so that a cancel or clear from inside the task cannot destroy
        // the function being executed.
        auto timer = _timers.extract(_timers.begin());
        auto dueTime = _dueTimes.extract(id);
        Again again;
        Again* const outer = std::exchange(_again, &again);
        logErrorsOf(timer.mapped());
        _again = outer;
        if (again.id == 0) continue;
        // The same nodes go back in, with the task that they hold.
        timer.key() = {again.due, again.id};
        dueTime.key() = again.id;
        dueTime.mapped() = again.due;
        _timers.insert(std::move(timer));
        _dueTimes.insert(std::move(dueTime));
    }
}

}  // namespace platform
