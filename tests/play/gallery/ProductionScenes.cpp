/*
 * Photographs the production windows, the hiring steps and the floor effects. Each scene takes a
 * shelter from busyShelter, stocks floors in the saved state and only then starts the player, so
 * the game begins with those goods already under way. The saved floors count from 0 but the
 * player's from 1, so floors[1] is floor 2.
 */
#include "play/Producing.h"
#include "play/gallery/Gallery.h"

using namespace skv;
using namespace test;
using enum ProductionStateType;

namespace {

// Floor 2 has a specialist and one more worker, the floors below have one worker each, and one resident has no job.
SavedShelter busyShelter() {
    SavedShelter shelter;
    shelter.addFloor(FloorType::SHELTER);
    for (const FloorType type : PRODUCTION_FLOOR_TYPES) shelter.addFloor(type);
    shelter.addFloor(FloorType::SHELTER);
    for (const int workFloor : {2, 2, 3, 4, 5, 6, NO_FLOOR}) {
        // Taken before the resident is added, so the first is number 0. Numbers 0 to 3 live on
        // floor 1, the rest on floor 7.
        const int number = count(shelter->keeplings);
        KeeplingState& resident = shelter.addResident(number < 4 ? 1 : 7, workFloor);
        // Only number 0 works on the floor of its own speciality, floors[1]. Number 1 works there
        // too but gets floors[2].
        resident.speciality = shelter->floors[1 + number % 5]->name;
        int level = 7 - 3 * number;
        // Levels stay within 0 to 10, and the 33 keeps the remainder from going negative. Number 0
        // counts 10, 13, 16 and gets 10, 2, 5; number 6 begins at -8 and gets 25 % 11 = 3.
        for (const FloorType type : PRODUCTION_FLOOR_TYPES) (*resident.skills)[type] = (level += 3, (level + 33) % 11);
    }
    return shelter;
}

void closeWindows(Visitor& player) {
    player.windows().removeAll();
    player.wait(100);
}

}  // namespace

GALLERY_SCENE(productionRows) {
    const SavedShelter shelter = busyShelter();
    stock(*shelter->floors[1], {PRODUCTION, FREE, FREE});
    stock(*shelter->floors[2], {FREE, FREE, FREE}, 2);
    stock(*shelter->floors[3], {SELL, SELL, FREE}, 8);
    shelter->floors[3]->productions[2]->unlocked = false;
    stock(*shelter->floors[4], {PRODUCTION, FREE, FREE}, 4);
    stock(*shelter->floors[5], {SELL, FREE, FREE}, 5);
    player.start(shelter);
    for (const int floor : {2, 3, 4}) {
        openProduction(player, floor);
        player.shot(concat("production_rows_", floor));
        closeWindows(player);
    }
    // A good that is finished shows in the window only when that is refilled.
    for (const int floor : {5, 6}) {
        openProduction(player, floor, 1);
        player.floor(floor).finishProduction();
        player.floor(floor).finishSelling();
        player.tap(findCandidate(player));
        player.window(SkelWindows::WORKAHOLIC_HIRE_CONFIRMATION_WINDOW);
        player.tapText(text::Cancel);
        showTab(player, 0);
        player.shot(concat("production_rows_", floor));
        closeWindows(player);
    }
}

GALLERY_SCENE(hiring) {
    const SavedShelter shelter = busyShelter();
    stock(*shelter->floors[2], {PRODUCTION, FREE, FREE}, 2);
    player.start(shelter);
    // Cancelling hires nobody, so the same list serves the next question.
    const auto ask = [&](const Keepling* candidate, WindowName confirmation, const char* name) {
        player.tap(findCandidate(player, candidate));
        player.window(confirmation);
        player.shot(name);
        player.tapText(text::Cancel);
    };

    openProduction(player, 2, 1);
    player.shot("worker_card_specialist");
    showTab(player, 2);
    player.shot("worker_card");
    showTab(player, 3);
    player.shot("hire_tab");
    player.tapText(text::Hire);
    player.shot("hire_list");
    ask(nullptr, SkelWindows::WORKAHOLIC_HIRE_CONFIRMATION_WINDOW, "hire_workaholic");
    // Resident 2 works on floor 3, which was stocked with a good in production, so hiring it away
    // asks for the premium confirmation. Resident 3 comes from floor 4, where nothing was stocked,
    // and gets the plain one.
    ask(player.level().keeplings()->at(2), SkelWindows::PREMIUM_HIRE_CONFIRMATION_WINDOW, "hire_busy_worker");
    ask(player.level().keeplings()->at(3), SkelWindows::CONFIRMATION_WINDOW, "hire_worker");
    // The result is dropped: the call is made for where it leaves the list.
    findCandidate(player, player.level().keeplings()->at(3));
    player.shot("hire_list_scrolled");
}

GALLERY_SCENE(productionEffects) {
    const SavedShelter shelter = busyShelter();
    stock(*shelter->floors[1], {FREE, SELL, SELL});
    stock(*shelter->floors[2], {READY_TO_SELL, COLLECT, FREE}, 2);
    stock(*shelter->floors[3], {PRODUCTION, SELL, FREE}, 3);
    player.start(shelter);
    player.scrollToFloor(3);
    player.shot("production_floors");

    // Floor 3 holds one good ready to sell and one to collect, so this one tap leads to both of
    // the next pictures.
    player.tapFloor(3);
    player.wait(100);
    player.shot("production_goes_on_sale");
    player.wait(3900);
    player.shot("production_collect");
    player.wait(3 * SECOND);

    Floor& floor = player.floor(2);
    // Uses the floor's first row, which was stocked as FREE.
    floor.instantProduce(floor.productions().front(), floor.keeplings().front()->avatar());
    player.wait(1800);
    player.shot("production_instant");
}

// The pictures at the top of the README.
GALLERY_SCENE(showcase) {
    const SavedShelter shelter = busyShelter();
    stock(*shelter->floors[1], {PRODUCTION, SELL, FREE});
    stock(*shelter->floors[2], {SELL, FREE, FREE}, 2);
    player.start(shelter);
    player.wait(5 * SECOND);
    player.level().setY(-640);
    player.wait(100);
    player.shot("showcase-shelter");
    openProduction(player, 2);
    player.shot("showcase-production");
}
