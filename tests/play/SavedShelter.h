#pragma once

#include "data/records/PlayerState.h"
#include "support/TestPlatform.h"

namespace test {

// A saved game for a test to start from. It begins past every tutorial, with no floors, and with no daily reward, offer
// or prompt due; the record is the test's to change further.
//
//     SavedShelter shelter;
//     shelter.addFloor(FloorType::SHELTER);
//     shelter.addFloor(FloorType::FOOD);
//     shelter.addResident(1, 2);
//     shelter->currencies->gold = 0;
class SavedShelter {
public:
    SavedShelter();

    // Homes for three on floor 1, and a food floor 2 at which the first of them works.
    static SavedShelter small();

    // An opened floor below the others, of the first design of its type that is not built yet.
    skv::FloorState& addFloor(skv::FloorType type);
    // The three free, unlocked goods slots of a production floor. Without this call the game makes them as for a new
    // floor.
    std::vector<vantor::Ref<skv::ProductionState>>& addGoods(int floor);
    // Skilled 5 in everything, with a speciality that a small shelter does not have.
    skv::KeeplingState& addResident(int homeFloor, int workFloor = skv::NO_FLOOR);

    skv::PlayerState* operator->() const { return _state; }
    skv::PlayerState& operator*() const { return *_state; }

private:
    vantor::Ref<skv::PlayerState> _state = vantor::makeRef<skv::PlayerState>();
};

// The first column of a query on the packaged content, as texts.
std::vector<std::string> contentColumn(const std::string& query);
int contentNumber(const std::string& query);

}  // namespace test
