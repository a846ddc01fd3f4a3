/*
 * Feeds pointer steps to a touch processor and checks the taps, events and button states that come
 * out. `play` queues its steps and then ticks once, and that one tick works through the whole
 * queue. The fixture and the processor share one list of layers, so a layer added later is seen by
 * the next tick. Pointer state lives in the processor between calls, which lets some tests spread
 * one gesture over several of them.
 */
#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "support/EventRecorder.h"
#include "support/LogCapture.h"
#include "vantor/display/Button.h"
#include "vantor/display/Quad.h"
#include "vantor/events/TapMediator.h"
#include "vantor/events/TouchProcessor.h"

namespace vantor {
namespace {

using enum TouchPhase;

class TouchTest : public test::EngineTest {
protected:
    struct Step {
        TouchPhase phase;
        double x;
        int id = 0;
    };

    // It covers x 0 to 100 of a new top layer.
    Ref<Quad> addQuad() {
        auto quad = makeRef<Quad>(100, 40);
        addTouchLayer()->addChild(quad);
        return quad;
    }
    // The layer is both made by the engine and entered in the list the processor was given; the
    // latest entry is the top one.
    Layer* addTouchLayer() { return layers->emplace_back(addLayer()); }

    void play(const std::vector<Step>& steps, double elapsed = 16) {
        // The y is always 10, within the 40 high quads, so x alone decides what is hit.
        for (const Step& step : steps) touches->enqueue(step.id, step.phase, step.x, 10);
        touches->tick(elapsed);
    }

