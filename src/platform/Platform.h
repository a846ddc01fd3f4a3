#pragma once

#include <memory>

namespace platform {

class Audio;
class Clock;
class DeviceExtension;
class Extensions;
class Files;
class Glyphs;
class Host;
class Http;
class LocalNotifications;
class Loop;
class Overlay;
class Push;
class Random;
class Sql;
class Stage;
struct Device;
struct Stores;

// Everything outside the game. The desktop fills it with the real things; a test swaps in what it wants to steer.
// A member may use those declared before it.
struct Platform {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Random> random;
    std::shared_ptr<Loop> loop;
    std::shared_ptr<Files> files;
    std::shared_ptr<Device> device;
    std::shared_ptr<Host> host;
    std::shared_ptr<Overlay> overlay;
    std::shared_ptr<Stage> stage;
    std::shared_ptr<Glyphs> glyphs;
    std::shared_ptr<Audio> audio;
    std::shared_ptr<Sql> sql;
    std::shared_ptr<Http> http;
    std::shared_ptr<Extensions> extensions;
    std::shared_ptr<Stores> stores;
    std::shared_ptr<Push> push;
    std::shared_ptr<LocalNotifications> localNotifications;
    std::shared_ptr<DeviceExtension> deviceExtension;
};

}  // namespace platform
