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
    // goes to its socket, at the path worked out as the server works it out; but only when the socket's folder passes
    // the server's own rule and the server runs as this user. Otherwise nothing is sent there, the transfer fails as
    // it does with no server, and the reason is logged once.
    explicit CurlHttp(Loop& loop, Millis timeout = DEFAULT_TIMEOUT);
    ~CurlHttp() override;

    void send(HttpRequest request, Handler handler) override;

    // Blocks until every transfer has ended, so that a test's virtual clock cannot outrun the network.
    void finishTransfers();

private:
    struct Transfer;

    struct LocalSocket;

    void refuseLocal(const std::string& why);
    void begin(HttpRequest request, Handler handler, int redirects);
    void pump();
    void finish(Transfer& transfer, int code);
    void answer(Handler handler, HttpResponse response);

    Loop& _loop;
    Millis _timeout;
    std::string _localRoot;
    std::string _localSocket;
    std::string _localFolder;
    // The reason last logged for sending nothing to the local server, until a connection there is made.
    std::string _localRefusal;
    Loop::Id _poller;
    void* _multi;
    std::list<Transfer> _transfers;
};

}  // namespace platform
