/*
 * Owns the GPU context and the state that goes with it, and passes over changes of program or
 * blending that would alter nothing. The context arrives through a signal after init, and may
 * arrive again; setUpContext then rebuilds everything that belonged to the old one before it tells
 * the listeners. Many methods do nothing without a context, but setTexture, drawTriangles and the
 * unit quad methods rely on one.
 */
#include "vantor/render/Renderer.h"

#include <utility>

#include "platform/Stage.h"
#include "vantor/render/Programs.h"

namespace vantor {

using platform::BlendFactor;
using platform::VertexFormat;

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::init(platform::Stage& stage) {
    resize(stage.fullScreenWidth(), stage.fullScreenHeight());
    // Connected before the request, so that the signal finds its handler however soon the context
    // comes.
    _gpuConnection = stage.gpuCreated.connect(weakCall(this, &Renderer::setUpContext));
    stage.requestGpu();
}

void Renderer::setUpContext(const std::shared_ptr<platform::Gpu>& gpu) {
    _gpuContext = gpu;
    // The new programs may lie where the old ones did. The blend name in force stays: a new context starts with the
    // factors that NONE sets, so only another name has to be set again.
    _currentProgram = nullptr;

    prepareUnitQuad();
    // The size is unchanged, but the new context's back buffer has yet to be configured.
    resize(_viewport.width, _viewport.height);
    _programs = std::make_unique<Programs>(*gpu);
    setBlendType(BlendType::NONE);
    setProgram(getProgram(STANDARD));
    // The constants were set on the old context, or skipped for want of one, so they are sent
    // again.
    uploadProjection();

    // Comes last, so that listeners can create textures and draw at once.
    if (!std::exchange(_inited, true)) dispatch(Event::COMPLETE);
    dispatch(Event::CONTEXT_CREATED);
}

void Renderer::prepareUnitQuad() {
    static constexpr float CORNERS[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static constexpr std::uint32_t INDICES[] = {0, 1, 2, 2, 3, 0};
    _unitQuad = _gpuContext->createVertexBuffer(sizeof(CORNERS[0]));
    _gpuContext->upload(*_unitQuad, std::as_bytes(std::span(CORNERS)));
    _unitQuadIndices = _gpuContext->createIndexBuffer(INDICES);
}

void Renderer::resize(int width, int height) {
    // Equal sizes are the only sign that the stage follows the viewport. Both start at 640 by 960,
    // so a first resize to 1280 by 1920 takes the stage along; after setStageSize(320, 480) it
    // stays behind.
    if (_stage == _viewport) _stage = {width, height};
    _viewport = {width, height};
    if (canDraw()) _gpuContext->configureBackBuffer(width, height);
    computeProjection();
}

void Renderer::setStageSize(int width, int height) {
    _stage = {width, height};
    computeProjection();
    uploadProjection();
}

void Renderer::computeProjection() {
    // Two rows of four, each dotted with (x, y, 0, 1) in the shader. On a stage of 640 by 960, x
    // from 0 to 640 becomes -1 to 1, and y from 0 to 960 becomes 1 to -1, so the origin is the top
    // left corner.
    _projectionMatrix = {2 / float(_stage.width), 0, 0, -1, 0, -2 / float(_stage.height), 0, 1};
}

void Renderer::uploadProjection() {
    if (_gpuContext) _gpuContext->setVertexConstants(Programs::PROJECTION, _projectionMatrix);
}

void Renderer::setColor(std::uint32_t rgb) {
    const auto color = platform::Pixel::fromRgb(rgb);
    setColor(color.r / 255.0, color.g / 255.0, color.b / 255.0);
}

void Renderer::beginFrame() {
    _drawCalls = 0;
    if (_gpuContext) _gpuContext->clear(_clearColor[0], _clearColor[1], _clearColor[2]);
}

void Renderer::endFrame() {
    if (_gpuContext) _gpuContext->present();
}

platform::GpuProgram* Renderer::getProgram(State state, bool compressed, bool alpha) const {
    return _programs ? _programs->find(state, compressed, alpha) : nullptr;
}

bool Renderer::changeState(State state, bool compressed, bool alpha) {
    // Recorded even if there is no program yet and the call answers false.
    _state = state;
    _compressedState = compressed;
    _alphaState = alpha;
    return setProgram(getProgram(state, compressed, alpha));
}

bool Renderer::setProgram(platform::GpuProgram* program) {
    if (!program || program == _currentProgram) return false;
    _currentProgram = program;
    // Programs read different numbers of slots, so none may keep a buffer meant for the last
    // program. Whoever gets true must bind again before drawing.
    for (int slot = 0; slot < platform::Gpu::VERTEX_SLOTS; ++slot) {
        _gpuContext->setVertexBufferAt(slot, nullptr, 0, VertexFormat::FLOAT_2);
    }
    _gpuContext->setProgram(*program);
    return true;
}

void Renderer::setBlendType(BlendType blend) {
    // Without a context the name is not recorded, so the same call still takes effect once there
    // is one.
    if (!_gpuContext || std::exchange(_blendType, blend) == blend) return;
    if (blend == BlendType::NONE) {
        _gpuContext->setBlendFactors(BlendFactor::ONE, BlendFactor::ZERO);
    } else if (blend == BlendType::SCREEN) {
        // The result is source + destination * (1 - alpha), which suits colours already multiplied
        // by their alpha.
        _gpuContext->setBlendFactors(BlendFactor::ONE, BlendFactor::ONE_MINUS_SOURCE_ALPHA);
    } else if (blend == BlendType::ALPHA) {
        _gpuContext->setBlendFactors(BlendFactor::SOURCE_ALPHA, BlendFactor::ONE_MINUS_SOURCE_ALPHA);
    }
}

void Renderer::setStencil(platform::StencilMode mode, int reference) {
    if (_gpuContext) _gpuContext->setStencil(mode, reference);
}

Ref<VantorTexture> Renderer::createTexture(Bitmap bitmap, bool scaleEnabled) {
    return makeRef<VantorTexture>(*this, std::move(bitmap), scaleEnabled);
}

Ref<VantorTexture> Renderer::createCompressedTexture(std::string bytes) {
    return makeRef<VantorTexture>(*this, std::move(bytes));
}

bool Renderer::setTexture(const VantorTexture& texture) {
    if (!texture.nativeTexture()) return false;
    _gpuContext->setTexture(*texture.nativeTexture());
    return true;
}

void Renderer::drawTriangles(platform::GpuIndexBuffer& indices, int firstIndex, int triangles) {
    ++_drawCalls;
    _gpuContext->drawTriangles(indices, firstIndex, triangles);
}

void Renderer::bindUnitQuad() {
    // The clip programs read only a position, so one slot is enough.
    _gpuContext->setVertexBufferAt(0, _unitQuad.get(), 0, VertexFormat::FLOAT_2);
}

void Renderer::drawUnitQuad() {
    drawTriangles(*_unitQuadIndices, 0, 2);
}

}  // namespace vantor
