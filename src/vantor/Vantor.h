#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Clock.h"
#include "platform/Signal.h"
#include "vantor/Lists.h"
#include "vantor/events/EventDispatcher.h"
#include "vantor/render/BlendType.h"
#include "vantor/render/LayerType.h"
#include "vantor/tween/Tweening.h"

namespace platform {
class Stage;
struct Platform;
struct PointerEvent;
}  // namespace platform

namespace vantor {

class ColorManager;
class Console;
class Context;
class DisplayObject;
class FontManager;
class Layer;
class Renderer;
class TouchProcessor;
class Tweener;
class VantorTexture;

using LayerList = SharedList<Ref<Layer>>;

// The engine's entry point, which runs the frame: touches, tweens, the layers, and then the game's `mainLoop`.
// It sends COMPLETE once, when the first GPU context is ready, and RESIZE as a ResizeEvent.
class Vantor : public EventDispatcher {
public:
    static constexpr EventType START_TUTORIAL = "start_tutuorial";
    static constexpr EventType STOP_TUTORIAL = "stop_tutuorial";

    // Whether textures keep their source so as to survive a lost GPU context. While they do, `dispose` frees nothing.
    static inline bool hls = true;

    explicit Vantor(platform::Platform& platform);
    ~Vantor() override;

    void tick();
    // With the tick disabled, frames are still drawn but `mainLoop` is not called.
    void enableTick();
    void disableTick();
    void enableTouch();
    void disableTouch();
    // False from disableTouch to enableTouch, while a scene of the game's own holds the screen.
    bool touchEnabled() const { return _pointerConnection != nullptr; }
    bool multitouchEnabled() const;
    // What a touch at this point of the virtual stage would land on.
    DisplayObject* hitTest(double x, double y) const;

    // The virtual stage, which is stretched over the whole screen.
    void setStageSize(int width, int height);
    void setViewport(int width, int height);
    // The viewport, in screen pixels.
    int stageWidth() const;
    int stageHeight() const;
    // The clear colour.
    void setColor(std::uint32_t rgb);
    void setColor(double r, double g, double b);

    // Starts a tween of a pointer's, Ref's or Weak's object. The result takes its properties and completion.
    template <class Pointer>
    auto tween(const Pointer& target, double seconds, Transitions transition = Transitions::LINEAR) {
        const auto started = makeRef<Tween>(&*target, seconds, transition);
        addTween(started);
        return Tweening(started.get(), &*target);
    }
    // Calls a method or lambda later, and keeps the object alive until then: `delay(0.3, this, &Car::leave)`.
    // `removeTweens` does not cancel it, nor does destroying the object.
    template <class Object, class Call, class... Args>
    void delay(double seconds, Object* object, Call call, Args... args) {
        addTween(makeRef<DelayedCall>(heldCall(object, call, args...), seconds));
    }
    void addTween(Tween* tween);
    // Drops the target's tweens without finishing them.
    void removeTweens(const RefCounted* target);

    // Makes a layer above all the others, for the rest of the run.
    Ref<Layer> getLayer(LayerType kind, BlendType blend = BlendType::ALPHA);
    const LayerList& layers() const { return *_layers; }
    Ref<VantorTexture> createTexture(platform::Bitmap bitmap, bool scaleEnabled = true);
    Ref<VantorTexture> createCompressedTexture(std::string bytes);

    Context& context() const { return *_context; }
    Renderer& renderer() const;
    FontManager& fonts() const { return *_fonts; }

    // In tutorial mode everything is drawn with its tint, and only what is highlighted can be touched.
    void setTutorialMode();
    void setStandardMode();
    // Whether a finger is on the screen: what it pressed will take its release as a tap, whatever mode comes between.
    bool touching() const;

    bool profiler() const { return _profiler; }
    void setProfiler(bool on);
    // None until the profiler is first switched on.
    Console* console() const { return _console; }

    // The frames of the last full second.
    int fps() const { return _fps; }

    // Stops the frames and the input, and lets go of the layers and tweens.
    void destroy() override;

    std::function<void()> mainLoop;

private:
    void onRendererReady();
    void onPointer(const platform::PointerEvent& event);
    void followStageSize();
    void switchMode(bool tutorial);
    void countFrame(platform::Millis now);

    platform::Stage& _stage;
    const platform::Clock& _clock;
    Ref<LayerList> _layers;
    Ref<Context> _context;
    Ref<FontManager> _fonts;
    Ref<ColorManager> _colors;
    Ref<Tweener> _tweener;
    Ref<TouchProcessor> _touchProcessor;
    platform::Connection _frameConnection;
    platform::Connection _pointerConnection;
    platform::Connection _resizeConnection;
    platform::Millis _lastTime;
    bool _leftMouseDown = false;
    // Screen pixels per pixel of the virtual stage.
    double _scaleX = 1;
    double _scaleY = 1;

    platform::Millis _fpsWindowStart = 0;
    int _currentFps = 0;
    int _fps = 30;
    bool _profiler = false;
    Ref<Layer> _profilerLayer;
    Ref<Console> _console;
};

}  // namespace vantor
