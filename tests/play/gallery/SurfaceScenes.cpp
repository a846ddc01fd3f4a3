/*
 * Photographs the avatar window and the surface in three sceneries, then the hatch open and shut.
 */
#include "play/Avatar.h"
#include "play/gallery/Gallery.h"
#include "ui/SkelButton.h"

using namespace skv;
using namespace test;

GALLERY_SCENE(surface) {
    player.start(SavedShelter::small());
    // The names only label the pictures. Each round turns on from the scenery confirmed in the
    // round before, so their order has to follow the game's own.
    for (const std::string scenery : {"desert", "farm", "house"}) {
        AvatarWindow& window = avatar::open(player);
        player.tapAt(avatar::NEXT_FLAG);
        avatar::turn(player, avatar::NEXT_SCENERY);
        player.shot("avatar_" + scenery);
        player.tap(window.getConfirmButton());
        player.waitForNoWindow();
        player.level().setY(-520);
        player.wait(500);
        player.shot("surface_" + scenery);
    }

    player.level().callElevator(0);
    player.wait(4 * SECOND);
    player.shot("surface_hatch_open");
    // Going back calls the elevator off, which shuts the hatch again.
    player.pressBack();
    player.wait(4 * SECOND);
    player.shot("surface_hatch_shut");
}
