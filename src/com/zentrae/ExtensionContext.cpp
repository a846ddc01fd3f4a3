/*
 * Chooses where a context comes from: the platform's extensions first, then a bridge to the
 * hosting page.
 */
#include "com/zentrae/ExtensionContext.h"

#include <stdexcept>

#include "com/zentrae/PageBridge.h"

namespace skv::zentrae {

std::shared_ptr<platform::NativeContext> ExtensionContext::createExtensionContext(const std::string& id,
                                                                                  const std::string& type) {
    // Only a throw leads to the page. A null answer is returned as it is, and the bridge is not
    // tried.
    try {
        return _extensions.createContext(id, type);
    } catch (const std::exception&) {
        platform::HostingPage* page = _extensions.page();
        if (!page) throw std::runtime_error("The page bridge is unavailable.");
        if (id != EXTENSION_ID) throw std::runtime_error("Unknown extension!");
        // Made on first need and then kept, so later contexts share one bridge and its callbacks
        // are registered once.
        if (!_bridge) _bridge = PageBridge::connect(*page, _loop);
        return _bridge->createContext(type);
    }
}

}  // namespace skv::zentrae
