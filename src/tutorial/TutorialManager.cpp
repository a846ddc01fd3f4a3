/*
 * Runs at most one tutorial at a time and passes its outcome on to the manager's own listeners.
 * Each starter creates one kind and hands it to start, which holds it in _running, subscribes to
 * both outcomes, and only then calls init. onOutcome empties _running again, so that the next
 * request is accepted.
 */
#include "tutorial/TutorialManager.h"

#include "hud/GUI.h"
#include "hud/TopPanel.h"
#include "shelter/Level.h"
#include "social/tunnel/Tunnel.h"
#include "tutorial/basics/TutorialBasics.h"
#include "tutorial/features/FeatureTutorials.h"
#include "tutorial/promotions/Promotions.h"

namespace skv {

void TutorialManager::startTutorialBasics(Level& level, GUI& gui, TopPanel& topPanel) {
    start(makeRef<TutorialBasics>(_context), level, gui, nullptr, &topPanel);
}

void TutorialManager::startTunnelTutorial(Level& level, GUI& gui, Tunnel& tunnel) {
    start(makeRef<TutorialTunnel>(_context), level, gui, &tunnel);
}

void TutorialManager::startCelebrityTutorial(Level& level, GUI& gui, Tunnel& tunnel) {
    start(makeRef<TutorialCelebrity>(_context), level, gui, &tunnel);
}

void TutorialManager::startFriendsTutorial(Level& level, GUI& gui, Tunnel& tunnel) {
    start(makeRef<TutorialFriends>(_context), level, gui, &tunnel);
}

// Neither the tunnel nor the top panel reaches the scene here, so a step of this kind must not
// call State::topPanel().
void TutorialManager::startTutorialCouriers(Level& level, GUI& gui) {
    start(makeRef<TutorialCouriers>(_context), level, gui);
}

void TutorialManager::startWorkaholicTutorial(Level& level, GUI& gui) {
    start(makeRef<PromotionWorkaholic>(_context), level, gui);
}

void TutorialManager::startHirePromotion(Level& level, GUI& gui) {
    start(makeRef<PromotionHireSpecialist>(_context), level, gui);
}

void TutorialManager::startConstructionPromotion(Level& level, GUI& gui) {
    start(makeRef<PromotionConstruction>(_context), level, gui);
}

void TutorialManager::startProductionPromotion(Level& level, GUI& gui) {
    start(makeRef<PromotionProduction>(_context), level, gui);
}

void TutorialManager::startSellingPromotion(Level& level, GUI& gui) {
    start(makeRef<PromotionSelling>(_context), level, gui);
}

void TutorialManager::startUnlockPromotion(Level& level, GUI& gui) {
    start(makeRef<PromotionUnlock>(_context), level, gui);
}

void TutorialManager::focusInputBox() {
    if (_running) _running->dispatch(SkelEvents::INTRO_FINISHED);
}

void TutorialManager::start(const Ref<Tutorial>& tutorial, Level& level, GUI& gui, Tunnel* tunnel, TopPanel* topPanel) {
    if (_running) return;
    _running = tutorial;
    tutorial->addEventListener(Event::COMPLETE, this, &TutorialManager::onOutcome);
    tutorial->addEventListener(SkelEvents::CANCEL, this, &TutorialManager::onOutcome);

    // keeplings is left empty here, and State::tutor() throws until it has a first entry.
    const auto scene = makeRef<TutorialScene>();
    scene->level = &level;
    scene->gui = &gui;
    scene->tunnel = tunnel;
    scene->topPanel = topPanel;
    // The first script runs inside init and could end the tutorial there, so onOutcome must
    // already find _running set.
    tutorial->init(scene);
    level.onTutorialStarted();
}

void TutorialManager::onOutcome(Event& outcome) {
    _context.windowManager().setType(WindowDisplayType::HIDE_BENEATH);
    // _running is emptied before the outcome is passed on, so a listener may start the next
    // tutorial from its handler.
    std::exchange(_running, nullptr)->removeListenersOf(this);
    dispatchEvent(outcome);
}

}  // namespace skv
