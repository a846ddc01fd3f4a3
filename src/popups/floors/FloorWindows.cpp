/*
 * Registers the two windows for choosing a floor and the one for a residential floor with the
 * given factory.
 */
#include "popups/floors/FloorWindows.h"

#include "popups/floors/ChooseFloorWindow.h"
#include "popups/floors/ChoosePremiumFloorWindow.h"
#include "popups/floors/ResidentialFloorWindow.h"
#include "ui/windows/WindowFactory.h"

namespace skv {

void registerFloorWindows(WindowFactory& factory) {
    factory.add<ChooseFloorWindow, ChoosePremiumFloorWindow, ResidentialFloorWindow>();
}

}  // namespace skv
