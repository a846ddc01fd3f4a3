/*
 * Photographs the tunnel: the walk to a neighbour's shaft and collecting there, then visitors and
 * the window for each gift. Server, neighbour and visitors are all set up before the player
 * starts.
 */
#include "enums/FriendType.h"
#include "play/Friends.h"
#include "play/Tunnel.h"
#include "play/gallery/Gallery.h"
#include "popups/friends/AddFriendWindow.h"
#include "support/TestServer.h"

using namespace skv;
using namespace test;

GALLERY_SCENE(tunnel) {
    TestServer server;
    player.server = &server;
    const SavedShelter shelter = tunnel::shelter();
    Neighbour neighbour(server, "Marigold", 27);
    neighbour.record->elevatorId = 4;
    // Published after the elevator is set, so that the server's copy of the neighbour has it.
    neighbour.publish();
    befriend(shelter, neighbour);
    player.start(shelter);
    player.scrollToFloor(tunnel::FLOOR);
    player.shot("tunnel-floor");
    tunnel::startWalking(player);
    player.wait(SECOND);
    player.shot("tunnel-walk");
    tunnel::waitForShafts(player);
    player.shot("tunnel-shafts");
    tunnel::tapShaft(player, 0);
    // The shaft stops being ready once the tap has taken effect, and the 400 is counted from
    // there.
    player.waitUntil([&] { return !tunnel::view(player).getFriendShaft(0)->isReady(); });
    player.wait(400);
    player.shot("tunnel-collect");
    player.wait(3 * SECOND);
    player.shot("tunnel-waiting");
    // Pulls the row 250 to the left to bring its far end into view.
    player.drag({550, 400}, {300, 400}, 20);
    player.wait(2 * SECOND);
    player.shot("tunnel-row-end");
}

GALLERY_SCENE(visitors) {
    SavedShelter shelter = tunnel::shelter();
    for (int i = 0; i < 3; ++i) tunnel::addVisitor(shelter, FriendType::RICHMAN, 1);
    player.start(shelter);
    player.scrollToFloor(tunnel::FLOOR);
    player.wait(4 * SECOND);
    player.shot("tunnel-visitors");
    for (const std::string_view gift : FriendType::ALL) {
        // No friend is passed, so only the gift differs between these pictures.
        player.windows().open<AddFriendWindow>()->init(nullptr, Bonus(gift));
        player.window<AddFriendWindow>();
        player.shot(concat("visitor-", gift));
    }
}
