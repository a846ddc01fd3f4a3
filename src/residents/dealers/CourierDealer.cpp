/*
 * Turns the content's courier rows into weighted kinds and gives a courier his gold and his look
 * from one of them. Couriers who come before the rows wait in a list and go through give again
 * once the rows are there. The animation name links the two halves of give: a draw writes it, and
 * the dressing finds the kind by it.
 */
#include "residents/dealers/CourierDealer.h"

#include "data/content/Content.h"
#include "events/SkelEvents.h"
#include "platform/Random.h"
#include "residents/Keepling.h"
#include "residents/dealers/LookDealer.h"

namespace skv {
namespace {

std::string lookNameOf(const CourierRow& kind) {
    return concat("courier", kind.id);
}

}  // namespace

void CourierDealer::init() {
    _context.content().getCouriers()->then(this, [this](const std::map<int, CourierRow>& rows) {
        for (const auto& [id, row] : rows) _kinds.push_back(row);
        _loaded = true;
        // _loaded has to be true by now, or give would put them all back in the list.
        for (const auto& courier : std::exchange(_waiting, {})) give(*courier);
    });
}

void CourierDealer::give(Keepling& courier) {
    if (!_loaded) {
        _waiting.emplace_back(&courier);
        return;
    }
    if (!courier.bonus()) {
        const CourierRow* kind = draw();
        // A floorBonus of 10, floor 7 and a reward of 50 make 120. Without a kind the bonus is
        // still set, at 0.
        const int gold = kind ? cut(kind->floorBonus * courier.desiredFloor() + kind->reward) : 0;
        courier.setBonus(makeRef<Bonus>(SkelEvents::GOLD, gold));
        if (kind) courier.setAnimationName(lookNameOf(*kind));
    }
    if (_kinds.empty()) return;

    // A saved courier may be of a kind that the content no longer has.
    const auto kind = std::ranges::find(_kinds, courier.animationName(), lookNameOf);
    const std::string name = lookNameOf(kind != _kinds.end() ? *kind : _kinds.front());
    LookDealer::dress(courier, {name, {name + "_idle1", name + "_walk"}});
}

double CourierDealer::totalWeight() const {
    double total = 0;
    for (const CourierRow& kind : _kinds) total += std::max(0, kind.frequency);
    return total;
}

const CourierRow* CourierDealer::draw() const {
    double lot = _context.random().next() * totalWeight();
    // With frequencies 3 and 1, a lot of 3.2 falls to 0.2 and then to -0.8, which picks the second
    // kind. A frequency of 0 or less cannot win, and if all are so, the result is null.
    for (const CourierRow& kind : _kinds) {
        lot -= std::max(0, kind.frequency);
        if (lot < 0) return &kind;
    }
    return nullptr;
}

}  // namespace skv
