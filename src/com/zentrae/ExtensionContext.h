#pragma once

#include <memory>
#include <string>

#include "platform/Extensions.h"

namespace platform {
class Loop;
}

namespace skv::zentrae {

class PageBridge;

// Gives the fronts their contexts: the platform's own, or a bridge to the hosting page where it has none.
class ExtensionContext {
public:
    static constexpr const char* EXTENSION_ID = "com.zentrae.xpromo";

    ExtensionContext(platform::Extensions& extensions, platform::Loop& loop) : _extensions(extensions), _loop(loop) {}

    // Null when the platform has extensions, but not this one.
    std::shared_ptr<platform::NativeContext> createExtensionContext(const std::string& id, const std::string& type);

private:
    platform::Extensions& _extensions;
    platform::Loop& _loop;
    std::shared_ptr<PageBridge> _bridge;
};

}  // namespace skv::zentrae
