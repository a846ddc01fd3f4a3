/*
 * Builds an expert's window in one pass and then follows two clocks. init works out the time left
 * and adds the header, the strip and the card. After that the countdown's text follows the
 * SetClockEvent, while tick runs down _timeUntilReady, which decides when the button goes and the
 * text is cleared.
 */
#include "popups/experts/CelebrityFloorWindow.h"

#include "events/SetClockEvent.h"
#include "popups/experts/SkillLook.h"
#include "ui/AnimatedSlot.h"
#include "ui/StyledTextField.h"
#include "ui/windows/WindowFactory.h"
#include "utils/Utils.h"

namespace skv {
namespace {

constexpr double HEIGHT = 650;
constexpr double END_WIDTH = 65;
constexpr double MIDDLE_WIDTH = 32;
constexpr int MIDDLE_PIECES = 16;
constexpr double CONTENT_X = 45;
constexpr double SKILL_Y = 262;

}  // namespace

CelebrityFloorWindow::CelebrityFloorWindow(IContext& context)
    : Window(context, BlendeType::WINDOW), _strip(makeRef<AnimatedSlot>(context)) {
    setPosition(0, context.bounds().height - HEIGHT);
}

void CelebrityFloorWindow::init(const std::string& fullName, SkelSprite& avatar, FloorType speciality,
                                std::int64_t readyAt, int biographyTextId, int hurryPrice) {
    const SkillLook& look = skillLookOf(speciality);
    // The rest is kept in milliseconds and must be set before addStrip, which shows it. It is
    // negative if the training is ready already.
    _timeUntilReady = cut(static_cast<double>(readyAt - _context.now()));
    addHeader(look.tabColour);
    addStrip(hurryPrice);

    SkelSprite* card = add(_context.windowFactory().getElevatorSlot(), {CONTENT_X, 300});
    card->addPortrait(avatar, {24, 70}, Facing::MIRRORED, 1.6);
    onPaper(card->addLabel(fullName, FontStyle::WINDOW_TITLE_SMALL, {155, 16, 380, 62}, HAlign::LEFT));
    card->addLabel(biographyTextId, FontStyle::PRODUCT_LABEL_2, {155, 84, 375, 170}, HAlign::LEFT, VAlign::TOP);
    card->addLabel(text::ExpertSkill, FontStyle::PRODUCT_LABEL_2, {15, SKILL_Y, 200, 36}, HAlign::RIGHT);
    SkelSprite* icon = card->addPicture(look.icon, {228, SKILL_Y}, 0.5);
    // The name starts 5 to the right of the icon, whose width is known once the picture has
    // loaded. The look may be captured by reference because it lives in a static table.
    icon->whenLoaded(card, [card, icon, &look] {
        card->addLabel(look.nameId, FontStyle::PRODUCT_LABEL_2, {std::ceil(rightOf(*icon) + 5), SKILL_Y, 265, 36},
                       HAlign::LEFT);
    });
}

void CelebrityFloorWindow::addHeader(std::string_view colour) {
    const auto piece = [&](std::string_view name, double x) { addPicture(concat("tab_", colour, name), {x, 0}); };
    piece("_left", 0);
    // Sixteen pieces of 32 fill x from 65 to 577, where the right end begins.
    for (int i = 0; i < MIDDLE_PIECES; ++i) piece("_middle", END_WIDTH + i * MIDDLE_WIDTH);
    piece("_right", END_WIDTH + MIDDLE_PIECES * MIDDLE_WIDTH);
    piece("_corner", 537);
    addPicture(concat("bookmark_", colour), {27, 0});
    addCentred("celebrity_star", {27, 0, 127, 104}, 1.2);
    add(_context.windowFactory().getXBtn(), CLOSE_BUTTON)->onTap(this, &Window::answerCancel);
}

void CelebrityFloorWindow::addStrip(int hurryPrice) {
    add(_strip, {CONTENT_X, 120});
    _strip->addCentred("icon_rest", {78, 82});
    onPaper(_strip->addLabel(text::ExpertPreparing, FontStyle::WINDOW_TITLE_SMALL, {145, 12, 390, 60}, HAlign::LEFT));
    _strip->addCentred("grey_clock", {160, 110});
    _countdown = _strip->addLabel("", FontStyle::PRODUCT_LABEL_2, {182, 80, 138, 60}, HAlign::LEFT);
    // Whole seconds, so 61999 ms shows as 61, and a time already past as 0.
    showCountdown(std::max(0, _timeUntilReady / 1000));
    _hurryButton = _strip->addPriceButton(translate(text::SpeedUp, hurryPrice), {322, 76})
                       ->onTap(this, &CelebrityFloorWindow::onHurry);
}

void CelebrityFloorWindow::showCountdown(int seconds) {
    _countdown->setText(Utils::formatTimeSimple(seconds, _context));
}

void CelebrityFloorWindow::onSetClock(SetClockEvent& event) {
    if (!destroyed() && _countdown) showCountdown(cut(event.time));
}

void CelebrityFloorWindow::tick(double elapsedMillis) {
    // Before init there is no countdown and no button to update.
    if (!_countdown) return;
    _strip->tick();
    // Taken before the subtraction: with 10 ms left and 16 elapsed the time becomes -6, and the
    // next tick hides the button and clears the text.
    const bool preparing = _timeUntilReady > 0;
    _hurryButton->setVisible(preparing);
    if (preparing) {
        _timeUntilReady = cut(_timeUntilReady - elapsedMillis);
    } else {
        _countdown->setText("");
    }
}

}  // namespace skv
