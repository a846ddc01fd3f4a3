#pragma once

#include <atomic>
#include <cstddef>
#include <utility>

namespace server {

// The bytes that the server holds at once for requests, answers and the work between them, over every connection
// and handler. Safe on any thread.
class ByteBudget {
public:
    explicit ByteBudget(std::size_t bytes) : _capacity(bytes) {}
    ByteBudget(const ByteBudget&) = delete;
    ByteBudget& operator=(const ByteBudget&) = delete;

    // Takes the bytes; false, taking nothing, when they do not fit.
    bool reserve(std::size_t bytes) {
        std::size_t used = _used.load();
        do {
            if (bytes > _capacity - std::min(used, _capacity)) return false;
        } while (!_used.compare_exchange_weak(used, used + bytes));
        return true;
    }
    // Takes them whether or not they fit.
    void take(std::size_t bytes) { _used += bytes; }
    void release(std::size_t bytes) { _used -= bytes; }

    std::size_t used() const { return _used.load(); }
    std::size_t capacity() const { return _capacity; }

private:
    const std::size_t _capacity;
    std::atomic<std::size_t> _used{0};
};

// Bytes taken from a budget for as long as it lives.
class BudgetHold {
public:
    BudgetHold() = default;
    // Holds nothing, and reads as false, when the bytes do not fit.
    BudgetHold(ByteBudget& budget, std::size_t bytes) {
        if (budget.reserve(bytes)) {
            _budget = &budget;
            _bytes = bytes;
        }
    }
    BudgetHold(BudgetHold&& other) noexcept
        : _budget(std::exchange(other._budget, nullptr)), _bytes(std::exchange(other._bytes, 0)) {}
    BudgetHold& operator=(BudgetHold&& other) noexcept {
        if (this != &other) {
            reset();
            _budget = std::exchange(other._budget, nullptr);
            _bytes = std::exchange(other._bytes, 0);
        }
        return *this;
    }
    ~BudgetHold() { reset(); }

    explicit operator bool() const { return _budget != nullptr; }
    void reset() {
        if (_budget) _budget->release(_bytes);
        _budget = nullptr;
        _bytes = 0;
    }

private:
    ByteBudget* _budget = nullptr;
    std::size_t _bytes = 0;
};

}  // namespace server
