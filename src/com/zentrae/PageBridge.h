#pragma once

#include <map>
#include <memory>
#include <string>

#include "com/zentrae/Marshal.h"
#include "platform/Extensions.h"

namespace platform {
class Loop;
}

namespace skv::zentrae {

// Carries native calls to the script of a hosting page, which names our objects by their place on a stack.
// The page is outside input: a bad handle, name or byte block throws, and the error reaches the page.
class PageBridge : public std::enable_shared_from_this<PageBridge> {
public:
    // Makes the bridge and registers its callbacks with the page.
    static std::shared_ptr<PageBridge> connect(platform::HostingPage& page, platform::Loop& loop);

    std::shared_ptr<platform::NativeContext> createContext(const std::string& type);

private:
    class Context;

    PageBridge(platform::HostingPage& page, platform::Loop& loop) : _page(page), _loop(loop) {}

    ScriptValue call(int context, const std::string& function, const ScriptValues& arguments);
    ScriptValue push(ScriptValue value);
    ScriptValue& at(const ScriptValue& handle);
    ScriptObject& objectAt(const ScriptValue& handle);
    ScriptObject& objectAt(const ScriptValue& handle, ScriptObject::Kind kind);
    ScriptValues valuesAt(const ScriptValues& handles, std::size_t first);
    std::shared_ptr<Context> contextAt(const ScriptValue& handle);

    ScriptValue GetContextScriptData(const ScriptValues& arguments);
    ScriptValue SetContextScriptData(const ScriptValues& arguments);
    ScriptValue DispatchStatusEventAsync(const ScriptValues& arguments);
    ScriptValue NewObject(const ScriptValues& arguments);
    ScriptValue NewObjectFrom(const ScriptValues& arguments);
    ScriptValue GetObject(const ScriptValues& arguments);
    ScriptValue GetObjectType(const ScriptValues& arguments);
    ScriptValue GetObjectProperty(const ScriptValues& arguments);
    ScriptValue SetObjectProperty(const ScriptValues& arguments);
    ScriptValue CallObjectMethod(const ScriptValues& arguments);
    ScriptValue AcquireBitmapData(const ScriptValues& arguments);
    ScriptValue ReleaseBitmapData(const ScriptValues& arguments);
    ScriptValue AcquireByteArray(const ScriptValues& arguments);
    ScriptValue ReleaseByteArray(const ScriptValues& arguments);

    platform::HostingPage& _page;
    platform::Loop& _loop;
    // Handle 0 always stands for none.
    ScriptValues _stack{ScriptValue()};
    std::map<int, std::weak_ptr<Context>> _contexts;
};

}  // namespace skv::zentrae
