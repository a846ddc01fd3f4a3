#pragma once

#include "platform/Platform.h"
#include "vantor/render/Renderer.h"

namespace vantor {

// What the engine's fonts and colours are made with. Not to be confused with the game's service context.
class Context : public RefCounted {
public:
    explicit Context(platform::Platform& platform) : platform(platform) {}

    platform::Platform& platform;
    const Ref<Renderer> renderer = makeRef<Renderer>();
};

}  // namespace vantor
