/*
 * Stages the screens around floors: sites, dig slots, the expert's floor, the floor choice and a
 * home. Each scene starts the player on a saved shelter, leads the game to a state by taps or by
 * direct calls, and takes its shots. Every shot also judges the texts on the screen, so a scene is
 * a test as well as a picture.
 */
#include "play/Digging.h"
#include "play/gallery/Gallery.h"
#include "popups/floors/ChoosePremiumFloorWindow.h"
#include "popups/floors/ResidentialFloorWindow.h"
#include "residents/Celebrity.h"
#include "residents/KeeplingFactory.h"
#include "shelter/floors/CelebrityFloor.h"
#include "shelter/floors/ConstructFloor.h"
#include "social/FriendManager.h"

using namespace skv;
using namespace test;

GALLERY_SCENE(buildingSites) {
    SavedShelter shelter = SavedShelter::small();
    // This becomes floor 3, ready for its open button to be tapped below. The one chosen in the
    // window is built above it, hence the scroll to 4.
    shelter.addFloor(FloorType::CULTURE).buildingState = BuildingState::READY_TO_OPEN;
    player.start(shelter);
    player.tap(openFloorChoice(player).getShelterButton());
    player.waitForNoWindow();
    player.wait(2 * SECOND);
    player.scrollToFloor(4);
    player.shot("floor-building-and-built");
    player.tap(player.floor(3).getOpenButton());
    player.wait(1400);
    player.shot("floor-opening");
}

GALLERY_SCENE(digSlot) {
    player.start(SavedShelter::small());
    player.scrollToFloor(2);
    player.shot("dig-slot-gold");
    auto& slot = dynamic_cast<ConstructFloor&>(*player.level().getConstructFloor()[0]);
    // The prices are put in directly, with no game state leading up to them. The first has seven
    // digits, so the shot also judges whether a long number fits its label.
    slot.setConstructTextField(1250000, 120, 15);
    player.wait(SECOND / 10);
    player.shot("dig-slot-three-prices");
}

GALLERY_SCENE(expertFloor) {
    SavedShelter shelter = SavedShelter::small();
    shelter.addFloor(FloorType::CELEBRITY);
    const auto expert = makeRef<CelebrityState>();
    expert->celebrityId = contentNumber("SELECT Id FROM Celebrities");
    expert->speciality = contentNumber("SELECT SkillType FROM Celebrities");
    // The inner assignment runs first, so the expert both works and lives on floor 3, the one
    // added above.
    expert->setHomeFloor(expert->workFloor = 3);
    shelter->keeplings.emplace_back(expert);
    player.start(shelter);
    player.scrollToFloor(3);
    player.shot("floor-expert-ready");
    auto& floor = player.floor<CelebrityFloor>(3);
    // From here direct calls drive the floor from ready to resting to hurried. Each state starts
    // from the one before, so the shots cannot change places.
    floor.markerManager->removeMarkers();
    floor.setTrainingStateAsPrepparing();
    player.wait(SECOND / 10);
    player.shot("floor-expert-resting");
    floor.hurryPrepparation();
    player.wait(SECOND / 3);
    player.shot("floor-expert-hurried");
}

GALLERY_SCENE(floorChoice) {
    player.start(SavedShelter::small());
    openFloorChoice(player);
    player.shot("floor-choice");

    // The local Ref keeps the expert alive while the window shows his avatar.
    const Ref<Celebrity> expert = player.context().keeplingFactory().createRandomCelebrity(FloorType::FOOD);
    player.wait(SECOND / 10);
    player.windows().open<ChooseFloorWindow>()->init({}, true, {{FloorType::FOOD, true}, {FloorType::SCIENCE, true}},
                                                     expert->avatar(), FloorType::FOOD,
                                                     contentNumber("SELECT Id FROM Celebrities"));
    player.window<ChooseFloorWindow>();
    player.shot("floor-choice-expert-and-sold-out");
    player.windows().removeAll();
    player.waitForNoWindow();

    // Emptied before the window opens, so that the choices are laid out for a player who cannot
    // pay.
    player.money().gold = 0;
    openFloorChoice(player);
    player.shot("floor-choice-short-of-funds");
    player.windows().removeAll();

    player.minimise();
    player.windows().open<ChoosePremiumFloorWindow>()->init(player.saved()->avaiablePremiumFloors);
    player.window<ChoosePremiumFloorWindow>();
    player.shot("floor-choice-premium");
}

GALLERY_SCENE(home) {
    SavedShelter shelter;
    // A day ahead, while the scene skips only 25 seconds, so no premium resident falls due in it.
    shelter->keeplingQueue->timerWhenNextPremiumKeeplingInQueue = VirtualClock::START + DAY;
    shelter.addFloor(FloorType::SHELTER);
    shelter.addResident(1);
    player.start(shelter);
    player.tapFloor(1);
    auto& window = player.window<ResidentialFloorWindow>();
    player.shot("home-free-place");
    player.skip(25 * SECOND);
    player.wait(SECOND / 2);
    player.shot("home-resident-waiting");

    const auto showFriends = [&](int place) {
        window.gotoBookmark(place);
        player.wait(SECOND / 2);
        player.tap(window.getMoveInButton());
        // Waits for the list itself, since a fixed time could end before the friends have loaded.
        player.waitUntil([&] { return window.friendsLoaded(); });
        player.wait(SECOND / 2);
    };
    showFriends(1);
    player.shot("home-friends");
    player.tap(window.getFriend());
    window.gotoBookmark(1);
    player.wait(SECOND);
    player.shot("home-resident-card");

    FriendManager& friends = player.context().friendManager();
    // With every fake friend at home on floor 1, none is left to offer when the list is loaded for
    // place 2.
    for (const std::string& id : friends.getFakeFriends()) {
        FriendState* record = friends.getInfo(id);
        record->homeFloor = 1;
        friends.updateOwnedFriendState(record);
    }
    showFriends(2);
    player.shot("home-no-friends");
}
