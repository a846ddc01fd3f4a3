#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Something that reads outside input. Beside a sanitizer's report, an exception that escapes is a finding, and so is
// one that the game has to catch and log.
class Target {
public:
    virtual ~Target() = default;

    // Sound inputs to start from.
    virtual std::vector<std::string> seeds() = 0;
    virtual void run(std::string_view input) = 0;
};

// A target with several ways in, of which an input's first byte picks one.
class Switchboard : public Target {
public:
    std::vector<std::string> seeds() override {
        std::vector<std::string> all;
        for (std::size_t i = 0; i < _ways.size(); ++i) {
            for (const std::string& seed : _ways[i].seeds) all.push_back(static_cast<char>(i) + seed);
        }
        return all;
    }

    void run(std::string_view input) override {
        if (input.empty()) return;
        _ways[static_cast<unsigned char>(input[0]) % _ways.size()].read(std::string(input.substr(1)));
    }

protected:
    using Reader = std::function<void(const std::string&)>;

    void add(std::vector<std::string> seeds, Reader read) { _ways.push_back({std::move(seeds), std::move(read)}); }

private:
    struct Way {
        std::vector<std::string> seeds;
        Reader read;
    };

    std::vector<Way> _ways;
};

std::unique_ptr<Target> amf();
std::unique_ptr<Target> assets();
std::unique_ptr<Target> replies();
std::unique_ptr<Target> requests();

// The AMF 3 of a saved game and of a friend's record.
std::string savedGame();
std::string friendRecord();

}  // namespace fuzz
