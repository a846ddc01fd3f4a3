/*
 * Offers either a field for a code or a notice of the hours still to wait. The constructor puts up
 * what both cases share: frame, code slot and teaser. After it, init picks the case, fills the
 * slot and starts the teaser's loading. Only the entry case sets _code.
 */
#include "popups/meta/GiftCodeWindow.h"

#include "events/GiftCodeEvent.h"
#include "popups/menu/FullPage.h"
#include "popups/meta/Teaser.h"
#include "ui/InputTextField.h"
#include "ui/windows/WindowFactory.h"

namespace skv {
namespace {

constexpr Box CODE_FRAME{173, 255, 303, 70};
constexpr Box CODE{205, CODE_FRAME.y, 240, CODE_FRAME.height};
constexpr double BELOW_CODE = 350;

}  // namespace

GiftCodeWindow::GiftCodeWindow(IContext& context) : Window(context) {
    addBackground(Skin::GREY, FullPage::HEIGHT);
    onPaper(addTitle(text::GiftCodeTitle, FontStyle::WINDOW_TITLE_BIG));
    onPaper(addLabel(text::GiftCodePrompt, FontStyle::WINDOW_TITLE_SMALL, {SLOT_X, 130, 552, 100}));
    add(context.windowFactory().getCodeSlot(CODE_FRAME.width), {CODE_FRAME.x, CODE_FRAME.y});
    _teaser = addNew<Teaser>({SLOT_X, 510});
    addCloseButton();
    setOffset(FullPage::X, FullPage::y(context));
}

void GiftCodeWindow::init(int hoursLeft) {
    if (hoursLeft > 0) {
        // Twice the slot's left margin plus its width, 2 * 173 + 303 = 649, gives a box from 0
        // whose middle, 324.5, is also the slot's.
        const double width = 2 * CODE_FRAME.x + CODE_FRAME.width;
        onPaper(addLabel(translate(text::GiftCodeWait, hoursLeft), FontStyle::WINDOW_TITLE_SMALL,
                         {0, CODE.y, width, CODE.height}));
        onPaper(addLabel(translate(hoursLeft == 1 ? text::GiftCodeWaitHour : text::GiftCodeWaitHours, hoursLeft),
                         FontStyle::WINDOW_TITLE_SMALL, {SLOT_X, BELOW_CODE, width - 2 * SLOT_X, 68}));
    } else {
        _code = addInput(CODE, 40);
        addButton("btn_blue", text::GiftCodeRedeem, {219, BELOW_CODE})->onTap(this, &GiftCodeWindow::onRedeem);
    }
    _teaser->load();
}

void GiftCodeWindow::onAnimationCompleted() {
    Window::onAnimationCompleted();
    // There is no field to focus while the player has to wait.
    if (_code && visible()) _code->setFocus(true);
}

void GiftCodeWindow::tick(double elapsedMillis) {
    _teaser->tick(elapsedMillis);
}

void GiftCodeWindow::onRedeem() {
    // _code needs no check here, since the button that leads here is added together with it. An
    // empty field sends nothing.
    const std::string code = platform::asciiLower(_code->text());
    if (!code.empty()) dispatch<GiftCodeEvent>(code);
}

}  // namespace skv
