/*
 * Photographs the street: the queue and its windows, the passing vehicles, and the elevators with
 * their shop. The arrival scenes set up who is waiting and how much room there is, then tap the
 * queue or the sign to bring up the matching window. The vehicles are built and put on their layer
 * by hand, one at a time. The elevator scenes step through elevator kinds within one running game.
 */
#include "cars/CarAnimation.h"
#include "play/Street.h"
#include "play/gallery/Gallery.h"
#include "popups/arrivals/KeeplingFamilyWindow.h"
#include "popups/arrivals/MoveInPremiumKeeplingFromQueueWindow.h"
#include "popups/arrivals/NoRoomInShelterWindow.h"
#include "popups/arrivals/SpeedUpMoveInKeeplingWindow.h"
#include "popups/elevator/BuyElevatorWindow.h"
#include "support/TestServer.h"
#include "ui/Layers.h"

using namespace skv;
using namespace test;
using namespace test::street;

GALLERY_SCENE(arrivals) {
    player.start(SavedShelter::small());
    player.waitUntil([&] { return queue(player).isThereKeeplingAwaitingInQueue(); });
    // With the tutorial ended, the sign offers to speed up the arrival. The premiumArrival scene
    // leaves this call out and gets the premium window from the queue.
    queue(player).onBasicTutorialEnded();
    lookAtStreet(player);
    player.wait(SECOND);
    player.shot("street_queue");

    tapSign(player);
    player.window<SpeedUpMoveInKeeplingWindow>();
    player.shot("arrival_speed_up");
    player.tapText(text::SpeedUpArrivalButton);
    player.wait(3 * SECOND);
    player.shot("arrival_cutscene");
}

GALLERY_SCENE(premiumArrival) {
    player.start(SavedShelter::small());
    player.waitUntil([&] { return queue(player).isThereKeeplingAwaitingInQueue(); });
    tapQueue(player);
    player.window<MoveInPremiumKeeplingFromQueueWindow>();
    player.shot("arrival_premium");
}

GALLERY_SCENE(fullShelter) {
    // The store names its prices only online.
    TestServer host;
    player.server = &host;
    SavedShelter shelter = quietShelter();
    // These two fill the last places, so the tap on the queue meets a full shelter.
    shelter.addResident(1);
    shelter.addResident(1);
    addArrival(shelter, 0);
    player.start(shelter);
    tapQueue(player);
    player.window<NoRoomInShelterWindow>();
    player.shot("arrival_no_room");
    player.tapText(text::Ok);
    player.waitForNoWindow();
    tapSign(player);
    player.window<KeeplingFamilyWindow>();
    player.shot("arrival_family");
    // Ends the game while host, a local that player.server points to, still exists.
    player.kill();
}

GALLERY_SCENE(vehicles) {
    player.start(quietShelter());
    lookAtStreet(player);
    for (const SkelCars kind : ALL_CARS) {
        const auto car = makeRef<CarAnimation>(player.context());
        car->init(kind);
        car->createGraphics();
        car->setY(IContext::GROUND_LEVEL + 15);
        player.context().layers().addToLayer(car, LayerId::CAR);
        car->startAnimation();
        player.skip(2 * SECOND);
        player.shot(concat("vehicle_", toString(kind)));
        // A vehicle wider than the screen needs a second picture. Its right end is brought to the
        // screen's right edge: one that is 100 too wide gets x = -100.
        if (car->width() > IContext::DESIGN_WIDTH) {
            car->setX(IContext::DESIGN_WIDTH - car->width());
            player.shot(concat("vehicle_", toString(kind), "_back"));
        }
        // Taken away before the next one is built, so that each picture holds a single vehicle.
        player.context().layers().discard(car);
    }
}

GALLERY_SCENE(elevators) {
    SavedShelter shelter = quietShelter();
    addArrival(shelter, 1);
    player.start(shelter);
    // One arrival rides in all six kinds: backing out returns the passenger to the street for the
    // next tap on the queue. With kind 6 the loop breaks off while the passenger is still aboard,
    // because sendDown needs somebody to deliver.
    for (int kind = 1; kind <= 6; ++kind) {
        player.level().improveElevator(kind);
        tapQueue(player);
        player.waitUntil([&] { return elevator(player).state() == ElevatorState::GET_IN; });
        player.wait(150);
        if (kind >= 3) player.shot(concat("elevator_", kind, "_opening"));
        waitUntilBoarded(player);
        player.skip(SECOND);
        player.shot(concat("elevator_", kind));
        if (kind == 6) break;
        player.pressBack();
        waitUntilOut(player);
    }
    sendDown(player);
    player.waitUntil([&] { return elevator(player).state() == ElevatorState::GET_OUT; });
    player.wait(150);
    player.shot("elevator_delivery");
}

GALLERY_SCENE(elevatorShop) {
    player.start(quietShelter());
    for (const int owned : {1, 5, 6}) {
        // Set before the window opens, so that the shop opens with this elevator as the owned one.
        player.state().elevatorId = owned;
        player.game().gui->dispatch(SkelEvents::BUY_ELEVATOR_BUTTON_CLICKED);
        player.window<BuyElevatorWindow>();
        player.shot(concat("elevator_shop_", owned));
        player.pressBack();
        player.waitForNoWindow();
    }
}
