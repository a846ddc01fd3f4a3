#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// The game's dice: repeatable from its seed, and no source of secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}
    virtual ~Random() = default;

    // Uniform on [0, 1).
    virtual double next();

    // Uniform on the whole numbers of [0, count); 0 when there are none.
    int below(int count) { return count > 0 ? static_cast<int>(next() * count) : 0; }

    // One element of a list that is not empty.
    template <class List>
    auto& pick(List& list) {
        return list.at(below(static_cast<int>(list.size())));
    }

private:
    std::uint64_t _state;
};

}  // namespace platform
