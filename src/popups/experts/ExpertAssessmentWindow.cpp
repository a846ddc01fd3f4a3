/*
 * Builds the banner and sets it moving in the constructor: a tween of 2 seconds brings it in, and
 * its end closes the window.
 */
#include "popups/experts/ExpertAssessmentWindow.h"

#include "vantor/Vantor.h"
#include "vantor/display/Quad.h"

namespace skv {
namespace {

constexpr Box BAND{0, 70, IContext::DESIGN_WIDTH, 347};
constexpr std::uint32_t ORANGE = 0xf29a2e;

}  // namespace

ExpertAssessmentWindow::ExpertAssessmentWindow(IContext& context) : Window(context) {
    add(makeRef<Quad>(cut(BAND.width), cut(BAND.height), ORANGE), {BAND.x, BAND.y});
    addPicture("expert_tapes");
    addPicture("expert_tapes", {BAND.width, 500}, -1);
    addCentred("assessment_inspector", {BAND.x, 92, BAND.width, 130});
    addLabel(text::AssessmentTitle, FontStyle::WINDOW_TITLE_BIG, BAND);

    setOffset(-BAND.width - context.offset(), (context.bounds().height - ASSESSMENT_HEIGHT) / 2);
    // closeWindow is virtual, so this reaches the override below.
    context.engine().tween(this, 2, Transitions::EASE_OUT_ELASTIC).x(0).onComplete(this, &Window::closeWindow);
}

void ExpertAssessmentWindow::closeWindow() {
    // If something else closes the window before the tween ends, the later request does nothing.
    if (!std::exchange(_closed, true)) Window::closeWindow();
}

}  // namespace skv
