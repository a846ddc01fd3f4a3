// The people on a floor: who is registered there, how they come and go, and their moods.
#include "events/KeeplingEvent.h"
#include "platform/Random.h"
#include "residents/Keepling.h"
#include "shelter/floors/Floor.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

// The doorway at the right end lies further back, so whoever uses it is higher up and smaller, and creeps.
constexpr Point DOORWAY{570, 110};
constexpr double DOORWAY_SCALE = 0.75;
constexpr double DOORWAY_SPEED = 0.03;
constexpr double DOORWAY_SECONDS = 3;
// Both lie short of the doorway at 570, so the slow stretch is 20 pixels coming in and 5 going
// out.
constexpr double ENTRY_X = 550;
constexpr double EXIT_X = 565;
constexpr double PAUSE_X = 370;
constexpr double MIDDLE_X = 400;

}  // namespace

void Floor::giveRandomSpeed(Keepling& keepling) const {
    // With next() at 0.5 the speed is 2.25.
    keepling.setSpeed(1.5 + _context.random().next() * 1.5);
}

// Somebody already registered is left untouched. Whoever has a bonus() is shown but not
// registered, so the moods and tints that go over _keeplings pass him by.
void Floor::addKeepling(Keepling* keepling) {
    if (contains(_keeplings, keepling)) return;
    keepling->setY(y() + STANDING_Y);
    keepling->setScale(1);
    giveRandomSpeed(*keepling);
    keepling->addToLayer();
    keepling->setTouchable(false);
    if (!keepling->bonus()) setKeepling(keepling);
    if (keepling->isFriend()) keepling->showHudWithPartnerAvatar(-15);
    checkState();
}

void Floor::addKeeplingFromTheRight(Keepling* keepling) {
    keepling->setPosition(DOORWAY.x, y() + DOORWAY.y);
    keepling->setScale(DOORWAY_SCALE);
    keepling->walkTo(ENTRY_X);
    keepling->setSpeed(DOORWAY_SPEED);

    // Those already here are put on the layer again, after the newcomer.
    for (Keepling* other : _keeplings) other->removeFromLayer();
    keepling->removeFromLayer();
    keepling->addToLayer();
    for (Keepling* other : _keeplings) other->addToLayer();

    // He is registered below while the tween still runs, so his place counts as taken from the
    // first step. The Ref keeps him alive until the tween ends.
    _context.engine()
        .tween(keepling, DOORWAY_SECONDS, Transitions::EASE_IN)
        .y(y() + WALKED_IN_Y)
        .scale(1)
        .onComplete(this, &Floor::keeplingArrivedFromTheRight, Ref(keepling));
    setKeepling(keepling);
}

void Floor::keeplingArrivedFromTheRight(Keepling* keepling) {
    giveRandomSpeed(*keepling);
}

void Floor::setKeepling(Keepling* keepling) {
    keepling->setWorkFloor(number());
    if (as<WorkaholicState>(keepling->state())) keepling->setHomeFloor(number());
    keepling->setTouchable(false);
    // Sent before this floor listens: the floor that had him strikes him off its list, whereas
    // this one would otherwise answer its own message. A residential floor ignores it and keeps
    // him.
    keepling->dispatch(SkelEvents::KEEPLING_REMOVED_FROM_FLOOR);
    keepling->addEventListener(SkelEvents::KEEPLING_REMOVED_FROM_FLOOR, this, &Floor::onKeeplingRemoved);
    _keeplings.emplace_back(keepling);
}

void Floor::onKeeplingRemoved(Event& event) {
    removeKeepling(as<Keepling>(event.currentTarget));
}

void Floor::removeKeepling(Keepling* keepling) {
    if (!keepling) return;
    keepling->setTouchable(true);
    keepling->removeEventListener(SkelEvents::KEEPLING_REMOVED_FROM_FLOOR, this, &Floor::onKeeplingRemoved);
    removeFirst(_keeplings, keepling);
}

