#pragma once

#include <exception>
#include <functional>
#include <span>
#include <string>

#include "platform/Text.h"

namespace platform {

enum class LogLevel { INFO, ERROR };

// Lines go to stderr unless a LogRedirect is alive.
void writeLog(LogLevel level, const std::string& line);

template <class... Values>
std::string logLine(const Values&... values) {
    std::string line = "[SKV] ";
    ((line += toText(values), line += ' '), ...);
    return line;
}

// For the ordinary course of things, of which an absent server is part.
template <class... Values>
void logInfo(const Values&... values) {
    writeLog(LogLevel::INFO, logLine(values...));
}

// For what should never happen. A test fails on an error that it did not expect.
template <class... Values>
void logError(const Values&... values) {
    writeLog(LogLevel::ERROR, logLine(values...));
}

// Three lines: the error's number and class, its message, and the stack where it was caught.
void logUncaught(const std::exception& error);
// The last of those lines, from the platform's description of each frame.
std::string stackTraceLine(std::span<const char* const> frames);

// Runs the work; an error that escapes it is logged, and play goes on.
template <class Work>
void logErrorsOf(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        logUncaught(error);
    }
}

// Takes over the log for as long as it lives.
class LogRedirect {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    explicit LogRedirect(Sink sink);
    ~LogRedirect();
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;

private:
    Sink _previous;
};

}  // namespace platform
