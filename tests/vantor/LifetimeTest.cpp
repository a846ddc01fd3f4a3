/*
 * Checks how reference-counted objects end and how events reach their listeners, in dispatch, in
 * bubbling and from the timer. Dropping the last Ref does not free an object at once: that happens
 * in RefCounted::freeUnreferenced(). The tests therefore drop a reference, call it, and ask a Weak
 * whether the object is gone. The timer tests turn a platform's loop by hand instead, and a turn
 * frees what is unreferenced as well.
 */
#include <gtest/gtest.h>

#include "support/EventRecorder.h"
#include "support/TestPlatform.h"
#include "vantor/Timer.h"

using namespace vantor;

namespace {

constexpr EventType PING = "ping";

// Serves as listener and dispatcher alike. The parent is only a Weak, so a test has to hold every
// actor of a chain itself.
struct Actor : EventDispatcher {
    explicit Actor(std::function<void()> action = {}) : action(std::move(action)) {}

    // Counts after the action, so an action that reads calls sees only the earlier ones. It also
    // means that the object is still used after an action has dropped the last reference to it.
    void onPing() {
        if (action) action();
        ++calls;
    }
    void stop(Event& event) { event.stopImmediatePropagation(); }
    void listenTo(EventDispatcher& source) { source.addEventListener(PING, this, &Actor::onPing); }
    EventDispatcher* bubbleTarget() const override { return parent; }

