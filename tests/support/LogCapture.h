#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace test {

// Collects the log while it lives. Without one, a logged error fails the running test.
class LogCapture {
public:
    bool hasError(std::string_view words) const { return mentions(errors, words); }
    bool hasLine(std::string_view words) const { return mentions(lines, words); }

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    static bool mentions(const std::vector<std::string>& texts, std::string_view words) {
        for (const std::string& text : texts) {
            if (text.find(words) != text.npos) return true;
        }
        return false;
    }

    platform::LogRedirect _redirect{[this](platform::LogLevel level, const std::string& line) {
        lines.push_back(line);
        if (level == platform::LogLevel::ERROR) errors.push_back(line);
    }};
};

}  // namespace test
