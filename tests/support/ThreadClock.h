#pragma once

#include <chrono>
#include <ctime>

namespace test {

// The processor time that the calling thread has used. A bound on how long a piece of work takes holds on a busy
// machine when it is counted on this clock: time spent waiting for a core is not counted.
struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadClock>;
    static constexpr bool is_steady = true;

    static time_point now() {
        timespec spent{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
        return time_point(std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec));
    }
};

}  // namespace test
