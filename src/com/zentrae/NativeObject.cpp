/*
 * Ties a script object to a library context for as long as it is open. `open` installs the script
 * data and a status handler that turns each event's code into a native call, with the level as its
 * argument; `close` undoes both and disposes of the context.
 */
#include "com/zentrae/NativeObject.h"

#include "com/zentrae/ExtensionContext.h"

namespace skv::zentrae {
namespace {

// Stands in where the publisher's library is not installed.
class AbsentLibrary final : public platform::NativeContext {
    ScriptValue call(const std::string&, const ScriptValues&) override { return {}; }
};

}  // namespace

// The handler captures `this`, and the context may outlive this object through other owners.
NativeObject::~NativeObject() {
    if (_context) _context->onStatus = nullptr;
}

void NativeObject::open(const std::string& contextType, const ScriptValue& handle) {
    _context = _contexts.createExtensionContext(ExtensionContext::EXTENSION_ID, contextType);
    if (!_context) _context = std::make_shared<AbsentLibrary>();

    // Held weakly, because the context owns the script data that owns this function; a strong
    // pointer would keep the context alive through itself.
    const auto release = [watched = std::weak_ptr(_context)](const ScriptValues& arguments) {
        const auto context = watched.lock();
        ScriptObject* data = context ? context->scriptData.object() : nullptr;
        if (data) data->members.erase(platform::argumentAt(arguments, 0).text());
        return ScriptValue();
    };
    _context->scriptData = ScriptObject{.members = {{"handle", handle}, {"release", ScriptObject::function(release)}}};
    // A status event is how the library has itself called back on our thread.
    _context->onStatus = [this](const std::string& code, const std::string& level) { call(code.c_str(), level); };
}

void NativeObject::close() {
    // Emptied first, so that `isOpen` is already false if disposal leads back here and a second
    // `close` does nothing. The local pointer keeps the context alive until the end.
    const auto context = std::exchange(_context, nullptr);
    if (!context) return;
    context->scriptData = {};
    context->onStatus = nullptr;
    context->dispose();
}

}  // namespace skv::zentrae
