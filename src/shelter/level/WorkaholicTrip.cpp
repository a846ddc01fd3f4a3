/*
 * Waits until the elevator is free, places the worker at the car's door, calls the car to the
 * floor before hers and lets her ride the last stretch. The callbacks hold a counted reference to
 * her until she boards.
 */
#include "shelter/level/WorkaholicTrip.h"

#include "elevators/Elevator.h"
#include "events/KeeplingOnFloorEvent.h"
#include "events/TeleportKeeplingEvent.h"
#include "residents/Keepling.h"
#include "shelter/floors/Floor.h"
#include "shelter/level/ElevatorService.h"

namespace skv {

void WorkaholicTrip::onTeleportWorkaholicToProductionFloor(TeleportKeeplingEvent& event) {
    _shelter.elevatorService->whenFree(
        [this, worker = event.keepling(), number = event.floorNumber()] { fetch(worker, number); });
}

void WorkaholicTrip::fetch(const Ref<Keepling>& worker, int floorNumber) {
    // For floor 5 the car is called to floor 4, while her height is reckoned with 5 tiles from the
    // ground level. Her starting floor is set to 4 to match the car.
    worker->setPosition(_shelter.elevator->x() + ElevatorService::DOOR_X,
                        IContext::GROUND_LEVEL + IContext::TILE_SIZE * floorNumber);
    worker->setDirection(1);
    worker->addToLayer();
    worker->setStartingFloor(floorNumber - 1);
    worker->setDesiredFloor(floorNumber);
    _shelter.elevatorService->call({.floor = floorNumber - 1,
                                    .how = {.announce = false, .teleport = true, .follow = false},
                                    .onArrived = [this, worker, floorNumber] { carry(*worker, floorNumber); }});
}

void WorkaholicTrip::carry(Keepling& worker, int floorNumber) {
    // The floor is looked up before she boards, and the callback keeps the pointer for the whole
    // ride.
    Floor* floor = _shelter.floor(floorNumber);
    _shelter.elevatorService->board(
        worker, {.steering = ElevatorState::MANUAL_STEERING,
                 .onInside = [this] { _level.elevatorButtonState(true); },
                 .onOut = [floor](KeeplingOnFloorEvent& event) { floor->addKeepling(event.keepling()); }});
}

}  // namespace skv
