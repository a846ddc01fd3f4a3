/*
 * Runs the display engine: it joins the stage's signals to the renderer, the layers, the touch
 * processor and the tweener. The constructor connects pointer and resize signals and starts the
 * renderer, but frames are handled only after the renderer reports COMPLETE. From then on a frame
 * takes in touches, advances tweens and draws the layers, in that order, followed by mainLoop if
 * one is set. destroy() cuts the connections and empties the tweener and the layers, after which
 * new tweens and tick changes are ignored.
 */
#include "vantor/Vantor.h"

#include <utility>

#include "platform/Log.h"
#include "platform/Stage.h"
#include "vantor/Console.h"
#include "vantor/events/ResizeEvent.h"
#include "vantor/events/TouchProcessor.h"
#include "vantor/render/ColorManager.h"
#include "vantor/render/Context.h"
#include "vantor/render/DisplayListLayer.h"
#include "vantor/render/GPUMovieClipLayer.h"
#include "vantor/text/FontManager.h"
#include "vantor/tween/Tweener.h"

namespace vantor {
namespace {

using platform::Millis;
using platform::PointerAction;
using platform::PointerKind;

constexpr Millis SECOND = 1000;
constexpr double FRAME_RATE = 60;
// The clear colour of standard mode: the brown of the earth.
constexpr double EARTH[] = {0.439, 0.207, 0.007};

Ref<Layer> makeLayer(LayerType kind, BlendType blend, Renderer& renderer) {
    switch (kind) {
        case LayerType::FAST: return makeRef<Layer>(blend, renderer);
        case LayerType::DISPLAY_LIST: return makeRef<DisplayListLayer>(blend, renderer);
        case LayerType::MOVIECLIP: return makeRef<GPUMovieClipLayer>(renderer);
    }
    platform::logError("Unknown kind of layer:", kind);
    return nullptr;
}

}  // namespace

Vantor::Vantor(platform::Platform& platform)
    : _stage(*platform.stage),
      _clock(*platform.clock),
      _layers(makeRef<LayerList>()),
      _context(makeRef<Context>(platform)),
      _lastTime(_clock.monotonicMillis()) {
    _fonts = makeRef<FontManager>(*_context);
    _colors = makeRef<ColorManager>(renderer());
    _tweener = makeRef<Tweener>();
    _touchProcessor = makeRef<TouchProcessor>(_layers);

    _stage.setFrameRate(FRAME_RATE);
    enableTouch();
    _resizeConnection = _stage.resized.connect([this] {
        platform::logInfo("onresize ", _stage.fullScreenWidth(), _stage.fullScreenHeight());
        followStageSize();
    });
    followStageSize();
    // Listening comes before init, so a COMPLETE sent while init is still running is not lost.
    renderer().addEventListener(Event::COMPLETE, this, &Vantor::onRendererReady);
    renderer().init(_stage);
}

Vantor::~Vantor() = default;

void Vantor::destroy() {
    EventDispatcher::destroy();
    renderer().removeListenersOf(this);
    // The connected handlers capture a plain `this`, which does not keep the object alive, so they
    // must not outlast it.
    _frameConnection = _pointerConnection = _resizeConnection = nullptr;
    mainLoop = nullptr;
    _tweener->purge();
    _layers->clear();
}

Renderer& Vantor::renderer() const {
    return *_context->renderer;
}

void Vantor::onRendererReady() {
    // Sizes are settled before COMPLETE goes out, so its listeners find the viewport already set.
    followStageSize();
    dispatch(Event::COMPLETE);
    enableTick();
}

void Vantor::enableTick() {
    // A COMPLETE listener may have destroyed the object just before this call; connecting then
    // would bring the frames back.
    if (destroyed()) return;
    _frameConnection = _stage.frameStarted.connect([this] {
        tick();
        if (mainLoop) mainLoop();
    });
}

// Only mainLoop is left out: touches, tweens and drawing go on, through a connection that takes
// the place of the one from enableTick.
void Vantor::disableTick() {
    if (!destroyed()) _frameConnection = _stage.frameStarted.connect([this] { tick(); });
}

void Vantor::tick() {
    const Millis now = _clock.monotonicMillis();
    // The exchange stores this frame's time for the next one. The touch processor gets the
    // difference in milliseconds and the tweener in seconds, so 16 becomes 0.016.
    const auto elapsed = double(now - std::exchange(_lastTime, now));
    // Touches and tweens come before drawing, so what they change is seen in this same frame.
    _touchProcessor->tick(elapsed);
    _tweener->advanceTime(elapsed / SECOND);

    Renderer& target = renderer();
    target.beginFrame();
    target.vertexStream().rewind();
    // By position, since a handler called from a layer may make another.
    for (std::size_t i = 0; i < _layers->size(); ++i) (*_layers)[i]->draw();
    target.endFrame();
    countFrame(now);
}

// Counts frames until more than a second has passed since the window began, then publishes the
// count and opens a new window. A frame at exactly 1000 milliseconds still belongs to the old one.
void Vantor::countFrame(Millis now) {
    ++_currentFps;
    if (now <= _fpsWindowStart + SECOND) return;
    // Must come before the exchange below, which sets _currentFps back to 0.
    if (_profiler) _console->showFigures(_currentFps, _stage.privateMemory());
    _fps = std::exchange(_currentFps, 0);
    _fpsWindowStart = now;
}

DisplayObject* Vantor::hitTest(double x, double y) const {
    return _touchProcessor->hitTest(x, y);
}

bool Vantor::multitouchEnabled() const {
    return _stage.touchPointMode;
}

void Vantor::enableTouch() {
    // One kind of pointer is listened to and the other is dropped: the mouse if there is a cursor
    // or multitouch is off, otherwise touch. The choice is made on connecting, so a later change
    // of touchPointMode takes effect only when enableTouch is called again.
    const PointerKind kind = _stage.hasMouseCursor || !multitouchEnabled() ? PointerKind::MOUSE : PointerKind::TOUCH;
    _pointerConnection = _stage.pointer.connect([this, kind](const platform::PointerEvent& event) {
        if (event.kind == kind) onPointer(event);
    });
}

void Vantor::disableTouch() {
    _pointerConnection = nullptr;
}

void Vantor::onPointer(const platform::PointerEvent& event) {
    const bool mouse = event.kind == PointerKind::MOUSE;
    // A mouse also reports moves with no button down, which are hovering; a moving finger is by
    // nature pressed.
    TouchPhase phase = mouse && !_leftMouseDown ? TouchPhase::HOVER : TouchPhase::MOVED;
    if (event.action != PointerAction::MOVE) {
        // An action that is neither MOVE nor DOWN counts as a release, and the phase becomes
        // ENDED.
        _leftMouseDown = event.action == PointerAction::DOWN;
        phase = _leftMouseDown ? TouchPhase::BEGAN : TouchPhase::ENDED;
    }
    // The mouse has the fixed id 0. Dividing by the scale turns screen places into stage places:
    // with a scale of 2, an x of 500 becomes 250.
    _touchProcessor->enqueue(mouse ? 0 : event.touchId, phase, event.x / _scaleX, event.y / _scaleY);
}

void Vantor::followStageSize() {
    setViewport(_stage.fullScreenWidth(), _stage.stageHeight());
    dispatch<ResizeEvent>(Event::RESIZE, _stage.stageWidth(), _stage.stageHeight());
}

void Vantor::setStageSize(int width, int height) {
    renderer().setStageSize(width, height);
    // Screen pixels for each stage unit, which onPointer divides by: a screen 2000 wide with a
    // stage width of 1000 gives 2. The width and height must not be 0.
    _scaleX = double(_stage.fullScreenWidth()) / width;
    _scaleY = double(_stage.fullScreenHeight()) / height;
}

void Vantor::setViewport(int width, int height) {
    renderer().resize(width, height);
}

int Vantor::stageWidth() const {
    return renderer().viewportWidth();
}

int Vantor::stageHeight() const {
    return renderer().viewportHeight();
}

void Vantor::setColor(std::uint32_t rgb) {
    renderer().setColor(rgb);
}

void Vantor::setColor(double r, double g, double b) {
    renderer().setColor(r, g, b);
}

void Vantor::addTween(Tween* tween) {
    // After destroy() the tweener has been purged and no frame would advance a new tween.
    if (!destroyed()) _tweener->add(tween);
}

void Vantor::removeTweens(const RefCounted* target) {
    _tweener->removeTweens(target);
}

Ref<Layer> Vantor::getLayer(LayerType kind, BlendType blend) {
    Ref<Layer> layer = makeLayer(kind, blend, renderer());
    // Layers are drawn in the order they were made. An unknown kind gives null and is kept out of
    // the list, because tick() follows its entries unchecked.
    if (layer) _layers->push_back(layer);
    return layer;
}

Ref<VantorTexture> Vantor::createTexture(Bitmap bitmap, bool scaleEnabled) {
    return renderer().createTexture(std::move(bitmap), scaleEnabled);
}

Ref<VantorTexture> Vantor::createCompressedTexture(std::string bytes) {
    return renderer().createCompressedTexture(std::move(bytes));
}

void Vantor::setTutorialMode() {
    switchMode(true);
}

void Vantor::setStandardMode() {
    switchMode(false);
}

bool Vantor::touching() const {
    return _touchProcessor->pressed();
}

// Switches touch handling, the existing layers and the clear colour together. The event goes out
// last, so listeners find the new mode in place.
void Vantor::switchMode(bool tutorial) {
    _touchProcessor->setTutorialMode(tutorial);
    for (Layer* layer : *_layers) tutorial ? layer->setTutorialMode() : layer->setStandardMode();
    const double light = tutorial ? DisplayObject::GREYED : 1;
    setColor(EARTH[0] * light, EARTH[1] * light, EARTH[2] * light);
    dispatch(tutorial ? START_TUTORIAL : STOP_TUTORIAL);
}

void Vantor::setProfiler(bool on) {
    _profiler = on;
    if (on) {
        // The console is made once and kept while the profiler is off, along with the texts logged
        // to it.
        if (!_console) _console = makeRef<Console>(*_fonts);
        // The new layer goes to the end of the list, so the panel is drawn after the layers that
        // exist by now.
        _profilerLayer = getLayer(LayerType::FAST, BlendType::SCREEN);
        _profilerLayer->addChild(_console);
    } else if (_console && _console->parent()) {
        _profilerLayer->removeChild(_console);
    }
}

}  // namespace vantor
