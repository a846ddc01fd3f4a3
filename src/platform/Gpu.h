#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/Bitmap.h"

namespace platform {

// Something that lives on one GPU context and is of no use on any other. It may outlive its context.
class GpuResource {
public:
    virtual ~GpuResource() = default;
};

class GpuTexture : public GpuResource {};
class GpuVertexBuffer : public GpuResource {};
class GpuIndexBuffer : public GpuResource {};
class GpuProgram : public GpuResource {};

enum class BlendFactor { ZERO, ONE, SOURCE_ALPHA, ONE_MINUS_SOURCE_ALPHA };
enum class Addressing { REPEAT, CLAMP };
enum class VertexFormat { FLOAT_2, BYTES_4 };

enum class StencilMode {
    OFF,
    RAISE_EQUAL,  // draws where the stored value equals the reference, and adds one there
    AT_LEAST,     // draws where the stored value has reached the reference
};

// A drawing context, with no depth test and no error checks. Its one sampler filters nearest-neighbour.
// Once it is lost, and for resources of another context, every call is harmless.
class Gpu {
public:
    static constexpr int VERTEX_SLOTS = 3;
    static constexpr int VERTEX_CONSTANTS = 10;

    virtual ~Gpu() = default;

    virtual bool lost() const = 0;
    virtual int maxTextureSize() const = 0;

    // The back buffer has a stencil.
    virtual void configureBackBuffer(int width, int height) = 0;
    virtual void clear(double r, double g, double b) = 0;
    virtual void present() = 0;

    // The bitmap takes the top-left corner of the texture.
    virtual std::unique_ptr<GpuTexture> createTexture(int width, int height, const Bitmap& bitmap) = 0;
    // From a block that `CompressedTexture::size` has accepted.
    virtual std::unique_ptr<GpuTexture> createCompressedTexture(std::shared_ptr<const std::string> block) = 0;
    virtual std::unique_ptr<GpuVertexBuffer> createVertexBuffer(std::size_t vertexBytes) = 0;
    virtual std::unique_ptr<GpuIndexBuffer> createIndexBuffer(std::span<const std::uint32_t> indices) = 0;
    // The sources are GLSL ES. The slots are the attributes `position`, `uv` and `color`; the constants are the
    // uniforms `vec4 vc[VERTEX_CONSTANTS]` and `vec4 fc0`, and belong to the context rather than to a program.
    virtual std::unique_ptr<GpuProgram> createProgram(std::string_view vertexSource, std::string_view fragmentSource,
                                                      Addressing addressing) = 0;

    // Replaces what the buffer holds. Answers false when the buffer's context is gone.
    virtual bool upload(GpuVertexBuffer& buffer, std::span<const std::byte> vertices) = 0;

    virtual void setProgram(GpuProgram& program) = 0;
    // Four floats to a constant.
    virtual void setVertexConstants(int first, std::span<const float> values) = 0;
    virtual void setFragmentConstant(std::span<const float, 4> value) = 0;
    virtual void setVertexBufferAt(int slot, GpuVertexBuffer* buffer, std::size_t byteOffset, VertexFormat format) = 0;
    // The texture takes the addressing of the program that is set, so set that first.
    virtual void setTexture(GpuTexture& texture) = 0;
    virtual void setBlendFactors(BlendFactor source, BlendFactor destination) = 0;
    virtual void setStencil(StencilMode mode, int reference) = 0;
    virtual void drawTriangles(GpuIndexBuffer& indices, int firstIndex, int triangles) = 0;
};

}  // namespace platform
