#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <utility>

#include "platform/Clock.h"

namespace platform {

// The work that runs between frames: answers that must come later than their question, timers and polling.
class Loop {
public:
    using Task = std::function<void()>;
    using Id = std::uint64_t;

    explicit Loop(const Clock& clock) : _clock(clock) {}

    // Runs the task on the next turn, after those posted before it.
    void post(Task task);
    // Runs the task once, on the first turn at least `delay` from now.
    Id schedule(Millis delay, Task task);
    // Runs the task at the start of every turn.
    Id poll(Task task);
    // From within a scheduled task: runs that very task once more, at least `delay` from now, as if it had been
    // scheduled again. It is kept as it is, so that work which repeats allocates nothing.
    Id scheduleAgain(Millis delay);
    // Drops a scheduled or polling task. An id that is spent or 0 is ignored.
    void cancel(Id id);

    // Runs the pollers, the posted tasks and the timers that are due. What these add waits for the next turn.
    // A task that throws is logged, and the rest still run.
    void turn();
    // Drops all pending work, and with it whatever that work kept alive.
    void clear();

    Millis now() const { return _clock.monotonicMillis(); }
    bool hasPostedTasks() const { return !_posted.empty(); }

private:
    void runPollers();
    void runPosted();
    void runTimers(Id newest);

    // What the scheduled task that is running asked for with scheduleAgain; no id when nothing.
    struct Again {
        Id id = 0;
        Millis due = 0;
    };

    const Clock& _clock;
    Id _lastId = 0;
    std::deque<Task> _posted;
    std::map<Id, Task> _pollers;
    std::map<std::pair<Millis, Id>, Task> _timers;
    std::map<Id, Millis> _dueTimes;
    Again* _again = nullptr;
};

}  // namespace platform
