/*
 * Builds the complete window with its usual texts in the constructor, so it can be opened without
 * calling init. init merely puts other words into the two existing labels, which stay where they
 * are.
 */
#include "popups/system/ContentErrorWindow.h"

#include "ui/windows/WindowFactory.h"

namespace skv {

ContentErrorWindow::ContentErrorWindow(IContext& context) : Window(context) {
    constexpr Box BALLOON{170, 92, WIDTH - 210, 160};
    constexpr double BALLOON_TAIL = 15;
    constexpr double PADDING = 14;

    addBackground(Skin::GREY, 279, WindowType::SMALL_BUTTON)->setColor(1, 1, 1);
    add(context.windowFactory().getTalkBalloon(BALLOON.width), {BALLOON.x, BALLOON.y})->setColor(1, 1, 1);
    addPicture("tutor", {48, 86})->setColor(1, 1, 1);
    addOkButton(text::ContentErrorButton)->onFirstTap(this, &Window::answerOk)->setColor(1, 1, 1);
    _headline = onPaper(addLabel(text::ContentErrorTitle, FontStyle::WINDOW_TITLE_BIG, {0, 22, WIDTH, 60}));
    // The text begins right of the balloon's tail, at 170 + 15 + 14 = 199, and gives up the tail
    // and both paddings in width.
    _body = addLabel(
        text::ContentErrorInfo, FontStyle::PRODUCT_LABEL,
        {BALLOON.x + BALLOON_TAIL + PADDING, BALLOON.y, BALLOON.width - BALLOON_TAIL - 2 * PADDING, BALLOON.height});
    centreOnScreen();
}

void ContentErrorWindow::init(const Caption& headline, const Caption& body) {
    _headline->setText(headline.words(_context));
    _body->setText(body.words(_context));
}

}  // namespace skv
