/*
 * Plays the couriers' lesson as a single step: the shelter is held, a modal window receives its
 * title and text in the current language, and its OK ends the step.
 */
#include "lang/Language.h"
#include "tutorial/Moves.h"
#include "tutorial/features/FeatureTutorials.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

void meetCourier(State& step) {
    step.context().engine().setTutorialMode();
    moves::holdShelter(step);
    Language& language = step.context().language();
    auto& window = step.talk<TutorialModalCourierWindow>();
    window.init(language.getText(text::CourierLessonTitle), language.getText(text::CourierLessonInfo));
    step.completeOn(window, SkelEvents::OK);
}

}  // namespace

void TutorialCouriers::init(const Ref<TutorialScene>& scene) {
    _steps = {{meetCourier}};
    Tutorial::init(scene);
}

}  // namespace skv
