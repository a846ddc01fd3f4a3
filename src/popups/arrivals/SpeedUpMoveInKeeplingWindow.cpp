/*
 * The constructor builds the balloon with its clock, and init supplies the resident, the arrival
 * time and the price. From then on each tick works out the wait afresh from the context's clock,
 * so a skipped frame causes no drift.
 */
#include "popups/arrivals/SpeedUpMoveInKeeplingWindow.h"

#include "residents/Keepling.h"
#include "ui/windows/WindowFactory.h"
#include "utils/Utils.h"

namespace skv {
namespace {

// With less than this to wait, hurrying is not worth a diamond.
constexpr double LAST_SECONDS = 2;
constexpr double CLOCK_DROP_PER_ROW = 18;

}  // namespace

SpeedUpMoveInKeeplingWindow::SpeedUpMoveInKeeplingWindow(IContext& context) : Window(context) {
    addBackground(Skin::GREY, 250, WindowType::BIG_BUTTON);
    onPaper(addTitle(text::SpeedUpArrivalTitle, FontStyle::WINDOW_TITLE_BIG));

    SkelSprite* balloon = addGroup({150, 88});
    balloon->add(context.windowFactory().getTalkBalloon(430), {});
    auto* words = balloon->addLabel(text::SpeedUpArrivalBalloon, FontStyle::PRODUCT_LABEL, {30, 12, 390, 76});
    SkelSprite* clock = balloon->addGroup({160, 66});
    clock->addPicture("grey_clock");
    _countdown = onPaper(clock->addLabel("", FontStyle::BUTTON_LOCKED, {38, 0, 210, 30}, HAlign::LEFT));
    // The clock's place depends on how many rows the translated text fills, known only after
    // layout. With three rows it moves from 66 to 66 + 3 * 18 = 120.
    words->whenLaidOut([words, clock] { clock->setY(clock->y() + CLOCK_DROP_PER_ROW * words->getRowsCount()); });

    addCancelButton()->onTap(this, &Window::answerCancel);
    centreOnScreen();
}

void SpeedUpMoveInKeeplingWindow::init(Keepling* keepling, std::int64_t arrivalTime, int cost) {
    _keepling = keepling;
    _arrivalTime = arrivalTime;
    addPortrait(*keepling->avatar(), {68, 120}, Facing::MIRRORED);
    addOkPriceButton(translate(text::SpeedUpArrivalButton, cost))->onTap(this, &Window::answerOk);
    showTimeLeft();
}

void SpeedUpMoveInKeeplingWindow::tick(double) {
    // Before init the arrival time is 0, which would look long past and cancel the window at once.
    if (!_keepling) return;
    if (secondsLeft() < LAST_SECONDS && !_closed) answerCancel();
    showTimeLeft();
}

void SpeedUpMoveInKeeplingWindow::closeWindow() {
    _closed = true;
    Window::closeWindow();
}

double SpeedUpMoveInKeeplingWindow::secondsLeft() const {
    return static_cast<double>(_arrivalTime - _context.now()) / 1000;
}

void SpeedUpMoveInKeeplingWindow::showTimeLeft() {
    // A passed arrival shows as zero, not as a negative time. The destroyed check matters because
    // tick comes here straight after answerCancel, and the text is set only when it changes.
    const std::string time = Utils::formatTimeSimple(std::max(cut(secondsLeft()), 0), _context);
    if (!destroyed() && time != _countdown->text()) _countdown->setText(time);
}

}  // namespace skv
