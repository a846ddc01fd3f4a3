#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ScriptValue.h"

namespace platform {

// One channel to a native extension: calls by name go in, status events come back.
class NativeContext {
public:
    virtual ~NativeContext() = default;

    virtual ScriptValue call(const std::string& function, const ScriptValues& arguments) = 0;
    virtual void dispose() {}

    // The caller's own object, which the other side may read and set.
    ScriptValue scriptData;
    // Never called from within a call.
    std::function<void(const std::string& code, const std::string& level)> onStatus;
};

// The script of the web page that hosts the program. Errors cross it in both directions as exceptions.
class HostingPage {
public:
    virtual ~HostingPage() = default;

    virtual ScriptValue call(const std::string& function, const ScriptValues& arguments) = 0;
    virtual void addCallback(const std::string& name, ScriptFunction callback) = 0;
};

// The native libraries of a device. The desktop has none, and is no web page.
class Extensions {
public:
    virtual ~Extensions() = default;

    // Null when the extension is not installed. Throws where the platform has no native extensions at all.
    virtual std::shared_ptr<NativeContext> createContext(const std::string& /*id*/, const std::string& /*type*/) {
        return nullptr;
    }
    virtual HostingPage* page() { return nullptr; }
};

}  // namespace platform
