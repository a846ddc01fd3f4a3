#pragma once

#include "app/Game.h"

namespace skv {

// The switch from the shelter to the tunnel and back: the bars close in, the two scenes slide, the bars open.
class TunnelVisit : public GameConcern {
public:
    using GameConcern::GameConcern;

    void connect();
    // From when the friends' shafts are in view until the player asks to leave.
    bool isVisitingFriends() const { return _isVisitingFriends; }
    // From the tap that takes the player into the tunnel until the shelter moves again after his way back.
    bool underWay() const { return _underWay; }

private:
    using Step = void (TunnelVisit::*)();

    void closeBars(Step next);
    void slide(double levelX, double tunnelX, Step next);
    void showLevel(bool visible);
    void showTunnel(bool visible);

    void onSwitchToTunnel();
    void continueTunnelAnimation();
    void startLoadingTunnel();
    void onTunnelLoaded();
    void onEnterTunnelCutsceneOff();

    void onLeaveTunnel();
    void continueLeaveTunnel();
    void onTunnelLeft();
    void leaveTunnel();
    void onTunnelLeavingCutsceneOff();
    void showSuppliesMarkers();

    bool _isVisitingFriends = false;
    bool _underWay = false;
};

}  // namespace skv
