/*
 * Gathers the window registrations of the separate features into one call, so that whoever sets up
 * a factory need not know the features.
 */
#include "popups/RegisterWindows.h"

#include "popups/arrivals/ArrivalWindows.h"
#include "popups/avatar/AvatarWindow.h"
#include "popups/experts/ExpertWindows.h"
#include "popups/floors/FloorWindows.h"
#include "popups/friends/MyFriendsWindow.h"
#include "popups/menu/MenuWindows.h"
#include "popups/meta/MetaWindows.h"
#include "popups/production/ProductionWindow.h"
#include "popups/shop/ShopWindows.h"
#include "popups/system/SystemPrompts.h"
#include "popups/tutorial/TutorialWindows.h"
#include "ui/windows/WindowFactory.h"

namespace skv {

// A new feature's register function has to be called here too, or its windows stay unknown to a
// factory filled only through this function.
void registerWindows(WindowFactory& factory) {
    registerSystemWindows(factory);
    factory.add<AvatarWindow>();
    registerFloorWindows(factory);
    registerArrivalWindows(factory);
    registerExpertWindows(factory);
    registerMenuWindows(factory);
    registerProductionWindows(factory);
    registerShopWindows(factory);
    registerTutorialWindows(factory);
    registerMetaWindows(factory);
    registerFriendsWindows(factory);
}

}  // namespace skv
