/*
 * Lets the player choose between this device's game and the one on the server. The constructor
 * builds the question and the buttons, and init adds three lines that describe the server's copy.
 * Taking that copy sends two events in a fixed order.
 */
#include "popups/system/SaveChoiceWindow.h"

#include <ctime>

#include "data/records/PlayerState.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "ui/windows/WindowFactory.h"

namespace skv {

namespace {

// Year first, which reads the same in every language.
std::string localTimeText(const platform::Clock& clock, std::time_t seconds) {
    // The clock takes and returns milliseconds, while time_t counts seconds. An offset of 7200000
    // adds 7200 s, after which gmtime_r yields local time. The offset is asked for the moment of
    // the save, as it can differ between summer and winter.
    seconds += clock.utcOffsetMillis(seconds * 1000) / 1000;
    std::tm calendar{};
    gmtime_r(&seconds, &calendar);
    char text[32];
    // strftime returns the number of characters written, which becomes the string's length.
    return {text, std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M", &calendar)};
}

}  // namespace

SaveChoiceWindow::SaveChoiceWindow(IContext& context) : Window(context) {
    const platform::Device& device = *context.platform().device;
    const std::string& deviceName = device.name.empty() ? device.operatingSystem : device.name;

    addBackground(Skin::GREY, 400, WindowType::BIG_BUTTON);
    add(context.windowFactory().getElevatorSlot(), {SLOT_X, 80})->setTouchable(false);
    onPaper(addLabel(text::SaveChoiceTitle, FontStyle::WINDOW_TITLE_SMALL, {0, 22, WIDTH, 56}));
    addLabel(translate(text::SaveChoiceQuestion, deviceName), FontStyle::PRODUCT_LABEL, {70, 100, 500, 120},
             HAlign::LEFT);
    addPicture("floopy_disc", {100, 235});
    addOkButton(text::SaveChoiceLoad)->onTap(this, &SaveChoiceWindow::takeOnlineGame);
    addCancelButton()->onTap(this, &Window::answerCancel);
    centreOnScreen();
}

void SaveChoiceWindow::init(const PlayerState& online) {
    constexpr double LINE_HEIGHT = 42;
    const std::string lines[] = {
        concat(translate(text::SaveChoiceFloors), ' ', online.floors.size()),
        concat(translate(text::SaveChoiceDiamonds), ' ', online.currencies ? online.currencies->premium : 0),
        localTimeText(*_context.platform().clock, online.save_timestamp),
    };
    Box place{260, 237, 310, LINE_HEIGHT};
    for (const std::string& line : lines) {
        addLabel(line, FontStyle::PRODUCT_LABEL, place, HAlign::LEFT);
        place.y += LINE_HEIGHT;
    }
}

void SaveChoiceWindow::takeOnlineGame() {
    // OK goes out first, so whoever hears EXIT_CONFIRMED can rely on the choice being known.
    answerOk();
    dispatch(SkelEvents::EXIT_CONFIRMED);
}

}  // namespace skv
