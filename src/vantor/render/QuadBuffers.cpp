/*
 * Holds the quads of a layer on the GPU, with an index buffer that is filled once for the whole
 * capacity and reused while the quads fit. A successful upload has to come before bind and draw,
 * which use the buffers unchecked.
 */
#include "vantor/render/QuadBuffers.h"

#include <vector>

#include "vantor/render/Renderer.h"

namespace vantor {
namespace {

constexpr std::uint32_t CORNERS = 4;
// Two triangles that share the edge between corners 1 and 3.
constexpr std::array<std::uint32_t, 6> QUAD_PATTERN{0, 3, 1, 3, 2, 1};

}  // namespace

bool QuadBuffers::upload(platform::Gpu& gpu, std::span<const QuadVertices> quads) {
    const auto bytes = std::as_bytes(quads);
    // The capacity itself is never reached: 10 holds up to 9 quads, and the tenth doubles it to
    // 20.
    if (_vertexBuffer && quads.size() < _capacity && gpu.upload(*_vertexBuffer, bytes)) return true;

    // There are no buffers yet, or they are full, or they went with a lost context.
    if (gpu.lost()) return false;
    while (quads.size() >= _capacity) _capacity *= 2;
    create(gpu);
    return gpu.upload(*_vertexBuffer, bytes);
}

void QuadBuffers::create(platform::Gpu& gpu) {
    std::vector<std::uint32_t> indices;
    indices.reserve(_capacity * QUAD_PATTERN.size());
    for (std::uint32_t quad = 0; quad < _capacity; ++quad) {
        // Quad 2 owns vertices 8 to 11 and gets the indices 8, 11, 9, 11, 10, 9.
        for (const std::uint32_t corner : QUAD_PATTERN) indices.push_back(quad * CORNERS + corner);
    }
    _vertexBuffer = gpu.createVertexBuffer(sizeof(Vertex));
    _indexBuffer = gpu.createIndexBuffer(indices);
}

void QuadBuffers::bind(platform::Gpu& gpu) {
    using platform::VertexFormat;
    gpu.setVertexBufferAt(0, _vertexBuffer.get(), offsetof(Vertex, x), VertexFormat::FLOAT_2);
    gpu.setVertexBufferAt(1, _vertexBuffer.get(), offsetof(Vertex, u), VertexFormat::FLOAT_2);
    gpu.setVertexBufferAt(2, _vertexBuffer.get(), offsetof(Vertex, color), VertexFormat::BYTES_4);
}

void QuadBuffers::draw(Renderer& renderer, int firstQuad, int quads) {
    // Each quad has six indices, so quad 3 starts at index 18.
    renderer.drawTriangles(*_indexBuffer, firstQuad * int{QUAD_PATTERN.size()}, 2 * quads);
}

}  // namespace vantor