    Ref<LayerList> layers = makeRef<LayerList>();
    // Has to come after `layers`, since members are initialised in the order they are declared.
    Ref<TouchProcessor> touches = makeRef<TouchProcessor>(layers);
};

TEST_F(TouchTest, ATapIsAPressAndReleaseWithLittleTravel) {
    // From 10 to 45 is a travel of 35 and still a tap; 36 is not. Travel is the length of the
    // path, so going 20 out and 20 back makes 40 and fails, though the pointer ends where it
    // began. A jump that comes with the release itself is not counted. The press must land on the
    // quad: a hover there beforehand does not make up for a press at 300.
    const std::tuple<const char*, std::vector<Step>, bool> cases[] = {
        {"in place", {{BEGAN, 10}, {ENDED, 10}}, true},
        {"just under the limit", {{BEGAN, 10}, {MOVED, 45}, {ENDED, 45}}, true},
        {"just over the limit", {{BEGAN, 10}, {MOVED, 46}, {ENDED, 46}}, false},
        {"there and back", {{BEGAN, 10}, {MOVED, 30}, {MOVED, 10}, {ENDED, 10}}, false},
        {"the release's own move is free", {{BEGAN, 10}, {ENDED, 90}}, true},
        {"slipping off the edge", {{BEGAN, 95}, {MOVED, 110}, {ENDED, 110}}, true},
        {"sliding on from outside", {{BEGAN, 105}, {MOVED, 95}, {ENDED, 95}}, false},
        {"hovering, then clicking elsewhere", {{HOVER, 10}, {HOVER, 300}, {BEGAN, 300}, {ENDED, 300}}, false},
        {"hovering, then clicking afar at once", {{HOVER, 10}, {BEGAN, 300}, {ENDED, 300}}, false},
    };
    for (const auto& [name, steps, isTap] : cases) {
        // The mediator is on the layer, so the touches reach it by bubbling.
        DisplayObject* container = addQuad()->parent();
        const auto mediator = makeRef<TapMediator>(container, 160);
        const auto taps = test::recordEvents(*container, {TapMediator::TAP});
        play(steps);
        EXPECT_EQ(taps->events.size(), isTap ? 1U : 0U) << name;
    }
}

TEST_F(TouchTest, TheTopLayerIsHitUnlessATutorialHighlightsSomethingBelow) {
    const auto below = addQuad();
    const auto above = addQuad();
    // The highlight has no effect until tutorial mode is switched on: the hover before that goes
    // to the top quad.
    below->highlight();
    const auto heardBelow = test::recordEvents(*below, {TouchEvent::TOUCH});
    const auto heardAbove = test::recordEvents(*above, {TouchEvent::TOUCH});

    play({{HOVER, 10}});
    touches->setTutorialMode(true);
    play({{BEGAN, 10}, {ENDED, 10}});
    EXPECT_EQ(heardAbove->events.size(), 1U);
    // In tutorial mode both press and release pass through to the highlighted quad, and the one
    // above hears nothing more than its hover.
    EXPECT_EQ(heardBelow->events.size(), 2U);
}

TEST_F(TouchTest, APassTakesOneRecordOfEachPointer) {
    const auto heard = test::recordEvents(*addQuad(), {TouchEvent::TOUCH});
    play({{BEGAN, 10, 1}, {BEGAN, 80, 2}, {MOVED, 20, 1}});
    // Pointer 1 has two records, so the tick needs two passes. The first brings one event for each
    // of the two presses, the second one for the move: three in all.
    ASSERT_EQ(heard->events.size(), 3U);
    const std::vector<Touch> last = heard->last<TouchEvent>().cloneTouches();
    ASSERT_EQ(last.size(), 2U);
    // In the last event pointer 1 has gone from 10 to 20, while pointer 2 had no record in that
    // pass and is listed as stationary.
    EXPECT_EQ(last[0].getHorizontalMovement(), 10);
    EXPECT_EQ(last[1].phase(), STATIONARY);
}

// A handler that fails costs its own event only: the other pointers of the pass still hear of theirs, and the
// ended touch is gone.
TEST_F(TouchTest, AFailingHandlerLosesNoOtherPointersEvent) {
    struct Slipping : EventDispatcher {
        void onTouch() { throw std::runtime_error("slip"); }
    };
    const test::LogCapture log;
    const auto failing = addQuad();
    const auto other = addQuad();
    // Moved to 200, the upper quad no longer covers x 10, so pointer 1 reaches the failing quad
    // and pointer 2 this one.
    other->setX(200);
    const auto slipping = makeRef<Slipping>();
    failing->addEventListener(TouchEvent::TOUCH, slipping.get(), &Slipping::onTouch);
    const auto heard = test::recordEvents(*other, {TouchEvent::TOUCH});

    play({{BEGAN, 10, 1}, {BEGAN, 210, 2}});
    play({{ENDED, 10, 1}});
    EXPECT_TRUE(log.hasError("slip"));
    // The release of pointer 1 concerns the failing quad alone, so the count here stays at one.
    ASSERT_EQ(heard->events.size(), 1U);
    EXPECT_TRUE(heard->last<TouchEvent>().getTouch(other)->isBegan());
    play({{ENDED, 210, 2}});
    EXPECT_EQ(heard->last<TouchEvent>().cloneTouches().size(), 1U) << "the first pointer's touch has gone";
}

// A mouse that only hovers keeps a touch too, but presses nothing.
TEST_F(TouchTest, APointerIsPressedFromItsPressToItsRelease) {
    addQuad();
    // The cases build on each other and must keep their order: pointer 0 goes down in the second
    // and stays down until the fourth, where pointer 1 takes over.
    const std::tuple<const char*, std::vector<Step>, bool> cases[] = {
        {"hovering", {{HOVER, 10}}, false},
        {"pressed", {{BEGAN, 10}}, true},
        {"dragged off", {{MOVED, 300}}, true},
        {"released, with another finger down", {{BEGAN, 20, 1}, {ENDED, 10}}, true},
        {"both released", {{ENDED, 20, 1}}, false},
    };
    for (const auto& [name, steps, pressed] : cases) {
        play(steps);
        EXPECT_EQ(touches->pressed(), pressed) << name;
    }
}

TEST_F(TouchTest, PressesCloseInPlaceAndTimeCountUp) {
    const auto heard = test::recordEvents(*addQuad(), {TouchEvent::TOUCH});
    // The second press is 20 away after 200 and counts as 2. The third is in time but 30 away, and
    // the fourth is in place but 400 later; both start again at 1.
    const std::tuple<double, double, int> presses[] = {{10, 16, 1}, {30, 200, 2}, {60, 16, 1}, {60, 400, 1}};
    for (const auto& [x, elapsed, expected] : presses) {
        play({{BEGAN, x}, {ENDED, x}}, elapsed);
        EXPECT_EQ(heard->last<TouchEvent>().getTouch(nullptr)->tapCount(), expected) << x;
    }
}

TEST_F(TouchTest, APressedButtonKeepsItsCentreAndItsChildrenUpright) {
    const auto up = makeRef<Quad>(100, 40);
    const auto down = makeRef<Quad>(100, 40);
    const auto button = makeRef<Button>(up->frame(), down->frame());
    const auto label = makeRef<Quad>(20, 20);
    label->setPosition(10, 5);
    button->addChild(label);
    addTouchLayer()->addChild(button);

    for (const double scale : {0.9, -1.0}) {
        button->setScaleWhenDown(scale);
        // The move to 300 leaves the button without letting go, and it must stay pressed.
        play({{BEGAN, 15}, {MOVED, 300}});
        EXPECT_EQ(button->frame(), down->frame());
        // The pivot makes up for the change in size: at 0.9 the width is 90, so a pivot of 5 puts
        // the centre at 5 + 45 = 50. In height it is 2 + 18 = 20.
        EXPECT_DOUBLE_EQ(button->pivotX() + button->scaledWidth() / 2, 50);
        EXPECT_DOUBLE_EQ(button->pivotY() + button->scaledHeight() / 2, 20);
        // The child's position follows the size of the scale but not its sign: 9 at 0.9, and 10 at
        // -1, where the child also stays upright.
        EXPECT_DOUBLE_EQ(label->globalX(), 10 * std::abs(scale));
        EXPECT_GT(label->scaleY(), 0);

        play({{ENDED, 300}});
        EXPECT_EQ(button->frame(), up->frame());
        // The release, though off the button, must undo the pivot as well, or the next round would
        // start from a shifted button.
        EXPECT_EQ(button->pivotX(), 0);
        EXPECT_EQ(label->globalY(), 5);
    }

    play({{BEGAN, 50}});
    // Called while the button is held down: it must come back up at full size, and the next press
    // must leave it so.
    button->disablePress();
    play({{ENDED, 50}, {BEGAN, 50}});
    EXPECT_EQ(button->frame(), up->frame());
    EXPECT_EQ(button->scaleX(), 1);
}

}  // namespace
}  // namespace vantor
