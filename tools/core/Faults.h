#pragma once

#include <stdexcept>
#include <string>

namespace tools {

// Gathers what is wrong with the sources, so that one run tells all of it.
class Faults {
public:
    void add(const std::string& place, const std::string& fault) {
        if (++_count <= MOST_SHOWN) _report += "\n" + place + ": error: " + fault;
    }

    void throwIfAny() const {
        if (_count > 0) throw std::runtime_error("faults in the content: " + std::to_string(_count) + _report);
    }

private:
    static constexpr int MOST_SHOWN = 100;

    int _count = 0;
    std::string _report;
};

}  // namespace tools
