/*
 * Holds packages in a list and posts the first one as a form, with _busy keeping back the next
 * post until the answer comes. A good answer drops that package and posts the next at once.
 * Packages can be taken off the back while a post is on its way, so _headIsPosted records whether
 * the answer still concerns the first in the list.
 */
#include "usage_stats/statistics/MobileStatisticMediator.h"

#include "platform/Http.h"
#include "platform/Platform.h"

namespace skv {

MobileStatisticMediator::MobileStatisticMediator(platform::Platform& platform, std::string host, std::string gameName)
    : _http(*platform.http),
      _host(std::move(host)),
      _gameName(std::move(gameName)),
      _monitor(*platform.loop, _http, _host) {
    _monitor.addStatusListener(weakCall(this, &MobileStatisticMediator::onStatus));
    _monitor.start();
}

void MobileStatisticMediator::addMessage(StatisticMessage message) {
    _outgoing.push_back(std::move(message));
    tryToPost();
}

StatisticMessage MobileStatisticMediator::removeMessage() {
    // at() throws on an empty list, so messageCount() has to be checked first.
    StatisticMessage last = std::move(_outgoing.at(_outgoing.size() - 1));
    _outgoing.pop_back();
    // The posted package itself has now been taken, so its answer must not drop a package added
    // since.
    if (_outgoing.empty()) _headIsPosted = false;
    return last;
}

void MobileStatisticMediator::tryToPost() {
    if (!online() || _outgoing.empty() || _busy) return;
    _busy = _headIsPosted = true;
    _http.send(platform::HttpRequest::form(_host, {{"data", _outgoing.front().data}, {"name", _gameName}}),
               weakCall(this, &MobileStatisticMediator::onAnswer));
}

// A failed post stays first in the list, and is tried again on the client's next send tick.
void MobileStatisticMediator::onAnswer(const platform::HttpResponse& response) {
    _busy = false;
    if (!response.ok()) return;
    if (_headIsPosted) _outgoing.pop_front();
    tryToPost();
}

}  // namespace skv
