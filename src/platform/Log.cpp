#include "platform/Log.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <typeinfo>
#include <utility>

namespace platform {
namespace {

LogRedirect::Sink& currentSink() {
    static LogRedirect::Sink sink = [](LogLevel, const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
    };
    return sink;
}

std::string className(const std::exception& error) {
    const char* mangled = typeid(error).name();
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : mangled;
}

}  // namespace

void writeLog(LogLevel level, const std::string& line) {
    currentSink()(level, line);
}

void logUncaught(const std::exception& error) {
    const auto* numbered = dynamic_cast<const std::system_error*>(&error);
    logError(concat("errorID: ", numbered ? numbered->code().value() : 0, ", name: ", className(error)));
    logError(concat("error message: ", error.what()));
}

LogRedirect::LogRedirect(Sink sink) : _previous(std::exchange(currentSink(), std::move(sink))) {}

LogRedirect::~LogRedirect() {
    currentSink() = std::move(_previous);
}

}  // namespace platform
