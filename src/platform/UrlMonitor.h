#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Loop.h"

namespace platform {

class Http;

// Watches whether an address answers with success.
class UrlMonitor {
public:
    static constexpr Millis CHECK_INTERVAL = 30'000;

    UrlMonitor(Loop& loop, Http& http, std::string url);
    UrlMonitor(const UrlMonitor&) = delete;
    UrlMonitor& operator=(const UrlMonitor&) = delete;

    // Checks now and then at every interval.
    void start();
    void stop();
    bool running() const { return _run != nullptr; }

    // False until a check has succeeded.
    bool available() const { return _available; }
    void setAvailable(bool available);

    // The listener hears the first status after each start, and every change. Pass a `weakCall`.
    void addStatusListener(std::function<void()> listener);

private:
    void check();

    Loop& _loop;
    Http& _http;
    std::string _url;
    std::vector<std::function<void()>> _listeners;
    // Pending checks watch this, and lapse when the monitor stops or goes.
    std::shared_ptr<void> _run;
    bool _available = false;
    bool _reportDue = false;
};

}  // namespace platform
