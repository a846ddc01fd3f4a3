#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

inline double millis(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

// A reading of the real time, and of the processor time that all the program's threads have used.
struct Times {
    static Times now() { return {millis(CLOCK_MONOTONIC), millis(CLOCK_PROCESS_CPUTIME_ID)}; }
    Times operator-(Times earlier) const { return {wall - earlier.wall, cpu - earlier.cpu}; }

    double wall;
    double cpu;
};

inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

inline void report(const std::string& name, double value) {
    std::printf("%s %.3f\n", name.c_str(), value);
}

// A storage folder that is removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::string path = std::filesystem::temp_directory_path() / "skelvane-bench-XXXXXX";
};

}  // namespace bench
