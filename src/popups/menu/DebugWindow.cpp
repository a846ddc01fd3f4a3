/*
 * Lays out a small window with a fixed title and an OK button that closes it. The message comes
 * through init, which adds a label per call.
 */
#include "popups/menu/DebugWindow.h"

namespace skv {

DebugWindow::DebugWindow(IContext& context) : Window(context) {
    addBackground(Skin::GREY, 583, WindowType::SMALL_BUTTON);
    onPaper(addLabel("StatusEvent", FontStyle::WINDOW_TITLE_BIG, {0, 22, 640, 56}));
    addOkButton()->onFirstTap(this, &Window::closeWindow);
    setOffset(0, 100);
}

void DebugWindow::init(const std::string& message) {
    onPaper(addLabel(message, FontStyle::WINDOW_TITLE_SMALL, {0, 140, 640, 300}));
}

}  // namespace skv
