#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/records/Bonus.h"
#include "data/records/FriendState.h"
#include "enums/FloorType.h"
#include "enums/SexType.h"

namespace skv {

// Skill levels, 0 to 10, by kind of production floor. Every appearance of one friend shares one table.
class SkillTable final : public RefCounted, public std::map<FloorType, int> {
public:
    int level(FloorType type) const { return contains(type) ? at(type) : 0; }
};

// All that lasts of one resident.
class KeeplingState : public Record {
public:
    static constexpr int NO_SPECIALITY = -1;

    std::string_view alias() const override { return "KeeplingState"; }
    void describe(Fields& fields) override;

    // Fills a record of any class with copies. The bubble and `isPremiumFree` stay as the target has them.
    virtual void clone(KeeplingState& target) const;

    // 0 for an arrival on the street. A friend's resident shares the value with the friend's record.
    int homeFloor() const;
    void setHomeFloor(int floor);

    // 0 until the factory has given one.
    std::uint32_t id = 0;
    int workFloor = NO_FLOOR;
    SexType sex = SexType::FEMALE;
    // Empty until the look is chosen.
    std::string animationName;
    // Text ids in decimal, empty until given.
    std::string firstName;
    std::string surname;
    Ref<SkillTable> skills = makeRef<SkillTable>();
    // The name id of a production floor; for an expert, the number of a FloorType.
    int speciality = NO_SPECIALITY;
    std::optional<double> x;
    // The work place, 1 to 3.
    int tab = 0;
    int startingFloor = 0;
    int desiredFloor = 0;
    Ref<Bonus> bonus;
    bool isPremium = false;
    bool isPremiumFree = false;
    // Without a text of its own the bubble shows the desired floor.
    std::optional<std::string> hudText;
    std::optional<std::string> hudState;
    bool speededUpMovingIn = false;
    Ref<FriendState> friendState;

private:
    int _homeFloor = NO_FLOOR;
};

// An expert.
class CelebrityState final : public KeeplingState {
public:
    std::string_view alias() const override { return "CelebrityState"; }
    void describe(Fields& fields) override;
    void clone(KeeplingState& target) const override;

    std::vector<int> alreadyTrainedKeeplings;
    // The row of the table Celebrities: 0 while it is being chosen, -1 when none of the kind is left.
    int celebrityId = 0;
};

// A bought worker.
class WorkaholicState final : public KeeplingState {
public:
    WorkaholicState() { isPremium = true; }

    std::string_view alias() const override { return "WorkaholicState"; }
    void describe(Fields& fields) override;

    // In diamonds, whatever a save says.
    int costPremium() const { return 1; }
};

}  // namespace skv
