/*
 * Registers with the factory the windows about keeplings moving in.
 */
#include "popups/arrivals/ArrivalWindows.h"

#include "popups/arrivals/KeeplingFamilyWindow.h"
#include "popups/arrivals/MoveInPremiumKeeplingFromQueueWindow.h"
#include "popups/arrivals/NoRoomInShelterWindow.h"
#include "popups/arrivals/SpeedUpMoveInKeeplingWindow.h"
#include "popups/elevator/BuyElevatorWindow.h"
#include "ui/windows/WindowFactory.h"

namespace skv {

void registerArrivalWindows(WindowFactory& factory) {
    // The elevator window is added here as well, although it lives in another folder, so this call
    // must keep it.
    factory.add<MoveInPremiumKeeplingFromQueueWindow, SpeedUpMoveInKeeplingWindow, NoRoomInShelterWindow,
                KeeplingFamilyWindow, BuyElevatorWindow>();
}

}  // namespace skv