    std::function<void()> action;
    Weak<Actor> parent;
    int calls = 0;
};

TEST(Lifetime, AnObjectThatDropsItsLastReferenceInItsOwnHandlerLivesToTheEndOfTheFrame) {
    // The lambda holds the variable by reference, not the object, so it makes no cycle and can
    // clear the Ref through which the object was made.
    Ref<Actor> actor = makeRef<Actor>([&] { actor = nullptr; });
    const Weak<Actor> watcher = actor;
    actor->listenTo(*actor);

    watcher->dispatch(PING);
    EXPECT_EQ(watcher->calls, 1);

    RefCounted::freeUnreferenced();
    EXPECT_FALSE(watcher);
    // Access through a Weak whose object is gone throws instead of following a null pointer.
    EXPECT_THROW(watcher->onPing(), std::logic_error);
}

TEST(Lifetime, AnObjectTakenUpAgainIsKept) {
    // The temporary Ref ends with this statement, so the object is unreferenced but not yet freed
    // when the next line takes it up again.
    const Weak<Actor> watcher = makeRef<Actor>();
    const Ref<Actor> rescuer = watcher;
    RefCounted::freeUnreferenced();
    EXPECT_TRUE(watcher);
}

TEST(Lifetime, AConstructorMayHandItselfOutAndThenThrow) {
    struct Failing : RefCounted {
        Failing() {
            // Raises the count to one and drops it to zero while the object is still being built.
            // The throw then ends the object, so freeUnreferenced() must not free it once more.
            Ref<Failing>{this};
            throw std::runtime_error("no");
        }
    };
    const auto before = RefCounted::liveObjects();
    EXPECT_THROW(makeRef<Failing>(), std::runtime_error);
    RefCounted::freeUnreferenced();
    EXPECT_EQ(RefCounted::liveObjects(), before);
}

TEST(Listeners, AreOnePerPairAndGoWithTheirObject) {
    const auto source = makeRef<EventDispatcher>();
    auto actor = makeRef<Actor>();
    const auto once = makeRef<Actor>();
    actor->listenTo(*source);
    // The same pair again adds nothing: two dispatches make two calls, not four.
    actor->listenTo(*source);
    source->addEventListenerOnce(PING, once.get(), &Actor::onPing);
    // Called without a type, this removes none of the listeners, as the counts below show.
    source->removeEventListeners();

    source->dispatch(PING);
    source->dispatch(PING);
    EXPECT_EQ(actor->calls, 2);
    EXPECT_EQ(once->calls, 1);

    actor = nullptr;
    // The source holds no reference to its listener, so the actor is freed here and its entry
    // disappears.
    RefCounted::freeUnreferenced();
    EXPECT_FALSE(source->hasEventListener(PING));
}

TEST(Listeners, AddedDuringADispatchWaitAndRemovedOnesAreSkipped) {
    const auto source = makeRef<EventDispatcher>();
    const auto removed = makeRef<Actor>();
    const auto added = makeRef<Actor>();
    const auto meddler = makeRef<Actor>([&] {
        source->removeEventListener(PING, removed.get(), &Actor::onPing);
        added->listenTo(*source);
    });
    // The meddler has to be registered first, so that it acts while the removed listener is still
    // to come in the same dispatch.
    meddler->listenTo(*source);
    removed->listenTo(*source);

    source->dispatch(PING);
    EXPECT_EQ(removed->calls + added->calls, 0);
    source->dispatch(PING);
    EXPECT_EQ(added->calls, 1);
}

TEST(Listeners, MayDestroyTheDispatcher) {
    const auto source = makeRef<EventDispatcher>();
    const auto destroyer = makeRef<Actor>([&] { source->destroy(); });
    const auto later = makeRef<Actor>();
    destroyer->listenTo(*source);
    later->listenTo(*source);

    source->dispatch(PING);
    EXPECT_TRUE(source->destroyed());
    // The dispatch finishes with the listeners it began with; only the next one finds none.
    EXPECT_EQ(later->calls, 1) << "the dispatch under way goes on";
    source->dispatch(PING);
    EXPECT_EQ(later->calls, 1);
}

TEST(Listeners, AreGivenOnlyTheEventClassTheyAskFor) {
    struct Special : Event {
        using Event::Event;
    };
    struct Picky : EventDispatcher {
        void onSpecial(Special&) {}
    };
    const auto picky = makeRef<Picky>();
    picky->addEventListener(PING, picky.get(), &Picky::onSpecial);
    EXPECT_NO_THROW(picky->dispatch<Special>(PING));
    EXPECT_THROW(picky->dispatch(PING), std::logic_error);
}

// Where one listener passes the event on, the next still learns whose listener it is.
TEST(Listeners, EachSeesItsOwnDispatcherAsCurrentTargetThoughAnEarlierOnePassedTheEventOn) {
    struct Relay : EventDispatcher {
        // Dispatching the same event elsewhere changes its currentTarget, which must be the source
        // again when the watcher is called.
        void onPing(Event& event) { onward->dispatchEvent(event); }
        Ref<EventDispatcher> onward = makeRef<EventDispatcher>();
    };
    struct Watcher : EventDispatcher {
        void onPing(Event& event) { seen = event.currentTarget.get(); }
        const EventDispatcher* seen = nullptr;
    };
    const auto source = makeRef<EventDispatcher>();
    const auto relay = makeRef<Relay>();
    const auto watcher = makeRef<Watcher>();
    const auto onwardHeard = test::recordEvents(*relay->onward, {PING});
    source->addEventListener(PING, relay.get(), &Relay::onPing);
    source->addEventListener(PING, watcher.get(), &Watcher::onPing);

    source->dispatch(PING);
    EXPECT_EQ(onwardHeard->events.size(), 1U);
    EXPECT_EQ(watcher->seen, source.get());
    // Passing an event on leaves its target alone: it still names the first dispatcher.
    EXPECT_EQ(onwardHeard->last<Event>().target.get(), source.get());
}

TEST(Bubbling, TargetsTheFirstListeningAncestorAndCanBeStopped) {
    const auto child = makeRef<Actor>(), parent = makeRef<Actor>(), root = makeRef<Actor>();
    child->parent = parent;
    parent->parent = root;
    parent->listenTo(*parent);
    const auto heard = test::recordEvents(*root, {PING});

    child->dispatch(PING);
    // Without BUBBLES the event stays at the child, which has no listener.
    EXPECT_EQ(parent->calls, 0);

    child->dispatch(PING, Event::BUBBLES);
    EXPECT_EQ(heard->last<Event>().target.get(), parent.get());

    // Added after the parent's other listener, it ends the climb, so the root has still heard only
    // the first bubbling event.
    parent->addEventListener(PING, parent.get(), &Actor::stop);
    child->dispatch(PING, Event::BUBBLES);
    EXPECT_EQ(heard->events.size(), 1U);
}

TEST(Timer, OwnsItselfKeepsTimeAndDoesNotBurstAfterAPause) {
    test::TestPlatform platform;
    const Weak<Timer> timer = makeRef<Timer>(*platform.loop, 1000, 12);
    const auto heard = test::recordEvents(*timer, {Timer::TIMER_COMPLETE});
    timer->start();

    // 589 turns of 17 pass 10,013, which holds ten whole intervals of 1000.
    for (int frame = 0; frame < 589; ++frame) platform.turn(17);
    EXPECT_EQ(timer->currentCount(), 10);

    // The whole hour yields a single tick, not 3600, and the short turn after it adds none. The
    // next 1000 bring the twelfth and last.
    platform.turn(test::HOUR);
    platform.turn(17);
    EXPECT_EQ(timer->currentCount(), 11);

    platform.turn(1000);
    EXPECT_EQ(heard->events.size(), 1U);
    heard->events.clear();
    platform.turn();
    EXPECT_FALSE(timer);
}

TEST(Timer, GivesEveryTickAFreshEventAndCanBeStoppedByAListener) {
    struct FirstHearer : EventDispatcher {
        void onTick(Event& event) {
            if (++ticks == 1) event.stopImmediatePropagation();
        }
        int ticks = 0;
    };
    test::TestPlatform platform;
    const Weak<Timer> timer = makeRef<Timer>(*platform.loop, 100);
    const auto first = makeRef<FirstHearer>();
    const auto second = makeRef<Actor>();
    // Set only now, because the action needs the actor itself. It stops the timer on the actor's
    // second call, when calls is still 1.
    second->action = [&] {
        if (second->calls == 1) timer->stop();
    };
    timer->addEventListener(Timer::TIMER, first.get(), &FirstHearer::onTick);
    timer->addEventListener(Timer::TIMER, second.get(), &Actor::onPing);
    timer->start();
    for (int turn = 0; turn < 5; ++turn) platform.turn(100);
    // The first tick went no further than the first listener; the third stopped the timer.
    EXPECT_EQ(first->ticks, 3);
    // The first of the three ticks never got here, and the third was still counted after the
    // action had stopped the timer.
    EXPECT_EQ(second->calls, 2);
    platform.turn();
    EXPECT_FALSE(timer);

    // A listener may keep the events that it is given.
    const auto kept = makeRef<Timer>(*platform.loop, 100, 2);
    const auto heard = test::recordEvents(*kept, {Timer::TIMER});
    kept->start();
    for (int turn = 0; turn < 2; ++turn) platform.turn(100);
    ASSERT_EQ(heard->events.size(), 2U);
    EXPECT_NE(heard->events[0], heard->events[1]);
    // An event that was kept still names its dispatcher after the dispatch is over.
    EXPECT_EQ(heard->events[0]->currentTarget.get(), kept.get());
}

TEST(Lifetime, AWatchOutlivesItsWatchersWhileTheObjectLives) {
    auto actor = makeRef<Actor>();
    { const Weak<Actor> first = actor; }
    // Made after the first Weak has gone, it must still find the object and learn of its end.
    const Weak<Actor> second = actor;
    EXPECT_EQ(second.get(), actor.get());
    actor = nullptr;
    RefCounted::freeUnreferenced();
    EXPECT_FALSE(second);

    // Freed with a watch that nobody holds any more, which must go with it.
    auto unwatched = makeRef<Actor>();
    { const Weak<Actor> gone = unwatched; }
    unwatched = nullptr;
    // Nothing is left to ask afterwards; the call itself must get through with a watch that has no
    // holder.
    RefCounted::freeUnreferenced();
}

}  // namespace
