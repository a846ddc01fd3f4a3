/*
 * Sorts the taps on floors by game mode and then by the floor's class, and hands each to the
 * manager in charge. In standard mode route makes way among the three floor windows before a
 * manager is called, while a tunnel floor is answered here. In training mode the tap names the
 * floor where an expert is to train. It keeps no state of its own.
 */
#include "shelter/level/FloorTaps.h"

#include "elevators/Elevator.h"
#include "enums/GameMode.h"
#include "residents/CelebrityFloorManager.h"
#include "residents/Courier.h"
#include "shelter/floors/CelebrityFloor.h"
#include "shelter/floors/ResidentialFloor.h"
#include "shelter/floors/ResidentialFloorManager.h"
#include "shelter/level/Camera.h"
#include "shelter/level/VisitorTrip.h"
#include "shelter/production/ProductionFloor.h"
#include "shelter/production/ProductionManager.h"
#include "social/tunnel/TunnelFloor.h"
#include "ui/windows/WindowManager.h"

namespace skv {

void FloorTaps::onFloorClicked(Event& event) {
    auto* floor = as<Floor>(event.currentTarget);
    CelebrityFloorManager& experts = *_shelter.celebrityManager;
    if (_context.gameMode == GameMode::STANDARD_MODE) {
        if (!_shelter.camera->cutsceneOn() && !experts.isTraining()) route(floor);
    } else if (_context.gameMode == GameMode::TRAINING_MODE) {
        if (as<ProductionFloor>(floor)) {
            experts.onFloorToTrainChosen(floor);
        } else {
            experts.showYouCantTrainHereWindow(floor);
        }
    }
}

void FloorTaps::onStartFriendsTutorial(Event& event) {
    const auto hasVacancy = [](const ProductionFloor* floor) {
        // A floor that is still closed does not count, even when it has no workers yet.
        return floor->isOpened() && floor->numberOfKeeplings() < ProductionFloor::MAX_WORKERS;
    };
    if (std::ranges::any_of(_shelter.floorsOf<ProductionFloor>(), hasVacancy)) _level.dispatchEvent(event);
}

void FloorTaps::route(Floor* floor) {
    if (as<ResidentialFloor>(floor)) {
        // The passenger is asked about first, because makeWayFor closes windows as it answers. The
        // other way round, a tap that is then ignored would still close them.
        if (!awaitsPassenger(*floor) && makeWayFor(SkelWindows::RESIDENTIAL_FLOOR_WINDOW)) {
            _shelter.residentialManager->onFloorClicked(floor);
        }
    } else if (auto* expertFloor = as<CelebrityFloor>(floor)) {
        if (makeWayFor(SkelWindows::CELEBRITY_FLOOR_WINDOW)) _shelter.celebrityManager->onFloorClicked(expertFloor);
    } else if (auto* production = as<ProductionFloor>(floor)) {
        if (makeWayFor(SkelWindows::PRODUCTION_WINDOW)) _shelter.productionManager->onFloorClicked(production);
    } else if (auto* tunnel = as<TunnelFloor>(floor)) {
        onTunnelTapped(*tunnel);
    }
}

bool FloorTaps::awaitsPassenger(const Floor& floor) const {
    const Ref<Keepling>& passenger = _shelter.elevator->keepling();
    // With a passenger bound for floor 6, only a tap on floor 6 is held back. A courier holds back
    // none.
    return passenger && !as<Courier>(passenger) && passenger->desiredFloor() == floor.number();
}

bool FloorTaps::makeWayFor(WindowName window) const {
    WindowManager& windows = _context.windowManager();
    if (windows.isWindowUpByType(window)) return false;
    for (const WindowName other :
         {SkelWindows::PRODUCTION_WINDOW, SkelWindows::RESIDENTIAL_FLOOR_WINDOW, SkelWindows::CELEBRITY_FLOOR_WINDOW}) {
        windows.removeWindowByType(other);
    }
    return true;
}

void FloorTaps::onTunnelTapped(TunnelFloor& floor) {
    if (!floor.empty()) return _shelter.visitorTrip->fetchFrom(floor);

    // Lines the floor up with the tunnel that slides in beside it.
    constexpr double TUNNEL_SCREEN_Y = 490;
    _level.dispatch(SkelEvents::SWITCH_TO_TUNNEL);
    // The level's y and the floor's y add up to 490: a floor at -710 puts the level at 1200.
    // Moving is then switched off, so that the two stay lined up.
    _level.setY(TUNNEL_SCREEN_Y - floor.y());
    _level.setEnableMoving(false);
}

}  // namespace skv
