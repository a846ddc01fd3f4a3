/*
 * Plays the trip into the tunnel and back as two chains of callbacks. On the way in the bars
 * close, the scenes slide, the friends' shafts load and the bars open; the way back mirrors this,
 * with the tunnel's own leaving in place of the loading. The helpers for bars and slides take the
 * next step as an argument, so a stage begins only when the animation before it has ended. Two
 * flags tell the rest of the game how far the trip has got.
 */
#include "app/TunnelVisit.h"

#include "app/GameSaver.h"
#include "app/LevelControls.h"
#include "app/PanelRules.h"
#include "enums/GameMode.h"
#include "hud/GUI.h"
#include "hud/TopPanel.h"
#include "presentation/Cutscene.h"
#include "shelter/Level.h"
#include "social/tunnel/Tunnel.h"
#include "social/tunnel/TunnelManager.h"
#include "ui/Layers.h"
#include "vantor/Vantor.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace skv {
namespace {

// The band that the bars leave open on the tunnel.
constexpr int BAND_HEIGHT = 160;
// With a height of 160 the band runs from 525 to 685.
constexpr int BAND_CENTRE = 605;
// Shared by the bars and both slides, so that the two scenes move in step.
constexpr double MOVE_SECONDS = 1;
// From when the bars start to open until the scene can be dragged.
constexpr double HANDOVER_SECONDS = 0.5;

}  // namespace

void TunnelVisit::connect() {
    _game.level->addEventListener(SkelEvents::SWITCH_TO_TUNNEL, this, &TunnelVisit::onSwitchToTunnel);
    _game.tunnel->addEventListener(SkelEvents::TUNNEL_LOADED, this, &TunnelVisit::onTunnelLoaded);
    _game.tunnel->addEventListener(SkelEvents::TUNNEL_LEFT, this, &TunnelVisit::onTunnelLeft);
    _game.gui->addEventListener(SkelEvents::LEAVE_TUNNEL, this, &TunnelVisit::onLeaveTunnel);
    _context.addEventListener(SkelEvents::FRIEND_ADDED, this, &TunnelVisit::showSuppliesMarkers);
}

// The top panel takes no touch while the bars close. Both steps passed in here give it back first
// thing, and a new one would have to do the same.
void TunnelVisit::closeBars(Step next) {
    _game.cutscene->startCutscene(BAND_HEIGHT, BAND_CENTRE, MOVE_SECONDS);
    _game.cutscene->addEventListenerOnce(Event::COMPLETE, this, next);
    _game.topPanel->setTouchable(false);
}

void TunnelVisit::slide(double levelX, double tunnelX, Step next) {
    // Only the level's tween carries the next step; the tunnel's has the same length and ends with
    // it.
    _context.engine().tween(_game.level, MOVE_SECONDS).x(levelX).onComplete(this, next);
    _context.engine().tween(_game.tunnel, MOVE_SECONDS).x(tunnelX);
}

// The layers attached to the level are switched separately, so both calls are needed to hide or
// show all of it.
void TunnelVisit::showLevel(bool visible) {
    _context.layers().setLevelVisibility(visible);
    _game.level->setVisible(visible);
}

void TunnelVisit::showTunnel(bool visible) {
    _context.layers().setTunnelVisibility(visible);
    _game.tunnel->setVisible(visible);
}

void TunnelVisit::onSwitchToTunnel() {
    // Set before anything moves, so that no lesson or question begins from here on.
    _underWay = true;
    closeBars(&TunnelVisit::continueTunnelAnimation);
    _game.gui->hideControls();
    _context.gameMode = GameMode::TUNNEL_MODE;
    _context.zentraIntegrationManager().reportMode(ZentraStatisticsTypes::FRIENDS_TUNNEL);
    _game.tunnel->initKepler();
}

void TunnelVisit::continueTunnelAnimation() {
    _game.topPanel->setTouchable(true);
    showTunnel(true);
    // The level leaves to the left by the design width plus the offset: with a width of 640 and an
    // offset of 20 it would stop at -660.
    slide(-IContext::DESIGN_WIDTH - _context.offset(), 0, &TunnelVisit::startLoadingTunnel);
}

void TunnelVisit::startLoadingTunnel() {
    // Hidden only once it has slid out. The bars stay closed until TUNNEL_LOADED, however long the
    // loading takes.
    showLevel(false);
    _game.tunnel->startLoading();
    _game.level->onSwitchToTunnel();
}

void TunnelVisit::onTunnelLoaded() {
    _isVisitingFriends = true;
    _game.controls->openBars({}, MOVE_SECONDS);
    _game.gui->tunnelMode();
    _context.engine().delay(HANDOVER_SECONDS, this, &TunnelVisit::onEnterTunnelCutsceneOff);
}

void TunnelVisit::onEnterTunnelCutsceneOff() {
    // The row has taken the finger since the shafts came in. A lesson holds it while an arrow points into a shaft, and
    // lets go itself: the lesson may already be holding it by now.
    if (!_context.tutorial) _game.tunnel->enableSlide();
    _game.panel->showSocialCurrency();
}

void TunnelVisit::onLeaveTunnel() {
    // Ends the visit at once, while _underWay stays set until the level can be moved again.
    _isVisitingFriends = false;
    _game.tunnel->disable();
    closeBars(&TunnelVisit::continueLeaveTunnel);
}

void TunnelVisit::continueLeaveTunnel() {
    _game.topPanel->setTouchable(true);
    _game.tunnel->startLeaving();
}

void TunnelVisit::onTunnelLeft() {
    // Has to be visible again before it slides in. Both scenes return to the places StartUp gave
    // them.
    showLevel(true);
    slide(_context.offset(), _context.bounds().width, &TunnelVisit::leaveTunnel);
    showSuppliesMarkers();
}

void TunnelVisit::leaveTunnel() {
    _game.panel->showGoldTopPanel();
    _game.cutscene->finishCutscene({}, MOVE_SECONDS);
    // Only now has the tunnel slid out of view.
    showTunnel(false);
    _game.gui->showControls();
    _game.gui->standardMode();
    _game.level->onIsBackFromTunnel();
    _context.engine().delay(HANDOVER_SECONDS, this, &TunnelVisit::onTunnelLeavingCutsceneOff);
    _game.saver->save();
}

void TunnelVisit::onTunnelLeavingCutsceneOff() {
    _game.level->setEnableMoving(true);
    // Cleared last, after which waiting lessons and questions may find the player free.
    _underWay = false;
}

// Also runs when a friend is added, so the markers do not wait for the next visit.
void TunnelVisit::showSuppliesMarkers() {
    _game.level->tunnelManager()->showSuppliesMarkers();
}

}  // namespace skv
