#pragma once

#include "context/IContext.h"
#include "enums/FloorType.h"
#include "enums/SexType.h"
#include "shelter/Lists.h"

namespace skv {

class Celebrity;
class Courier;
class CourierDealer;
class ExpertDealer;
class KeeplingState;
class LookDealer;
class NameDealer;
class SkillDealer;
class Workaholic;

// Makes every person of the game, and fills in whatever the record lacks: id, look, names, skills and speciality.
// A person is returned at once. What needs a content table that has not arrived yet is filled in when it does.
class KeeplingFactory : public RefCounted {
public:
    explicit KeeplingFactory(IContext& context);

    // Starts the content reads.
    void init();
    // Skills and the experts' terms depend on the level's floors, so they wait for this.
    void initFloorsData(const Ref<FloorList>& floors, int specialityCounter);
    // How many residents in a row got a speciality for which the shelter has no floor. It is saved.
    int specialityKeeplingCounter() const;

    // The home floor is 0 for an arrival on the street and -1 for a figure that belongs to no floor.
    Ref<Keepling> createRandomKeepling(int homeFloor, bool premium = false);
    Ref<Keepling> createRandomMale(int homeFloor, bool premium = false);
    Ref<Keepling> createRandomFemale(int homeFloor, bool premium = false);
    // A Celebrity, a Workaholic or a plain resident, by the class of the record.
    Ref<Keepling> createKeepling(const Ref<KeeplingState>& state);
    Ref<Workaholic> createRandomWorkaholic(int floorName, FloorType floorType);
    Ref<Celebrity> createRandomCelebrity(FloorType type);
    // False until the table of couriers has arrived, and when it has nobody to draw. Send no new courier then.
    bool canCreateCourier() const;
    Ref<Courier> createRandomCourier(int desiredFloor);
    Ref<Courier> createCourier(const Ref<KeeplingState>& state);
    void disposeKeepling(Keepling* keepling);

    // Whether the content has a look of this name, such as "female_yellow_008".
    bool hasLook(std::string_view name) const;

private:
    template <class Kind, class State>
    Ref<Kind> make(const Ref<State>& state);
    Ref<Keepling> createRandom(SexType sex, int homeFloor, bool premium);
    Ref<Workaholic> createWorkaholic(const Ref<KeeplingState>& state);

    IContext& _context;
    Ref<LookDealer> _looks;
    Ref<NameDealer> _names;
    Ref<SkillDealer> _skills;
    Ref<ExpertDealer> _experts;
    Ref<CourierDealer> _couriers;
    int _maleCount = 0;
    int _femaleCount = 0;
    std::uint32_t _maxId = 1;
};

}  // namespace skv
