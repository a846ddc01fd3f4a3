#include "tutorial/TutorialManager.h"

#include "hud/GUI.h"
#include "hud/TopPanel.h"
#include "shelter/Level.h"
#include "social/tunnel/Tunnel.h"
#include "tutorial/basics/TutorialBasics.h"

namespace skv {

void TutorialManager::startTutorialBasics(Level& level, GUI& gui, TopPanel& topPanel) {
    start(makeRef<TutorialBasics>(_context), level, gui, nullptr, &topPanel);
}

void TutorialManager::focusInputBox() {
    if (_running) _running->dispatch(SkelEvents::INTRO_FINISHED);
}

void TutorialManager::start(const Ref<Tutorial>& tutorial, Level& level, GUI& gui, Tunnel* tunnel, TopPanel* topPanel) {
    if (_running) return;
    _running = tutorial;
    tutorial->addEventListener(Event::COMPLETE, this, &TutorialManager::onOutcome);
    tutorial->addEventListener(SkelEvents::CANCEL, this, &TutorialManager::onOutcome);

    const auto scene = makeRef<TutorialScene>();
    scene->level = &level;
    scene->gui = &gui;
    scene->tunnel = tunnel;
    scene->topPanel = topPanel;
    tutorial->init(scene);
    level.onTutorialStarted();
}

void TutorialManager::onOutcome(Event& outcome) {
    _context.windowManager().setType(WindowDisplayType::HIDE_BENEATH);
    std::exchange(_running, nullptr)->removeListenersOf(this);
    dispatchEvent(outcome);
}

}  // namespace skv
