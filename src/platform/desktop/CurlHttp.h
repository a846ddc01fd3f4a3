#pragma once

#include <list>
#include <string>

#include "platform/Http.h"
#include "platform/Loop.h"

namespace platform {

// Moves its transfers on at every turn of the loop, and never waits for the network.
class CurlHttp final : public Http {
public:
    static constexpr Millis DEFAULT_TIMEOUT = 30'000;

    // A transfer that has not finished after `timeout` of real time fails. An address under the local server's root
    // goes to its socket, at the path worked out as the server works it out.
    explicit CurlHttp(Loop& loop, Millis timeout = DEFAULT_TIMEOUT);
    ~CurlHttp() override;

    void send(HttpRequest request, Handler handler) override;

    // Blocks until every transfer has ended, so that a test's virtual clock cannot outrun the network.
    void finishTransfers();

private:
    struct Transfer;

    void begin(HttpRequest request, Handler handler, int redirects);
    void pump();
    void finish(Transfer& transfer, int code);
    void answer(Handler handler, HttpResponse response);

    Loop& _loop;
    Millis _timeout;
    std::string _localRoot;
    std::string _localSocket;
    Loop::Id _poller;
    void* _multi;
    std::list<Transfer> _transfers;
};

}  // namespace platform