void Floor::addKeeplingThatWillLeaveToTheRightWithPause(Keepling* keepling, double seconds) {
    // The event at PAUSE_X carries the keepling but not the length of his stop, so that waits in
    // _pauses. Entry and listener are in place before he starts walking.
    _pauses.emplace_back(keepling, seconds);
    keepling->setY(y() + STANDING_Y);
    keepling->addEventListenerOnce(SkelEvents::KEEPLING_WALKED, this, &Floor::onPasserByPaused);
    keepling->walkTo(PAUSE_X);
}

void Floor::onPasserByPaused(Event& event) {
    const Ref<Keepling> keepling = as<Keepling>(event.currentTarget);
    // The entry has to exist, and does, because this listener is added right after it. The seconds
    // are read before the erase, which makes the iterator invalid.
    const auto pause = std::ranges::find_if(_pauses, [&](const auto& entry) { return entry.first.get() == keepling; });
    _context.engine().delay(pause->second, this, &Floor::addKeeplingThatWillLeaveToTheRight, keepling);
    _pauses.erase(pause);
}

void Floor::addKeeplingThatWillLeaveToTheRight(Keepling* keepling) {
    keepling->setY(y() + STANDING_Y);
    keepling->addEventListenerOnce(SkelEvents::KEEPLING_WALKED, this, &Floor::onPasserByAtExit);
    keepling->walkTo(EXIT_X);
}

void Floor::onPasserByAtExit(Event& event) {
    const Ref<Keepling> keepling = as<Keepling>(event.currentTarget);
    keepling->walkTo(DOORWAY.x);
    keepling->setSpeed(DOORWAY_SPEED);
    keepling->hideHud();
    // The floor does not remove him; it announces his leaving when the tween is over. The lambda
    // holds him until then.
    _context.engine()
        .tween(keepling, DOORWAY_SECONDS, Transitions::EASE_IN)
        .y(y() + DOORWAY.y)
        .scale(DOORWAY_SCALE)
        .onComplete(this,
                    [this, keepling] { dispatch<KeeplingEvent>(SkelEvents::ON_KEEPLING_LEFT_TO_THE_RIGHT, keepling); });
}

void Floor::setOnlyOneKeeplingToBeInTheMiddle(Keepling* keepling) {
    keepling->addEventListenerOnce(SkelEvents::KEEPLING_WALKED, this, &Floor::onKeeplingInTheMiddle);
    keepling->walkTo(MIDDLE_X);
    // The rest clear the middle towards the side they are on: with next() at 0.5, from 380 to 225
    // and from 420 to 575.
    for (Keepling* other : _keeplings) {
        if (other != keepling) other->walkTo((other->actualX < MIDDLE_X ? 200 : 550) + _context.random().next() * 50);
    }
}

void Floor::onKeeplingInTheMiddle(Event& event) {
    auto* keepling = as<Keepling>(event.currentTarget);
    keepling->setDirection(-1);
    keepling->idle();
}

void Floor::setMood(void (Keepling::*mood)()) {
    // The copy lets a mood change _keeplings without upsetting the loop. followsMood() lets a kind
    // of floor leave somebody out, such as residents with a job; jumpAllKeeplings() does not ask
    // it and moves everybody registered.
    for (Keepling* keepling : std::vector(_keeplings)) {
        if (followsMood(*keepling)) (keepling->*mood)();
    }
}

void Floor::waveAllKeeplings() {
    setMood(&Keepling::wave);
}

void Floor::wonderAroundAllKeeplings() {
    setMood(&Keepling::wonderAround);
}

void Floor::idleKeeplings() {
    setMood(&Keepling::idle);
}

void Floor::jumpAllKeeplings() {
    for (Keepling* keepling : _keeplings) keepling->jump();
}

void Floor::jumpOnceAllKeeplings() {
    jumpAllKeeplings();
    callAfter(1000, &Floor::checkState);
}

}  // namespace skv
