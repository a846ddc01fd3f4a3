/*
 * Leads the player from the shelter into the tunnel and to a friend's supplies. The first steps
 * work on the level and its first opened tunnel floor; after the switch the scene's tunnel takes
 * over, and its shafts decide how the collecting step goes. Engine modes are changed along the
 * way, so a step that leaves tutorial mode has to restore it before it completes.
 */
#include "enums/LanguageType.h"
#include "shelter/Level.h"
#include "social/tunnel/FriendShaft.h"
#include "social/tunnel/Tunnel.h"
#include "social/tunnel/TunnelFloor.h"
#include "tutorial/Moves.h"
#include "tutorial/features/FeatureTutorials.h"
#include "vantor/Vantor.h"

namespace skv {

using namespace moves;

namespace {

// A fling of this part of a distance dies away at the end of it.
constexpr double FLING_PER_PIXEL = 0.08;
constexpr double SCROLL_SECONDS = 0.5;
// Time enough for the walker to reach a shaft that is on the screen.
constexpr double WALK_SECONDS = 4;
// The line on the screen where the arrow points into a shaft.
constexpr double SHAFT_POINT_Y = 500;

void holdTunnel(State& step) {
    Tunnel& tunnel = *step.scene().tunnel;
    tunnel.disableSlide();
    step.undoAtEnd([&tunnel] { tunnel.enableSlide(); });
}

void showTunnelFloor(State& step) {
    Level& level = step.level();
    step.context().engine().setTutorialMode();
    const double centred = step.context().bounds().height / 2 - level.getFirstOpenedTunnel()->y();
    // The speed grows with the distance, and its sign gives the direction. With a height of 960
    // and the floor at -300, centred is 780; from 500 that leaves 280 pixels and a velocity of
    // 22.4.
    if (level.y() != centred) level.setVelocity(FLING_PER_PIXEL * (centred - level.y()));
    holdShelter(step);
    step.say();
}

void enterTunnel(State& step) {
    Floor& floor = *step.level().getFirstOpenedTunnel();
    step.talk();
    reach(step, floor, [&] {
        pointAtFloor(step, floor);
        step.completeOn(step.level(), SkelEvents::SWITCH_TO_TUNNEL);
    });
}

void walkThrough(State& step) {
    // The walk runs in standard mode, and tutorial mode returns only once the tunnel has loaded.
    step.context().engine().setStandardMode();
    step.on(*step.scene().tunnel, SkelEvents::TUNNEL_LOADED, [&step] {
        step.context().engine().setTutorialMode();
        step.complete();
    });
}

void meetNeighbours(State& step) {
    step.say();
    holdTunnel(step);
}

FriendShaft* firstReadyShaft(const Tunnel& tunnel) {
    // The loop ends at the first index without a shaft. A result of null means that no friend has
    // supplies ready.
    for (int i = 0; FriendShaft* shaft = tunnel.getFriendShaft(i); ++i) {
        if (shaft->isReady() && !as<AddFriendShaft>(shaft)) return shaft;
    }
    return nullptr;
}

void pointAtShaft(State& step, FriendShaft& shaft) {
    step.light(shaft);
    step.pointAtSpot(shaft, {shaft.screenX() + 70, SHAFT_POINT_Y});
    step.completeOn(shaft, SkelEvents::SOCIAL);
    // Readiness is noted when the arrow is set, since it may have changed by the time of the tap.
    // Without supplies the tap itself ends the step; with them SOCIAL does, and takeGoods makes
    // sure they are taken.
    step.on(shaft, SkelEvents::SHAFT_CLICKED, [&, hadSupply = shaft.isReady()] {
        if (!hadSupply) return step.complete();
        step.hideArrow();
        shaft.greyOutAll();
        // A tap is forgotten if the walker was still on his way elsewhere, and there can be no second one.
        step.after(WALK_SECONDS, [&shaft] { shaft.takeGoods(); });
    });
}

void collectSupply(State& step) {
    Tunnel& tunnel = *step.scene().tunnel;
    FriendShaft& first = *tunnel.getFriendShaft(0);
    FriendShaft* ready = firstReadyShaft(tunnel);
    holdTunnel(step);
    step.talk();
    if (!ready || ready == &first) return pointAtShaft(step, first);

    // Puts the ready shaft where the first one stood: with the first at 100 and the ready one at
    // 700, the tunnel moves by -600.
    step.context().engine().tween(&tunnel, SCROLL_SECONDS).x(tunnel.x() + first.x() - ready->x());
    // Twice the scrolling time, so that screenX is read when the tunnel is at rest.
    step.after(2 * SCROLL_SECONDS, [&step, ready] { pointAtShaft(step, *ready); });
}

void sayComeBack(State& step) {
    step.say();
    // Adjusts the text that say() has just put up, so it has to follow it.
    step.refitText(LanguageType::ZH_ZH, std::nullopt, 0.9, {25, 0});
}

void summary(State& step) {
    step.summarise({{"tutorial_summary/3/1", text::TunnelSummary1, {70, 100}, 0},
                    {"tutorial_summary/3/2", text::TunnelSummary2, {350, 280}, -M_PI / 15},
                    {"tutorial_summary/3/3", text::TunnelSummary3, {35, 440}, M_PI / 8}});
}

}  // namespace

void TutorialTunnel::init(const Ref<TutorialScene>& scene) {
    _steps = {
        {showTunnelFloor, 51}, {enterTunnel, 52}, {walkThrough},     {meetNeighbours, 53},
        {collectSupply, 54},   {say, 55},         {sayComeBack, 56}, {summary},
    };
    Tutorial::init(scene);
}

}  // namespace skv
