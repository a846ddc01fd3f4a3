/*
 * Turns a tutorial's list of steps into states and runs them one at a time, with achievement
 * banners held back and the context's tutorial flag set meanwhile. Each COMPLETE destroys the
 * current state and moves _currentState on, until the list runs out. Finishing and cancelling
 * share letGo, which clears up before either outcome is dispatched.
 */
#include "tutorial/Tutorial.h"

#include "meta/AchievementManager.h"
#include "tutorial/TutorialArrow.h"
#include "ui/windows/WindowManager.h"

namespace skv {

void Tutorial::init(const Ref<TutorialScene>& scene) {
    _context.achievementManager().setBlockAchievmentPopup(true);
    _context.tutorial = true;
    _arrow = makeRef<TutorialArrow>(_context);
    for (Step& step : std::exchange(_steps, {})) {
        _states.push_back(makeRef<State>(_context, scene, std::move(step.script), step.row, std::move(step.questId)));
    }
    startState();
}

void Tutorial::startState() {
    // The local Ref keeps the state alive if its script ends the step inside start(): letGo may
    // have emptied _states by then, and sendStatistics still needs the object.
    const Ref<State> state = _states.at(_currentState);
    state->addEventListener(Event::COMPLETE, this, &Tutorial::onStateCompleted);
    state->addEventListener(SkelEvents::CANCEL, this, &Tutorial::cancel);
    state->addEventListener(SkelEvents::SHOW_TUTORIAL_ARROW, _arrow.get(), &TutorialArrow::show);
    state->addEventListener(SkelEvents::HIDE_TUTORIAL_ARROW, _arrow.get(), &TutorialArrow::hide);
    state->start();
    if (_tutorialType == TutorialType::BASIC_TUTORIAL) state->sendStatistics();
}

void Tutorial::onStateCompleted() {
    _states.at(_currentState)->destroy();
    ++_currentState < count(_states) ? startState() : onTutorialEnd();
}

void Tutorial::letGo() {
    _context.tutorial = false;
    // There is no arrow when a kind ends or cancels without having run init.
    if (_arrow) _arrow->hide();
    for (State* state : std::exchange(_states, {})) {
        state->release();
        state->destroy();
    }
    _context.windowManager().onTutorialOver();
}

// Banners stay blocked while the listeners run, so that an achievement for finishing tutorials shows none.
void Tutorial::onTutorialEnd() {
    letGo();
    dispatch<TutorialCompletedEvent>(_tutorialType);
    _context.achievementManager().setBlockAchievmentPopup(false);
}

void Tutorial::cancel() {
    letGo();
    _context.achievementManager().setBlockAchievmentPopup(false);
    dispatch(SkelEvents::CANCEL);
}

}  // namespace skv
