#pragma once

#include <array>
#include <memory>

#include "platform/Gpu.h"
#include "vantor/render/Renderer.h"

namespace vantor {

// The twelve programs of one GPU context, and which of them each state draws with.
class Programs {
public:
    // Where the programs look for their vertex constants.
    static constexpr int PROJECTION = 0;
    static constexpr int PART_MATRIX = 4;
    static constexpr int PART_BLOCK = 6;
    static constexpr int CLIP_PLACE = 9;

    static constexpr std::size_t COUNT = 12;

    explicit Programs(platform::Gpu& gpu);

    platform::GpuProgram* find(Renderer::State state, bool compressed, bool alpha) const;

private:
    std::array<std::unique_ptr<platform::GpuProgram>, COUNT> _programs;
};

}  // namespace vantor
