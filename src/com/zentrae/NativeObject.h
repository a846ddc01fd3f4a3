#pragma once

#include <memory>
#include <string>

#include "com/zentrae/Marshal.h"
#include "platform/Extensions.h"

namespace skv::zentrae {

class ExtensionContext;

// The script side of one object of the publisher's library: a context, and calls on it by name.
class NativeObject {
public:
    explicit NativeObject(ExtensionContext& contexts) : _contexts(contexts) {}
    NativeObject(const NativeObject&) = delete;
    NativeObject& operator=(const NativeObject&) = delete;
    virtual ~NativeObject();

protected:
    // Makes the context and ties it to the native object that it serves.
    void open(const std::string& contextType, const ScriptValue& handle = {});
    void close();
    bool isOpen() const { return _context != nullptr; }

    // Without a context a call does nothing and answers none.
    template <class Result = ScriptValue, class... Args>
    Result call(const char* name, Args&&... args) {
        // Held, since the library may have this object closed from inside the call.
        const auto context = _context;
        [[maybe_unused]] const ScriptValue result = context ? context->call(name, {toScript(args)...}) : ScriptValue();
        if constexpr (!std::is_void_v<Result>) return fromScript<Result>(result);
    }

    // The front of the native object that a call answered with; null when it answered none.
    template <class Front>
    std::unique_ptr<Front> adopt(const ScriptValue& handle) {
        return handle.isNone() ? nullptr : std::make_unique<Front>(_contexts, handle);
    }

    // A member that is called like a method, and makes the native call of its name.
    template <class Signature>
    struct Call;
    template <class Result, class... Args>
    struct Call<Result(Args...)> {
        Result operator()(Args... args) const { return owner->call<Result>(name, args...); }

        NativeObject* owner;
        const char* name;
    };

private:
    ExtensionContext& _contexts;
    std::shared_ptr<platform::NativeContext> _context;
};

// One row of a front's table of native calls: result, name, parameters.
#define NATIVE_CALL(Result, name, ...) const Call<Result(__VA_ARGS__)> name = {this, #name}

}  // namespace skv::zentrae
