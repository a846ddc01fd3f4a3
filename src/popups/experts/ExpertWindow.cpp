/*
 * Gives the experts' windows a shared layout that hangs on one number, _height. The constructor
 * works it out and centres the window by it, the frame takes it as its size, and speechY places
 * speech and speaker from the lower edge.
 */
#include "popups/experts/ExpertWindow.h"

#include "ui/windows/WindowFactory.h"

namespace skv {
namespace {

constexpr double BALLOON_X = 184;
// From x 184 this leaves 33 free on the right.
constexpr double BALLOON_WIDTH = Window::WIDTH - 217;
constexpr double BALLOON_HEIGHT = 160;
constexpr double BALLOON_TAIL = 7;
constexpr double BELOW_BALLOON = 65;

}  // namespace

ExpertWindow::ExpertWindow(IContext& context, double height)
    : Window(context), _height(WindowFactory::backgroundHeight(height)) {
    setOffset((IContext::DESIGN_WIDTH - WIDTH) / 2, (context.bounds().height - _height) / 2);
}

void ExpertWindow::addFrame() {
    addBackground(Skin::GREY, _height, WindowType::SMALL_BUTTON);
    onPaper(addLabel(text::Expert, FontStyle::CELEBRITY_FLOOR, {167, 32, 300, 56}));
    for (const double x : {159.0, WIDTH - 159}) addCentred("celebrity_star", {x, 60});
}

double ExpertWindow::speechY() const {
    // With a _height of 400 the speech starts at 175 and ends at 335, which is 65 above the lower
    // edge.
    return _height - BELOW_BALLOON - BALLOON_HEIGHT;
}

void ExpertWindow::addSpeech(int textId, double margin) {
    SkelSprite* speech = addGroup({BALLOON_X, speechY()});
    const Box balloon{-4, 0, BALLOON_WIDTH, BALLOON_HEIGHT};
    speech->add(_context.windowFactory().getTalkBalloon(balloon.width), {balloon.x, balloon.y});
    StyledTextField* words =
        speech->addLabel(textId, FontStyle::PRODUCT_LABEL_2,
                         {BALLOON_TAIL + margin, 0, BALLOON_WIDTH - BALLOON_TAIL - 2 * margin, BALLOON_HEIGHT});
    // The place is noted now for the fitting, which waits for the layout. The lambda copies it and
    // the balloon, as these locals may be gone by then.
    const Point at{words->x(), words->y()};
    words->whenLaidOut([words, balloon, at] { WindowFactory::fitInTalkBalloon(*words, balloon, at); });
    speech->highlightAll();
}

SkelSprite* ExpertWindow::addSpeaker(SkelSprite& avatar) {
    return addPortrait(avatar, {55, speechY() + 5}, Facing::MIRRORED, 1.5);
}

}  // namespace skv
