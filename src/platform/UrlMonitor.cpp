/*
 * Polls an address, with each answer scheduling the next check, so the checks of one run do not
 * overlap. Callbacks hold `_run` weakly and give up once stop() has reset it, even if start() has
 * made a new one.
 */
#include "platform/UrlMonitor.h"

#include "platform/Http.h"

namespace platform {

UrlMonitor::UrlMonitor(Loop& loop, Http& http, std::string url) : _loop(loop), _http(http), _url(std::move(url)) {}

void UrlMonitor::start() {
    if (running()) return;
    _run = std::make_shared<char>();
    _reportDue = true;
    check();
}

void UrlMonitor::stop() {
    _run.reset();
}

void UrlMonitor::setAvailable(bool available) {
    // The exchange stands first, so the first report clears the flag whether or not the status
    // changed.
    if (!std::exchange(_reportDue, false) && available == _available) return;
    _available = available;
    // Goes through a copy, as a listener may add another.
    for (const auto& listener : std::vector(_listeners)) listener();
}

void UrlMonitor::addStatusListener(std::function<void()> listener) {
    _listeners.push_back(std::move(listener));
}

void UrlMonitor::check() {
    _http.send(HttpRequest::get(_url), [this, run = std::weak_ptr(_run)](const HttpResponse& response) {
        if (run.expired()) return;
        // Scheduled before the listeners run, since one of them may stop or destroy the monitor.
        _loop.schedule(CHECK_INTERVAL, [this, run] {
            if (!run.expired()) check();
        });
        setAvailable(response.ok());
    });
}

}  // namespace platform
