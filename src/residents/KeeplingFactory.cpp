/*
 * Builds residents around their records and has the dealers fill in what is lacking. The random
 * methods prepare a fresh record and then take the same path as a saved one, except for
 * workaholics, whose skills are drawn separately. All of them pass through make, which constructs
 * the object and settles its id. The factory itself keeps the highest id and the number of men and
 * women drawn; the rest of the dealing is left to the dealers, of which the experts' one shares
 * the looks.
 */
#include "residents/KeeplingFactory.h"

#include "platform/Random.h"
#include "residents/Celebrity.h"
#include "residents/Courier.h"
#include "residents/Workaholic.h"
#include "residents/dealers/CourierDealer.h"
#include "residents/dealers/ExpertDealer.h"
#include "residents/dealers/LookDealer.h"
#include "residents/dealers/NameDealer.h"
#include "residents/dealers/SkillDealer.h"

namespace skv {
namespace {

// Neither sex is left to fall below this share of the other.
constexpr double SEX_BALANCE = 3.0 / 5;

}  // namespace

KeeplingFactory::KeeplingFactory(IContext& context)
    : _context(context),
      _looks(makeRef<LookDealer>(context)),
      _names(makeRef<NameDealer>(context)),
      _skills(makeRef<SkillDealer>(context)),
      _experts(makeRef<ExpertDealer>(context, _looks)),
      _couriers(makeRef<CourierDealer>(context)) {}

void KeeplingFactory::init() {
    _looks->init();
    _names->init();
    _skills->init();
    _experts->readExperts();
    _couriers->init();
    _experts->readTerms();
}

void KeeplingFactory::initFloorsData(const Ref<FloorList>& floors, int specialityCounter) {
    _skills->setFloors(floors, specialityCounter);
    _experts->setFloors(floors);
}

int KeeplingFactory::specialityKeeplingCounter() const {
    return _skills->specialityCounter();
}

// Id 0 stands for a record without an id. The highest id starts at 1, so the first new resident
// gets 2; after a saved one with id 40, the next new one gets 41. Saved records therefore have to
// be made before new ones, or a new resident could take an id that a saved one holds.
template <class Kind, class State>
Ref<Kind> KeeplingFactory::make(const Ref<State>& state) {
    auto made = makeRef<Kind>(_context, state);
    if (state->id == 0) state->id = _maxId + 1;
    _maxId = std::max(_maxId, state->id);
    return made;
}

Ref<Keepling> KeeplingFactory::createRandomKeepling(int homeFloor, bool premium) {
    // With 2 men and 4 women, 2 is below 2.4, so a man is due; with 3 men, neither sex is due and
    // chance decides. Chance also decides at the start, when both counts are 0, and when the sex
    // that is due has no undealt look left.
    if (_maleCount < _femaleCount * SEX_BALANCE && _looks->hasUndealt(SexType::MALE)) {
        return createRandomMale(homeFloor, premium);
    }
    const bool femaleDue = _maleCount * SEX_BALANCE > _femaleCount && _looks->hasUndealt(SexType::FEMALE);
    return femaleDue || _context.random().next() > 0.5 ? createRandomFemale(homeFloor, premium)
                                                       : createRandomMale(homeFloor, premium);
}

Ref<Keepling> KeeplingFactory::createRandomMale(int homeFloor, bool premium) {
    // Counts residents drawn at random. One restored through createKeepling does not alter the
    // balance.
    ++_maleCount;
    return createRandom(SexType::MALE, homeFloor, premium);
}

Ref<Keepling> KeeplingFactory::createRandomFemale(int homeFloor, bool premium) {
    ++_femaleCount;
    return createRandom(SexType::FEMALE, homeFloor, premium);
}

Ref<Keepling> KeeplingFactory::createRandom(SexType sex, int homeFloor, bool premium) {
    const auto state = makeRef<KeeplingState>();
    state->sex = sex;
    state->setHomeFloor(homeFloor);
    state->isPremium = premium;
    return createKeepling(state);
}

Ref<Keepling> KeeplingFactory::createKeepling(const Ref<KeeplingState>& state) {
    // An expert is filled in by its own dealer alone and returns before the general skills are
    // dealt.
    if (const Ref<CelebrityState> expertState = as<CelebrityState>(state)) {
        const auto expert = make<Celebrity>(expertState);
        _experts->give(*expert);
        return expert;
    }
    Ref<Keepling> keepling;
    if (as<WorkaholicState>(state)) {
        keepling = createWorkaholic(state);
    } else {
        keepling = make<Keepling>(state);
        _looks->give(*keepling);
        // A friend's name is read from the friend's data, so none is dealt.
        if (!keepling->isFriend()) _names->give(*keepling);
    }
    _skills->give(*keepling);
    return keepling;
}

Ref<Workaholic> KeeplingFactory::createWorkaholic(const Ref<KeeplingState>& state) {
    auto workaholic = make<Workaholic>(state);
    _names->give(*workaholic);
    _looks->give(*workaholic);
    return workaholic;
}

Ref<Workaholic> KeeplingFactory::createRandomWorkaholic(int floorName, FloorType floorType) {
    const auto state = makeRef<WorkaholicState>();
    state->speciality = floorName;
    // Calls createWorkaholic directly and so skips the skill dealing at the end of createKeepling;
    // drawNow takes its place below.
    auto workaholic = createWorkaholic(state);
    // The caller knows the type, so it is set before the skills are drawn instead of waiting for a
    // content lookup.
    workaholic->setSpecialityType(floorType);
    _skills->drawNow(*workaholic);
    return workaholic;
}

Ref<Celebrity> KeeplingFactory::createRandomCelebrity(FloorType type) {
    const auto state = makeRef<CelebrityState>();
    state->speciality = static_cast<int>(type);
    // The record's class makes createKeepling build a Celebrity, so the cast holds.
    return as<Celebrity>(createKeepling(state));
}

bool KeeplingFactory::canCreateCourier() const {
    return _couriers->canDraw();
}

Ref<Courier> KeeplingFactory::createRandomCourier(int desiredFloor) {
    const auto state = makeRef<KeeplingState>();
    state->desiredFloor = desiredFloor;
    return createCourier(state);
}

Ref<Courier> KeeplingFactory::createCourier(const Ref<KeeplingState>& state) {
    // Couriers draw their ids from the same sequence as residents, but looks, names and skills are
    // not dealt to them here.
    auto courier = make<Courier>(state);
    _couriers->give(*courier);
    return courier;
}

void KeeplingFactory::disposeKeepling(Keepling* keepling) {
    // Null is accepted, and destroying a plain resident twice does nothing the second time.
    if (keepling) keepling->destroy();
}

bool KeeplingFactory::hasLook(std::string_view name) const {
    return _looks->find(name);
}

}  // namespace skv
