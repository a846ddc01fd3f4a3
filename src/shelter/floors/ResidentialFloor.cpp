/*
 * Keeps people registered on the floor where they live, adding to the general floor's bookkeeping
 * a home number, the count of residents without a job and a row of slots that shows the places
 * taken. Registering or removing somebody redraws that row from the list of residents. Whoever
 * comes back from a job is on that list already, so he is only put in place, marked as jobless and
 * announced to the floor he leaves.
 */
#include "shelter/floors/ResidentialFloor.h"

#include "platform/Random.h"
#include "residents/Keepling.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

constexpr double PLACE_PITCH = 21;

}  // namespace

ResidentialFloor::ResidentialFloor(IContext& context, const Ref<FloorState>& state)
    : Floor(context, state), _keeplingCounter(_canvas->addPicture("dark_slot_big", {347, 183})) {
    rebuildCounter();
}

void ResidentialFloor::setKeepling(Keepling* keepling) {
    // The base writes this floor in as the workplace, so it goes first and NO_FLOOR then replaces
    // that.
    Floor::setKeepling(keepling);
    keepling->setHomeFloor(number());
    keepling->setWorkFloor(NO_FLOOR);
    rebuildCounter();
    ++_context.numberOfFreeKeeplings;
}

void ResidentialFloor::removeKeepling(Keepling* keepling) {
    Floor::removeKeepling(keepling);
    rebuildCounter();
}

void ResidentialFloor::moveKeeplingToResidential(Keepling* keepling) {
    _context.engine().removeTweens(keepling);
    keepling->idle();
    keepling->setScale(1);
    keepling->setPosition(200 + _context.random().next() * 200, y() + WALKED_IN_Y);
    keepling->setWorkFloor(NO_FLOOR);
    // The floor where he worked strikes him off; this one ignores the message and keeps him
    // listed.
    keepling->dispatch(SkelEvents::KEEPLING_REMOVED_FROM_FLOOR);
    ++_context.numberOfFreeKeeplings;
}

void ResidentialFloor::keeplingArrivedFromTheRight(Keepling* keepling) {
    Floor::keeplingArrivedFromTheRight(keepling);
    keepling->wonderAround();
}

bool ResidentialFloor::followsMood(const Keepling& keepling) const {
    return keepling.workFloor() < 0;
}

void ResidentialFloor::rebuildCounter() {
    _keeplingCounter->destroyChildren();
    for (int i = 0; i < PLACES; ++i) _keeplingCounter->addPicture("dark_slot", {3 + i * PLACE_PITCH, 3});
    for (int i = 0; i < numberOfKeeplings(); ++i) {
        const bool isFriend = _keeplings[i]->isFriend();
        // A friend's picture starts one pixel further out: in the third place it lies at 44,
        // another resident's at 45.
        const double inset = isFriend ? 2 : 3;
        _keeplingCounter->addPicture(isFriend ? "blue_small_box" : "yellow_slot", {inset + i * PLACE_PITCH, inset})
            ->setIndex(2);
    }
    // Also after a move-out, or the places of a floor in full colour would be left dim.
    if (_highlighted) _keeplingCounter->highlightAll();
}

}  // namespace skv
