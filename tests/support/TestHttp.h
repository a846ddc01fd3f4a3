#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Http.h"
#include "platform/Loop.h"

namespace platform {
class CurlHttp;
}

namespace test {

// A network that is down but for what the test sets up. Every answer comes on the turn after its request.
class TestHttp final : public platform::Http {
public:
    explicit TestHttp(platform::Loop& loop);
    ~TestHttp() override;

    void send(platform::HttpRequest request, Handler handler) override;

    // From now on, answers the requests whose address holds the words. The longest match wins.
    void answer(const std::string& words, std::string body, int status = 200);
    void forgetAnswers() { _answers.clear(); }

    // While `holding`, requests wait until the test answers them, oldest first.
    void release(const platform::HttpResponse& response);
    int held() const { return static_cast<int>(_held.size()); }

    // Sends what has no set answer to a real server, in place of the build's own address; an empty one ends that.
    void connectTo(std::string serverAddress);

    bool holding = false;
    std::vector<platform::HttpRequest> requests;

private:
    void reply(Handler handler, platform::HttpResponse response);

    platform::Loop& _loop;
    std::map<std::string, platform::HttpResponse> _answers;
    std::deque<Handler> _held;
    std::string _serverAddress;
    std::unique_ptr<platform::CurlHttp> _network;
};

}  // namespace test
