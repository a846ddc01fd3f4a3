/*
 * Runs whole frames through the engine and checks what happens in each and in which order, from
 * the start-up through tweens, pointer input and contexts to the console. All tests but the first
 * use the Scene fixture, here called FrameLoop; the first makes its own engine, because it watches
 * the start itself. Tests ask for frames explicitly, which is why they can expect exact counts.
 * Errors thrown on purpose are looked for in a LogCapture.
 */
#include <sanitizer/allocator_interface.h>

#include <atomic>

#include "support/EventRecorder.h"
#include "support/LogCapture.h"
#include "support/NullGpu.h"
#include "vantor/Console.h"
#include "vantor/Scene.h"
#include "vantor/display/MovieClip.h"
#include "vantor/events/TouchEvent.h"
#include "vantor/text/TextField.h"

#pragma weak __sanitizer_install_malloc_and_free_hooks

namespace test {
namespace {

using namespace vantor;
using FrameLoop = Scene;

TEST(EngineStart, CompletesOnceOnALaterTurnAndThenRunsTheMainLoop) {
    TestPlatform platform;
    const auto engine = makeRef<Vantor>(platform);
    const auto heard = recordEvents(*engine, {Event::RESIZE, Event::COMPLETE});
    int loops = 0;
    engine->mainLoop = [&] { ++loops; };
    // Runs a frame of the stage before the engine is complete, so the main loop must not be called
    // yet.
    platform.testStage().runFrame();
    EXPECT_EQ(loops, 0);

    platform.frame();
    // A context lost and restored must not complete the engine a second time: COMPLETE is heard
    // once, and the loop runs once for each platform.frame().
    platform.testStage().loseGpu();
    platform.testStage().restoreGpu();
    platform.frame();
    EXPECT_EQ(heard->types, (std::vector<std::string>{"RESIZE", "COMPLETE"}));
    EXPECT_EQ(loops, 2);

    engine->disableTick();
    // Repeated on purpose, as a second call must change nothing. Only the main loop stops; the
    // frame rate can still be read.
    engine->disableTick();
    platform.play(3 * SECOND);
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(engine->fps(), 61);
}

TEST_F(FrameLoop, AnErrorCostsOneFrameAndAnUnknownLayerKindNone) {
    const LogCapture log;
    EXPECT_EQ(engine->getLayer(static_cast<LayerType>(7)), nullptr);
    int loops = 0;
    engine->mainLoop = [&] {
        // Only the first call throws, so a count of 2 proves that the next frame ran as usual.
        if (++loops == 1) throw std::runtime_error("slip");
    };
    platform.frame(2);
    EXPECT_EQ(loops, 2);
    EXPECT_TRUE(log.hasError("slip"));
}

TEST_F(FrameLoop, AFailingCompletionEndsItsFrameAndTheLaterTweensStepInTheNext) {
    const LogCapture log;
    const auto quad = addQuad(addLayer(), {0, 0, 10, 10});
    // With no duration this tween ends in the first frame. Its y is set before the completion
    // throws, but the error keeps the x tween and the main loop from that frame's turn.
    engine->tween(quad, 0).y(5).onComplete([] { throw std::runtime_error("slip"); });
    engine->tween(quad, 1).x(100);
    int loops = 0;
    engine->mainLoop = [&] { ++loops; };

    platform.frame();
    EXPECT_TRUE(log.hasError("slip"));
    EXPECT_EQ(quad->y(), 5);
    EXPECT_EQ(quad->x(), 0);
    EXPECT_EQ(loops, 0);
    platform.frame();
    EXPECT_GT(quad->x(), 0);
    EXPECT_EQ(loops, 1);
}

TEST_F(FrameLoop, ANewContextSetsTheBlendAgainOnlyWhenANameOtherThanNoneIsInForce) {
    addQuad(addLayer(), {0, 0, 10, 10});
    // Leaves the layer's blend in force, so the first new context has something to reset. No frame
    // is drawn between the two contexts, so the second has nothing.
    platform.frame();
    const auto first = std::make_shared<NullGpu>();
    const auto second = std::make_shared<NullGpu>();
    stage.gpuCreated.emit(first);
    stage.gpuCreated.emit(second);
    EXPECT_EQ(first->blendChanges, 1) << "from the layer's SCREEN to NONE";
    EXPECT_EQ(second->blendChanges, 0) << "NONE was still in force";
    platform.frame();
    EXPECT_EQ(second->blendChanges, 1);
}

TEST_F(FrameLoop, PointerInputWaitsForTheFrameAndIsScaledToTheVirtualStage) {
    const auto quad = addQuad(addLayer(), {0, 0, 100, 100});
    const auto heard = recordEvents(*quad, {TouchEvent::TOUCH});
    const auto touch = [&] { return *heard->last<TouchEvent>().getTouch(quad); };
    engine->setStageSize(320, 480);

    stage.press({150, 40});
    EXPECT_TRUE(heard->events.empty());
    platform.frame();
    // A virtual stage of 320 by 480 halves the coordinates here: 150, 40 arrives as 75, 20.
    EXPECT_EQ(touch().getLocation(), (Point{75, 20}));
    stage.moveTo({160, 40});
    platform.frame();
    EXPECT_EQ(touch().phase(), TouchPhase::MOVED);
    stage.release({160, 40});
    // Release and move fall into one frame, so the last event heard already shows the pointer
    // hovering.
    stage.moveTo({170, 40});
    platform.frame();
    EXPECT_EQ(touch().phase(), TouchPhase::HOVER);

    heard->events.clear();
    engine->disableTouch();
    stage.tap({10, 10});
    platform.frame();
    EXPECT_TRUE(heard->events.empty());

    stage.hasMouseCursor = false;
    stage.touchPointMode = true;
    engine->enableTouch();
    // The last argument is the pointer's id, which must reach the listener unchanged.
    stage.sendPointer({platform::PointerAction::DOWN, 10, 10, platform::PointerKind::TOUCH, 3});
    platform.frame();
    EXPECT_EQ(heard->last<TouchEvent>().cloneTouches().back().id(), 3);
}

TEST_F(FrameLoop, TheConsoleShowsFiguresAndOpensItsLogOnATouch) {
    const LogCapture fontsNotUnderTest;
    engine->setProfiler(true);
    Console& console = *engine->console();
    for (const char* text : {"one", "two", "three"}) console.log(text);
    stage.tap({5, 55});
    platform.play(1100);
    EXPECT_EQ(console.fps->text() + ", " + console.memory->text(), "fps 61, mem 48");
    // Of the three lines the log shows the newest two, in the order they were written.
    EXPECT_EQ(console.logger->text(), "two ***** three ***** ");
    EXPECT_EQ(console.logger->parent(), &console);
    engine->setProfiler(false);
    EXPECT_EQ(console.parent(), nullptr);
}

TEST_F(FrameLoop, ASteadyFrameAllocatesNothing) {
    // The hook is declared weak, so its address is null where no sanitizer is linked in, and there
    // is nothing to count with.
    if (!&__sanitizer_install_malloc_and_free_hooks) GTEST_SKIP() << "counting needs AddressSanitizer";
    const auto frames = makeRef<FrameList>();
    for (int i = 0; i < 2; ++i) frames->push_back(makeRef<Frame>(engine->createTexture(quarters())));
    for (const LayerType kind : {LayerType::FAST, LayerType::DISPLAY_LIST, LayerType::MOVIECLIP}) {
        const auto group = add<DisplayObject>(addLayer(kind), {});
        group->setMask({0, 0, 50, 50});
        // Together more than the vertex stream starts out with.
        for (int i = 0; i < 70; ++i) {
            // Seventy rows of a hundred quads in each of three layers make 21,000, with colours
            // and alphas mixed so that runs keep breaking.
            const auto row = add<DisplayObject>(group, {});
            for (int j = 0; j < 100; ++j) addQuad(row, {0, 0, 4, 4}, j % 3)->setAlpha(j % 7 ? 1 : 0.5);
        }
        const auto movie = add<MovieClip>(group, {});
        movie->setFrames(frames);
        movie->play();
        addClip(group, {}, {Matrix{}, Matrix{}});
        engine->tween(group, 60).x(100);
    }
    // Lets buffers grow to their working size first, since only the frames after these are
    // counted.
    platform.frame(10);

    // Static, because a lambda passed as a plain function pointer can capture nothing, and atomic,
    // because other threads may allocate too.
    static std::atomic<int> allocations;
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { ++allocations; },
                                              [](const volatile void*) {});
    const int before = allocations;
    platform.frame(20);
    EXPECT_EQ(allocations - before, 0);
}

}  // namespace
}  // namespace test
