#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace server {

// Turns at hashing passwords, which takes long on purpose. Two logins hash at once; one more waits in line, for a
// few seconds at most, those whose device has proved that it holds its secret before the rest, unless their name
// already has a login in hand. The rest are turned away at once, so that the server's threads stay free for others.
class LoginQueue {
public:
    // Gives the turn back when it goes.
    class Turn {
    public:
        Turn(LoginQueue& queue, std::string name) : _queue(&queue), _name(std::move(name)) {}
        Turn(Turn&& other) noexcept : _queue(std::exchange(other._queue, nullptr)), _name(std::move(other._name)) {}
        Turn& operator=(Turn&&) = delete;
        ~Turn();

    private:
        LoginQueue* _queue;
        std::string _name;
    };

    // None when the login is turned away: the line is full, or the wait is over. `name` is compared as given.
    std::optional<Turn> take(const std::string& name, bool proven);

private:
    // Those that hash and those that wait each hold one of the server's four handler threads, and at least one must
    // stay free for everything else.
    static constexpr int HASHING = 2;
    static constexpr int WAITING = 1;
    static constexpr std::chrono::seconds WAIT{3};

    struct Waiter {
        std::uint64_t number;
        bool proven;
        bool turnedAway = false;
    };

    // The first in line who has not been turned away: the earliest proven one, else the earliest.
    std::deque<Waiter>::iterator first();
    void giveBack(const std::string& name);

    std::mutex _mutex;
    std::condition_variable _changed;
    int _hashing = 0;
    std::uint64_t _arrived = 0;
    std::deque<Waiter> _line;
    // Of the logins hashing or waiting.
    std::multiset<std::string> _names;
};

}  // namespace server
