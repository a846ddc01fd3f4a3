/*
 * Copies residents into existing records, and writes the home floor of a friend's resident to both
 * records that hold it.
 */
#include "data/records/KeeplingState.h"

namespace skv {

int KeeplingState::homeFloor() const {
    // The friend's record wins while its floor is 0 or more: 5 there and 2 here give 5, -1 there
    // and 2 here give 2.
    return friendState && friendState->homeFloor >= 0 ? friendState->homeFloor : _homeFloor;
}

void KeeplingState::setHomeFloor(int floor) {
    _homeFloor = floor;
    if (friendState) friendState->homeFloor = floor;
}

void KeeplingState::clone(KeeplingState& target) const {
    target.animationName = animationName;
    target.desiredFloor = desiredFloor;
    target.firstName = firstName;
    target.setHomeFloor(homeFloor());
    target.id = id;
    target.isPremium = isPremium;
    target.sex = sex;
    target.speciality = speciality;
    target.startingFloor = startingFloor;
    target.surname = surname;
    target.tab = tab;
    target.workFloor = workFloor;
    target.speededUpMovingIn = speededUpMovingIn;
    target.x = x;
    // These three become new objects, so later changes do not reach the other resident. Where this
    // one has none, the target keeps its own.
    if (bonus) target.bonus = makeRef<Bonus>(*bonus);
    if (friendState) target.friendState = makeRef<FriendState>(*friendState);
    if (skills) target.skills = makeRef<SkillTable>(*skills);
}

void CelebrityState::clone(KeeplingState& target) const {
    KeeplingState::clone(target);
    // A target of another class gets just the common fields.
    if (auto* expert = as<CelebrityState>(&target)) {
        expert->celebrityId = celebrityId;
        expert->alreadyTrainedKeeplings = alreadyTrainedKeeplings;
    }
}

}  // namespace skv
