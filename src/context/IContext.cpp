/*
 * Supplies the shared clock, platform services and screen measures, and sits apart from the header
 * because that only forward declares the platform types.
 */
#include "context/IContext.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace skv {

platform::Loop& IContext::loop() const {
    return *_platform.loop;
}

platform::Random& IContext::random() const {
    return *_platform.random;
}

platform::Stage& IContext::stage() const {
    return *_platform.stage;
}

std::int64_t IContext::now() const {
    return _platform.clock->epochMillis();
}

std::int64_t IContext::getTimeStamp() const {
    return _platform.clock->epochSeconds();
}

double IContext::scale() const {
    // A 320 wide viewport gives 0.5, and one of 1280 stays at 1, so the design is never enlarged.
    return std::min(viewportWidth() / DESIGN_WIDTH, 1.0);
}

double IContext::offset() const {
    // Bounds 1024 wide give 192, and narrower than the design gives 0.
    return std::max((bounds().width - DESIGN_WIDTH) / 2, 0.0);
}

double IContext::END_HEIGHT() const {
    return viewportHeight() / scale() / 2 + 100;
}

double IContext::distanceWhenSoundIsSielent() const {
    return bounds().height * 4 / 5;
}

double IContext::moveOffsetScale() const {
    constexpr double POINTS_PER_INCH = 72;
    // A screen of 144 dots per inch gives 2.
    return _platform.device->dotsPerInch / POINTS_PER_INCH;
}

}  // namespace skv
