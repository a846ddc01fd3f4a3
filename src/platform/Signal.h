#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Keeps a handler subscribed for as long as it is held.
using Connection = std::shared_ptr<void>;

// A notice from the platform, with any number of handlers. A handler may connect and disconnect others, or itself.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Connection connect(Handler handler) {
        if (_emitting == 0) std::erase_if(_handlers, [](const auto& watched) { return watched.expired(); });
        auto held = std::make_shared<Handler>(std::move(handler));
        _handlers.push_back(held);
        return held;
    }

    void emit(Args... args) {
        const Emitting emitting(_emitting);
        for (std::size_t i = 0, end = _handlers.size(); i < end; ++i) {
            if (const auto handler = _handlers[i].lock()) (*handler)(args...);
        }
    }

private:
    struct Emitting {
        explicit Emitting(int& depth) : depth(depth) { ++depth; }
        ~Emitting() { --depth; }
        int& depth;
    };

    std::vector<std::weak_ptr<Handler>> _handlers;
    int _emitting = 0;
};

}  // namespace platform
