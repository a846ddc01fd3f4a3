#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/Gpu.h"
#include "platform/desktop/GlObjects.h"

namespace platform {

// The current OpenGL ES 2 context as a Gpu. It draws into whatever framebuffer the Screen has bound.
// Textures go to the driver when they are first drawn.
class GlesGpu final : public Gpu {
public:
    GlesGpu(int width, int height);

    const GlLife& life() const { return _life; }
    // For when the context has ended: from here on no call reaches the driver.
    void abandon() { _life = nullptr; }
    int backBufferWidth() const { return _width; }
    int backBufferHeight() const { return _height; }
    // Whether a frame was begun since this was last asked.
    bool takeCleared() { return std::exchange(_cleared, false); }

    // The bytes of every texture that any context has been given so far, as a benchmark reports what the pictures
    // themselves need.
    static std::size_t uploadedTextureBytes();

    bool lost() const override { return !_life; }
    int maxTextureSize() const override { return _maxTextureSize; }

    void configureBackBuffer(int width, int height) override;
    void clear(double r, double g, double b) override;
    void present() override;

    std::unique_ptr<GpuTexture> createTexture(int width, int height, const Bitmap& bitmap) override;
    std::unique_ptr<GpuTexture> createCompressedTexture(std::shared_ptr<const std::string> block) override;
    std::unique_ptr<GpuVertexBuffer> createVertexBuffer(std::size_t vertexBytes) override;
    std::unique_ptr<GpuIndexBuffer> createIndexBuffer(std::span<const std::uint32_t> indices) override;
    std::unique_ptr<GpuProgram> createProgram(std::string_view vertexSource, std::string_view fragmentSource,
                                              Addressing addressing) override;
    bool upload(GpuVertexBuffer& buffer, std::span<const std::byte> vertices) override;

    void setProgram(GpuProgram& program) override;
    void setVertexConstants(int first, std::span<const float> values) override;
    void setFragmentConstant(std::span<const float, 4> value) override;
    void setVertexBufferAt(int slot, GpuVertexBuffer* buffer, std::size_t byteOffset, VertexFormat format) override;
    void setTexture(GpuTexture& texture) override;
    void setBlendFactors(BlendFactor source, BlendFactor destination) override;
    void setStencil(StencilMode mode, int reference) override;
    void drawTriangles(GpuIndexBuffer& indices, int firstIndex, int triangles) override;

private:
    struct Program;

    // What drawing needs to know of the program in use.
    struct ProgramFacts {
        GLuint name = 0;
        GLint vertexConstants = -1;
        GLint fragmentConstant = -1;
        GLint wrap = GL_CLAMP_TO_EDGE;
    };

    void applyStencil();
    // Programs of the same sources differ only in their addressing, which is the textures' concern: they share one
    // linked program, which the driver compiles once.
    std::shared_ptr<GlObject> linked(std::string_view vertexSource, std::string_view fragmentSource);

    GlLife _life = std::make_shared<char>();
    int _width;
    int _height;
    GLint _maxTextureSize = 0;
    bool _cleared = false;

    std::map<std::pair<std::string, std::string>, std::weak_ptr<GlObject>> _linked;
    ProgramFacts _program;
    std::array<float, 4 * VERTEX_CONSTANTS> _vertexConstants{};
    std::array<float, 4> _fragmentConstant{};
    bool _constantsStale = true;
    GLenum _blendSource = GL_ONE;
    GLenum _blendDestination = GL_ZERO;
    std::pair<StencilMode, int> _stencil{StencilMode::OFF, 0};
    // Whether the stencil has been cleared since the frame began.
    bool _stencilCleared = false;
    // Only this class binds index buffers on its context.
    GLuint _boundIndices = 0;
};

}  // namespace platform
