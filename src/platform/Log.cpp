/*
 * Passes log lines to one process-wide sink and turns a caught exception into three error lines.
 * writeLog calls whichever sink is current at that moment: stderr at first, or the one a
 * LogRedirect has put in place. Redirects may nest, but must end in the reverse of the order they
 * began, since each puts back the sink that it found.
 */
#include "platform/Log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <typeinfo>
#include <utility>

namespace platform {
namespace {

// Built on first use, so a line logged while other static objects are still being set up finds a
// working sink.
LogRedirect::Sink& currentSink() {
    static LogRedirect::Sink sink = [](LogLevel, const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
    };
    return sink;
}

std::string className(const std::exception& error) {
    // Since std::exception is polymorphic, typeid gives the class that was really thrown. The
    // demangled name is a malloc buffer, hence std::free; it is null on failure, and the mangled
    // name serves instead.
    const char* mangled = typeid(error).name();
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : mangled;
}

}  // namespace

void writeLog(LogLevel level, const std::string& line) {
    currentSink()(level, line);
}

std::string stackTraceLine(std::span<const char* const> frames) {
    std::string line = "stack trace:";
    if (frames.empty()) return line + " none, the platform gives no frames";
    for (std::size_t i = 0; i < frames.size(); ++i) {
        line += i == 0 ? " " : " < ";
        line += frames[i];
    }
    return line;
}

void logUncaught(const std::exception& error) {
    const auto* numbered = dynamic_cast<const std::system_error*>(&error);
    logError(concat("errorID: ", numbered ? numbered->code().value() : 0, ", name: ", className(error)));
    logError(concat("error message: ", error.what()));
    // The stack is that of the handler that caught the error, innermost first; its names are those the program and
    // its libraries export, else a place in a file.
    constexpr int DEEPEST = 32;
    std::array<void*, DEEPEST> stack{};
    const int depth = backtrace(stack.data(), DEEPEST);
    // One malloc block holds both the pointers and their strings, so a single free releases all.
    // On failure it is null, and the empty span below makes stackTraceLine say "none".
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(stack.data(), depth), std::free);
    const char* const* described = names.get();
    logError(stackTraceLine({described, described ? std::size_t(depth) : 0}));
}

LogRedirect::LogRedirect(Sink sink) : _previous(std::exchange(currentSink(), std::move(sink))) {}

LogRedirect::~LogRedirect() {
    currentSink() = std::move(_previous);
}

}  // namespace platform
