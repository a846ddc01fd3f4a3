#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "platform/Gpu.h"
#include "vantor/render/VertexStream.h"

namespace vantor {

class Renderer;

// A layer's own vertex and index buffers. They are made when first needed, grow by doubling and never shrink.
class QuadBuffers {
public:
    // Answers false when the GPU will not take the quads.
    bool upload(platform::Gpu& gpu, std::span<const QuadVertices> quads);
    void bind(platform::Gpu& gpu);
    void draw(Renderer& renderer, int firstQuad, int quads);

private:
    void create(platform::Gpu& gpu);

    std::size_t _capacity = 10;
    std::unique_ptr<platform::GpuVertexBuffer> _vertexBuffer;
    std::unique_ptr<platform::GpuIndexBuffer> _indexBuffer;
};

}  // namespace vantor
