#pragma once

#include "hud/GUI.h"
#include "play/Player.h"
#include "presentation/Cutscene.h"
#include "social/tunnel/FriendShaft.h"
#include "social/tunnel/Tunnel.h"
#include "social/tunnel/TunnelFloor.h"

// What a player does in the tunnel and with the friends who come through it.
namespace test::tunnel {

constexpr int FLOOR = 3;

// The small shelter above a tunnel floor, to which no visitor is due.
inline SavedShelter shelter() {
    SavedShelter shelter = SavedShelter::small();
    skv::FloorState& floor = shelter.addFloor(skv::FloorType::TUNNEL);
    floor.tunnelState = vantor::makeRef<skv::TunnelState>();
    floor.tunnelState->nextKeeplingDrawTime = VirtualClock::START + 100 * DAY;
    return shelter;
}

// A friend at the end of the queue of the tunnel floor `at`.
inline void addVisitor(SavedShelter& shelter, std::string_view gift, int desiredFloor, int parameter = 0,
                       int at = FLOOR) {
    skv::KeeplingState& visitor = shelter.addResident(at);
    visitor.friendState = vantor::makeRef<skv::FriendState>();
    visitor.friendState->deviceId = platform::concat("visitor-", visitor.id);
    visitor.friendState->avatar = visitor.animationName;
    visitor.setHomeFloor(at);
    visitor.startingFloor = at;
    visitor.desiredFloor = desiredFloor;
    visitor.bonus = vantor::makeRef<skv::Bonus>(gift, parameter);
}

inline skv::Tunnel& view(Player& player) {
    return *player.game().tunnel;
}

inline void startWalking(Player& player) {
    player.tapFloor(FLOOR);
    player.waitUntil([&] { return view(player).state() == skv::Tunnel::State::LOADING; }, "the walk");
}

inline void waitForShafts(Player& player) {
    player.waitUntil(
        [&] { return view(player).state() == skv::Tunnel::State::SHOW && !player.game().cutscene->isOn(); },
        "the shafts");
}

inline void enter(Player& player) {
    startWalking(player);
    waitForShafts(player);
}

inline void waitUntilHome(Player& player) {
    player.waitUntil([&] { return !view(player).visible() && !player.game().cutscene->isOn(); }, "the shelter");
}

inline void leave(Player& player) {
    player.pressBack();
    waitUntilHome(player);
}

// Drags the row until the shaft is on the screen, and taps it.
inline void tapShaft(Player& player, int index) {
    const skv::FriendShaft& shaft = *view(player).getFriendShaft(index);
    for (int drags = 0; shaft.screenX() > 480 && drags < 10; ++drags) {
        player.drag({400, 400}, {300, 400});
        player.wait(SECOND);
    }
    player.tap(shaft.tapSurface());
}

// The supplies that a tap on the shaft brings.
inline int collect(Player& player, int index) {
    const int before = player.money().social;
    tapShaft(player, index);
    player.wait(4 * SECOND);
    return player.money().social - before;
}

}  // namespace test::tunnel
