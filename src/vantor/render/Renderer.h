#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Gpu.h"
#include "platform/Signal.h"
#include "vantor/events/EventDispatcher.h"
#include "vantor/render/BlendType.h"
#include "vantor/render/VantorTexture.h"
#include "vantor/render/VertexStream.h"

namespace platform {
class Stage;
}

namespace vantor {

class Programs;

// The engine's hold on the GPU context. It sends COMPLETE for the first context, then CONTEXT_CREATED for every one.
class Renderer : public EventDispatcher {
public:
    // What a layer draws with.
    enum State {
        STANDARD,         // heeds only the vertex alpha
        LINEAR,           // clamps, and tints what is translucent
        COLOR,            // always tints: tutorial mode
        MOVIECLIP,        // cut-out clips
        MOVIECLIP_COLOR,  // cut-out clips in tutorial mode
    };

    using Projection = std::array<float, 8>;

    Renderer();
    ~Renderer() override;

    void init(platform::Stage& stage);
    platform::Gpu* getGpuContext() const { return _gpuContext.get(); }
    // Whether there is a context, and it has not been lost.
    bool canDraw() const { return _gpuContext && !_gpuContext->lost(); }

    // The back buffer, in screen pixels. The virtual stage follows it until it is given a size of its own.
    void resize(int width, int height);
    void setViewport(int width, int height) { resize(width, height); }
    int viewportWidth() const { return _viewport.width; }
    int viewportHeight() const { return _viewport.height; }
    void setStageSize(int width, int height);
    const Projection& getWorldMatrix() const { return _projectionMatrix; }

    // The clear colour.
    void setColor(std::uint32_t rgb);
    void setColor(double r, double g, double b) { _clearColor = {r, g, b}; }
    void beginFrame();
    void endFrame();

    // Both answer whether the program changed, in which case the vertex slots are unbound.
    bool changeState(State state, bool compressed, bool alpha);
    bool setProgram(platform::GpuProgram* program);
    State getState() const { return _state; }
    bool getCompressedState() const { return _compressedState; }
    bool getAlphaState() const { return _alphaState; }
    platform::GpuProgram* getProgram(State state, bool compressed = false, bool alpha = true) const;

    void setBlendType(BlendType blend);
    // What is drawn next deepens the mask, where `level` masks cover it already.
    void setMask(int level) { setStencil(platform::StencilMode::RAISE_EQUAL, level); }
    // What is drawn next shows only where `level` masks cover it.
    void endMask(int level) { setStencil(platform::StencilMode::AT_LEAST, level); }
    void turnOffMask() { setStencil(platform::StencilMode::OFF, 1); }

    Ref<VantorTexture> createTexture(Bitmap bitmap, bool scaleEnabled = true);
    Ref<VantorTexture> createCompressedTexture(std::string bytes);
    // Answers false for a texture that is not on the GPU.
    bool setTexture(const VantorTexture& texture);

    VertexStream& vertexStream() { return _vertexStream; }
    void drawTriangles(platform::GpuIndexBuffer& indices, int firstIndex, int triangles);
    // The one quad from which every part of every cut-out clip is drawn.
    void bindUnitQuad();
    void drawUnitQuad();
    // Since the frame began.
    int drawCalls() const { return _drawCalls; }

private:
    struct Size {
        int width = 640;
        int height = 960;
        bool operator==(const Size&) const = default;
    };

    void setUpContext(const std::shared_ptr<platform::Gpu>& gpu);
    void prepareUnitQuad();
    void computeProjection();
    void uploadProjection();
    void setStencil(platform::StencilMode mode, int reference);

    platform::Connection _gpuConnection;
    std::shared_ptr<platform::Gpu> _gpuContext;
    std::unique_ptr<Programs> _programs;
    std::unique_ptr<platform::GpuVertexBuffer> _unitQuad;
    std::unique_ptr<platform::GpuIndexBuffer> _unitQuadIndices;
    VertexStream _vertexStream;
    Size _viewport;
    Size _stage;
    Projection _projectionMatrix{};
    std::array<double, 3> _clearColor{};
    std::optional<BlendType> _blendType;
    platform::GpuProgram* _currentProgram = nullptr;
    State _state = STANDARD;
    bool _compressedState = false;
    bool _alphaState = false;
    bool _inited = false;
    int _drawCalls = 0;
};

}  // namespace vantor
