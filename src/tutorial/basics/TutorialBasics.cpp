/*
 * Sets up the basic tutorial and cleans up after it. It creates the tutor, fills the list of steps
 * with scripts from the other sources of this namespace, and then hands over to the base class,
 * which needs the list complete. The scripts share the scene's residents by position and the
 * floors by number. At the end the queue and the food floor's markers, which were held back for
 * the lesson, return to normal play.
 */
#include "tutorial/basics/TutorialBasics.h"

#include "data/records/KeeplingState.h"
#include "residents/Keepling.h"
#include "residents/arrivals/KeeplingQueueManager.h"
#include "shelter/Level.h"
#include "shelter/floors/Floor.h"
#include "tutorial/Moves.h"
#include "tutorial/basics/Steps.h"

namespace skv {

using namespace basics;
using namespace moves;

namespace {

// The record enters the level with home floor 0; HOME_FLOOR and the names are set afterwards, on
// the resident that addKeepling returns.
Keepling* makeTutor(Level& level) {
    const auto record = makeRef<KeeplingState>();
    record->sex = SexType::MALE;
    record->animationName = "male_red_000";
    record->setHomeFloor(0);
    Keepling* tutor = level.addKeepling(record);
    tutor->setFirstName(text::TutorName);
    tutor->setSurname(text::TutorSurname);
    tutor->setDesiredFloor(HOME_FLOOR);
    tutor->setHomeFloor(HOME_FLOOR);
    return tutor;
}

// Turns a script with a number into a plain step: with(callElevator, SECOND_RESIDENT) later runs
// callElevator(step, 1). Both values are copied, so the step can outlive this call.
State::Script with(void (*script)(State&, int), int which) {
    return [=](State& step) { script(step, which); };
}

void summary(State& step) {
    step.summarise({{"tutorial_summary/1/1", text::BasicsSummary1, {85, 60}, -M_PI / 12},
                    {"tutorial_summary/1/2", text::BasicsSummary2, {310, 130}, M_PI / 20},
                    {"tutorial_summary/1/3", text::BasicsSummary3, {70, 360}, M_PI / 8},
                    {"tutorial_summary/1/4", text::BasicsSummary4, {400, 430}, -M_PI / 12}});
}

}  // namespace

// Floors are numbered from 1 but stored from 0, so FOOD_FLOOR, 2, is read at index 1. The floor
// must exist already.
Floor& basics::floorAt(State& step, int number) {
    return *step.level().floors()->at(number - 1);
}

void TutorialBasics::init(const Ref<TutorialScene>& scene) {
    _level = scene->level;
    // The tutor has to be the first entry, because TUTOR is 0; askForWorker later appends the
    // second resident as number 1.
    scene->keeplings.emplace_back(makeTutor(*_level));
    // No limit may pull the view back while the steps place it, and nobody may tire of waiting.
    _level->setMinY(std::numeric_limits<double>::max());
    _level->keeplingQueueManager()->setLeaveQueue(false);

    // The order matters: askForWorker creates the second resident, so the steps that use him must
    // follow it. The numbers need not be consecutive, as 26 is followed by 28.
    _steps = {
        {[this](State& step) { chooseAvatar(step, *this); }},
        {stagedScene},
        {tutorArrives},
        {greetTutor, 1, "tutorialstart"},
        {say, 2, "tutorial1"},
        {with(tapDigSlot, HOME_FLOOR), 3, "tutorial2"},
        {with(chooseFloorType, HOME_FLOOR), 4, "tutorial3"},
        {with(awaitConstruction, HOME_FLOOR), 5, "tutorial4"},
        {with(openGates, HOME_FLOOR), 6, "tutorial5"},
        {admireHome, 7, "tutorial6"},
        {with(callElevator, TUTOR), 8, "tutorial7"},
        {with(rideElevator, TUTOR), 9, "tutorial8"},
        {welcomeTutorHome, 10, "tutorial9"},
        {with(tapDigSlot, FOOD_FLOOR), 11, "tutorial10"},
        {with(chooseFloorType, FOOD_FLOOR), 12, "tutorial11"},
        {with(awaitConstruction, FOOD_FLOOR), 13, "tutorial12"},
        {with(openGates, FOOD_FLOOR), 14, "tutorial13"},
        {sayAtLength, 15, "tutorial14"},
        {with(openFoodFloor, TUTOR), 16, "tutorial15"},
        {askForWorker, 17, "tutorial16"},
        {with(pickWorker, TUTOR), 18, "tutorial17"},
        {nameTheGood, 19, "tutorial18"},
        {produceFirstGood, 20, "tutorial19"},
        {awaitFirstGood, 21, "tutorial20"},
        {sellFirstGood, 22, "tutorial21"},
        {say, 23, "tutorial22"},
        {with(callElevator, SECOND_RESIDENT), 24, "tutorial23"},
        {with(rideElevator, SECOND_RESIDENT), 25, "tutorial24"},
        {with(openFoodFloor, SECOND_RESIDENT), 26, "tutorial25"},
        {with(pickWorker, SECOND_RESIDENT), 28, "tutorial27"},
        {produceSecondGood, 29, "tutorial28"},
        {say, 30, "tutorial29"},
        {collectGold, 31, "tutorial30"},
        {giveReward, 32, "tutorialfinish"},
        {summary},
    };
    Tutorial::init(scene);
}

void TutorialBasics::onTutorialEnd() {
    Tutorial::onTutorialEnd();
    _level->keeplingQueueManager()->setLeaveQueue(true);
    MarkerManager& markers = *_level->floors()->at(FOOD_FLOOR - 1)->markerManager;
    // The flags are raised before the markers are added, since the steps have lowered them along
    // the way.
    markers.enableFreeMarker = markers.enableHireMarker = true;
    markers.addFreeMarker();
    markers.addHireMarker();
}

}  // namespace skv
