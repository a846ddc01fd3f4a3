/*
 * Checks how tweens move sprite properties over time: first the easing curves as plain functions,
 * then one tween driven by hand, then tweens run by the engine. The hand-driven test owns its
 * Tweener and passes in the elapsed time itself, so it can compare exact values. The fixture tests
 * start their work through engine and then let time pass with platform.frame.
 */
#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "vantor/display/Sprite.h"
#include "vantor/tween/Tweener.h"

namespace vantor {
namespace {

using enum Transitions;

TEST(Transitions, CurvesPassThroughTheirKnownPoints) {
    struct Curve {
        Transitions name;
        double at21, at45, at82, atEnd;
    };
    // Three points inside each curve tell apart shapes that agree at both ends. EASE_IN is the
    // cube of the ratio, so 0.21 gives 0.0093; EASE_IN_OUT fits that into the first half, so 0.42
    // cubed and halved gives 0.037. The last three curves do not end at 1, hence a column for the
    // end.
    const Curve curves[] = {
        {LINEAR, 0.21, 0.45, 0.82, 1},
        {EASE_IN, 0.0093, 0.0911, 0.5514, 1},
        {EASE_OUT, 0.507, 0.8336, 0.9942, 1},
        {EASE_IN_OUT, 0.037, 0.3645, 0.9767, 1},
        {EASE_OUT_IN, 0.4024, 0.4995, 0.6311, 1},
        {EASE_IN_BACK, -0.05, -0.0984, 0.3454, 1},
        {EASE_OUT_BACK, 0.73, 1.0653, 1.0394, 1},
        {EASE_IN_OUT_BACK, -0.05, 0.2956, 1.0472, 1},
        {EASE_OUT_IN_BACK, 0.5227, 0.5072, 0.5056, 1},
        {EASE_IN_ELASTIC, -0.0028, 0.011, -0.2323, 1},
        {EASE_OUT_ELASTIC, 1.0721, 1.0442, 1.0004, 1},
        {EASE_IN_OUT_ELASTIC, 0.0082, -0.125, 0.996, 1},
        {EASE_OUT_IN_ELASTIC, 0.522, 0.499, 0.5127, 1},
        {EASE_IN_BOUNCE, 0.0565, 0.2498, 0.755, 1},
        {EASE_OUT_BOUNCE, 0.3335, 0.8189, 0.9375, 1},
        {EASE_IN_OUT_BOUNCE, 0.1205, 0.4622, 0.9088, 1},
        {EASE_OUT_IN_BOUNCE, 0.4345, 0.4941, 0.5099, 1},
        {EASE_SIN, 0.6129, 0.9877, 0.5358, 0},
        {EASE_BOUNCE, 0.3335, 0.2689, 0.5, 0.7156},
        {EASE_EARTHQUAKE, 0.809, -1, 0.9511, 0},
    };
    for (const Curve& curve : curves) {
        SCOPED_TRACE(static_cast<int>(curve.name));
        const Easing ease = getTransition(curve.name);
        EXPECT_NEAR(ease(0), 0, 1e-9);
        EXPECT_NEAR(ease(0.21), curve.at21, 1e-4);
        EXPECT_NEAR(ease(0.45), curve.at45, 1e-4);
        EXPECT_NEAR(ease(0.82), curve.at82, 1e-4);
        EXPECT_NEAR(ease(1), curve.atEnd, 1e-4);
    }
}

TEST(Tweener, ATweenStartsFromTheValueAtItsFirstStepAndCompletesOnce) {
    const auto tweener = makeRef<Tweener>();
    const auto parent = makeRef<Sprite>();
    const auto sprite = makeRef<Sprite>();
    parent->setScale(0.5);
    parent->addChild(sprite);
    int completions = 0;
    const auto tween = makeRef<Tween>(sprite, 1);
    Tweening(tween.get(), sprite.get()).x(100).scale(3).onComplete([&] { ++completions; });
    tweener->add(tween);
    // Set after the tween was added, yet the tween must start from 20: it reads the start value at
    // its first step.
    sprite->setX(20);

    tweener->advanceTime(0.25);
    // A quarter of the way from 20 to 100 is 20 + 0.25 * 80 = 40. The scale goes from 1 to 3, so
    // it is 1 + 0.25 * 2 = 1.5, and the parent's 0.5 must not enter into it.
    EXPECT_EQ(sprite->x(), 40);
    EXPECT_EQ(sprite->baseScaleX(), 1.5);
    tweener->advanceTime(0.5);
    EXPECT_EQ(completions, 0);
    // Far more than the time left, so the value must stop at 100 instead of running past it.
    tweener->advanceTime(9);
    EXPECT_EQ(sprite->x(), 100);

    sprite->setX(7);
    tweener->advanceTime(1);
    EXPECT_EQ(sprite->x(), 7);
    EXPECT_EQ(completions, 1);
}

class TweenTest : public test::EngineTest {};

TEST_F(TweenTest, RemovingATargetsTweensSkipsTheirCompletionsButNotItsDelayedCalls) {
    const auto sprite = makeRef<Sprite>();
    engine->tween(sprite, 0.1).x(50).onComplete(sprite.get(), &Sprite::setVisible, false);
    engine->delay(0.1, sprite.get(), &Sprite::setY, 5);
    engine->removeTweens(sprite);
    // The frames must cover more than the 0.1 given to both, or the unchanged x would prove
    // nothing.
    platform.frame(10);
    EXPECT_EQ(sprite->x(), 0);
    EXPECT_TRUE(sprite->visible());
    EXPECT_EQ(sprite->y(), 5);
}

TEST_F(TweenTest, ATweenStartedByACompletionWaitsForTheNextFrame) {
    const auto sprite = makeRef<Sprite>();
    // Both tweens last no time at all, so without the wait the first frame would leave x at 2.
    engine->tween(sprite, 0).x(1).onComplete([&] { engine->tween(sprite, 0).x(2); });
    platform.frame();
    EXPECT_EQ(sprite->x(), 1);
    platform.frame();
    EXPECT_EQ(sprite->x(), 2);
}

TEST_F(TweenTest, ATweenOutlivesItsStarterAndThenLetsGoOfEverything) {
    auto starter = makeRef<Sprite>();
    auto target = makeRef<Sprite>();
    const Weak<Sprite> watchedStarter = starter;
    const Weak<Sprite> watchedTarget = target;
    double reached = 0;
    engine->tween(target, 0.5).x(30).onComplete(starter.get(), [&] { reached = watchedTarget->x(); });
    starter->destroy();
    // From here the test holds only weak references, so it is the running tween that keeps both
    // sprites alive.
    starter = target = nullptr;

    // Stops short of the tween's 0.5; the next 30 carry it past the end. The completion must run
    // although its starter was destroyed.
    platform.frame(10);
    EXPECT_TRUE(watchedStarter && watchedTarget);
    platform.frame(30);
    EXPECT_EQ(reached, 30);
    EXPECT_FALSE(watchedStarter || watchedTarget);
}

}  // namespace
}  // namespace vantor
