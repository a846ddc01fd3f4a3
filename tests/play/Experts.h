/*
 * Sets up shelters with experts and performs the taps that lead to a lesson. A test starts the
 * game from such a shelter, calls enterTrainingMode() and then chooseTrainee(), which needs
 * training mode to be on.
 */
#pragma once

#include "play/Player.h"
#include "popups/experts/CelebrityReadyToTrainWindow.h"
#include "popups/experts/ChooseKeeplingToTrainWindow.h"
#include "residents/Celebrity.h"
#include "residents/CelebrityFloorManager.h"
#include "shelter/floors/CelebrityFloor.h"

// What a player does with experts.
namespace test::experts {

inline constexpr int HOME = 1;
inline constexpr int WORK = 2;
inline constexpr int STUDY = 3;

// An opened expert floor below the others, whose expert is ready to teach.
inline skv::CelebrityState& addExpert(SavedShelter& shelter, skv::FloorType skill) {
    // Home and workplace are both set to the new floor's number, which ties the expert to it. The
    // shelter's list keeps the record alive for the returned reference.
    skv::FloorState& floor = shelter.addFloor(skv::FloorType::CELEBRITY);
    floor.training->state = skv::TrainingStateType::READY_TO_TRAIN;
    const auto expert = vantor::makeRef<skv::CelebrityState>();
    expert->speciality = static_cast<int>(skill);
    expert->setHomeFloor(floor.nr);
    expert->workFloor = floor.nr;
    shelter->keeplings.push_back(expert);
    return *expert;
}

// The small shelter with a food expert on floor 3.
inline SavedShelter withExpert() {
    SavedShelter shelter = SavedShelter::small();
    addExpert(shelter, skv::FloorType::FOOD);
    return shelter;
}

inline skv::CelebrityFloor& study(Player& player) {
    return player.floor<skv::CelebrityFloor>(STUDY);
}

inline void enterTrainingMode(Player& player) {
    player.tapFloor(STUDY);
    player.tap(player.window<skv::CelebrityReadyToTrainWindow>().getOkButton());
    player.waitForNoWindow();
    player.wait(1500);
}

inline void chooseTrainee(Player& player) {
    player.tapFloor(WORK);
    player.tap(player.window<skv::ChooseKeeplingToTrainWindow>().getTrainButton());
}

// Adds floors until the next assessment starts.
inline void bringOnAssessment(Player& player, SavedShelter shelter) {
    // The shelter is filled to one floor short, and the last is built in the running game. With a
    // frequency of 10, floors are added up to 9 and the food floor is the tenth.
    const int frequency = contentNumber("SELECT Value FROM Parameters WHERE Name = 'ExpertAssessmentFloor'");
    while (vantor::count(shelter->floors) < frequency - 1) shelter.addFloor(skv::FloorType::SHELTER);
    player.start(shelter);
    player.level().buildAndOpenFloor(skv::FloorType::FOOD);
}

}  // namespace test::experts
