#pragma once

#include <deque>
#include <string>
#include <vector>

#include "enums/Prelude.h"
#include "platform/UrlMonitor.h"
#include "usage_stats/statistics/Statistics.h"
#include "vantor/events/EventDispatcher.h"

namespace platform {
struct HttpResponse;
struct Platform;
}  // namespace platform

namespace skv {

// Posts packages to the statistics host, one at a time, while the host is reachable.
class MobileStatisticMediator : public EventDispatcher {
public:
    // Sent after each report on the host's reachability.
    static constexpr EventType CHANGE = "change";

    MobileStatisticMediator(platform::Platform& platform, std::string host, std::string gameName);

    bool online() const { return _monitor.available(); }
    int messageCount() const { return count(_outgoing); }
    void addMessage(StatisticMessage message);
    // Takes the last waiting message off the list.
    StatisticMessage removeMessage();
    // Posts the first waiting message, unless a post is on its way.
    void tryToPost();

private:
    void onStatus() { dispatch(CHANGE); }
    void onAnswer(const platform::HttpResponse& response);

    platform::Http& _http;
    std::string _host;
    std::string _gameName;
    platform::UrlMonitor _monitor;
    std::deque<StatisticMessage> _outgoing;
    bool _busy = false;
    // Whether the post on its way is still the first of the list.
    bool _headIsPosted = false;
};

}  // namespace skv
