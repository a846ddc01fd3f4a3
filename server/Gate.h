#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace server {

// Stands between the loopback port and the HTTP server, which listens on a Unix socket that only this user can reach.
// It reads each request whole before it passes it on, and closes every connection a fixed time after it was opened,
// so that a sender who trickles holds up nothing but his own connection.
class Gate {
public:
    // Listens on 127.0.0.1, on any free port for 0. Throws when the port cannot be had.
    Gate(int port, std::string inner, std::chrono::seconds limit);
    ~Gate();

    int port() const { return _port; }

private:
    void acceptAll();
    void serve(int client);
    void forget(int client);

    std::string _inner;
    std::chrono::seconds _limit;
    int _listener = -1;
    int _port = 0;

    std::mutex _mutex;
    std::condition_variable _ended;
    std::set<int> _open;
    bool _stopping = false;
    std::thread _acceptor;
};

}  // namespace server
