/*
 * Reads wall time, time since construction, and the local offset from the system.
 */
#include "platform/desktop/SystemClock.h"

#include <ctime>

namespace platform {

using namespace std::chrono;

Millis SystemClock::epochMillis() const {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Millis SystemClock::monotonicMillis() const {
    return duration_cast<milliseconds>(steady_clock::now() - _start).count();
}

// The offset in force at that moment, summer time included: two hours east gives 7200 s, so
// 7200000.
Millis SystemClock::utcOffsetMillis(Millis epochMillis) const {
    const std::time_t moment = epochMillis / 1000;
    std::tm local{};
    return localtime_r(&moment, &local) ? local.tm_gmtoff * 1000 : 0;
}

}  // namespace platform
