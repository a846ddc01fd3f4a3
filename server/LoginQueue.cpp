/*
 * Admits a login at once while a hashing place is free and the line is empty; otherwise it may
 * join the line and sleep until its turn, its removal or the timeout. The turn it gets holds the
 * place until destroyed, which wakes the waiters to look again. One mutex guards the count, line
 * and names, and is released during the wait.
 */
#include "server/LoginQueue.h"

#include <algorithm>

namespace server {

LoginQueue::Turn::~Turn() {
    if (_queue) _queue->giveBack(_name);
}

std::deque<LoginQueue::Waiter>::iterator LoginQueue::first() {
    const auto proven =
        std::ranges::find_if(_line, [](const Waiter& waiter) { return waiter.proven && !waiter.turnedAway; });
    if (proven != _line.end()) return proven;
    return std::ranges::find_if(_line, [](const Waiter& waiter) { return !waiter.turnedAway; });
}

std::optional<LoginQueue::Turn> LoginQueue::take(const std::string& name, bool proven) {
    std::unique_lock lock(_mutex);
    // Many logins under one name prove only the first.
    proven = proven && !_names.contains(name);
    if (_hashing < HASHING && _line.empty()) {
        ++_hashing;
        _names.insert(name);
        return Turn(*this, name);
    }
    // Those turned away stay in the line until they wake, so they are not counted.
    if (std::ranges::count(_line, false, &Waiter::turnedAway) >= WAITING) {
        // A proven login takes the place of the latest unproven one, who is turned away.
        const auto unproven = std::ranges::find_if(
            _line.rbegin(), _line.rend(), [](const Waiter& waiter) { return !waiter.proven && !waiter.turnedAway; });
        if (!proven || unproven == _line.rend()) return std::nullopt;
        unproven->turnedAway = true;
        _changed.notify_all();
    }
    const std::uint64_t number = ++_arrived;
    _line.push_back({number, proven});
    _names.insert(name);
    // Looked up by number each time, since other logins change the deque during the wait, which
    // invalidates a kept iterator.
    const auto mine = [&] { return std::ranges::find(_line, number, &Waiter::number); };
    const bool served =
        _changed.wait_for(lock, WAIT, [&] { return mine()->turnedAway || (_hashing < HASHING && first() == mine()); });
    const bool hashing = served && !mine()->turnedAway;
    _line.erase(mine());
    // Whoever is first now may find a free place.
    _changed.notify_all();
    if (!hashing) {
        // Erased through an iterator, so one entry goes; erasing by value would drop every login
        // under this name.
        _names.erase(_names.find(name));
        return std::nullopt;
    }
    ++_hashing;
    return Turn(*this, name);
}

void LoginQueue::giveBack(const std::string& name) {
    const std::lock_guard lock(_mutex);
    --_hashing;
    _names.erase(_names.find(name));
    _changed.notify_all();
}

}  // namespace server
