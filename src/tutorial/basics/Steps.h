#pragma once

#include "tutorial/State.h"

namespace skv {

class Floor;

// The scripts of the basic tutorial. Where one is played twice, a number says for which floor or resident.
namespace basics {

constexpr int HOME_FLOOR = 1;
constexpr int FOOD_FLOOR = 2;
constexpr int TUTOR = 0;
constexpr int SECOND_RESIDENT = 1;

Floor& floorAt(State& step, int number);

void chooseAvatar(State& step, EventDispatcher& introEnd);
void stagedScene(State& step);
void tutorArrives(State& step);
void greetTutor(State& step);

void tapDigSlot(State& step, int floor);
void chooseFloorType(State& step, int floor);
void awaitConstruction(State& step, int floor);
void openGates(State& step, int floor);
void admireHome(State& step);

void callElevator(State& step, int resident);
void rideElevator(State& step, int resident);
void welcomeTutorHome(State& step);
void openFoodFloor(State& step, int resident);
void askForWorker(State& step);
void pickWorker(State& step, int resident);

void nameTheGood(State& step);
void produceFirstGood(State& step);
void awaitFirstGood(State& step);
void sellFirstGood(State& step);
void produceSecondGood(State& step);
void collectGold(State& step);
void giveReward(State& step);

}  // namespace basics

}  // namespace skv
