/*
 * Shows frame rate and memory in a small panel, with a log that a touch opens and closes. The
 * logger field is made at once but stays off the display list until the first touch, so its parent
 * tells whether it is open. Texts can be logged while it is closed, since log() writes to the
 * field either way.
 */
#include "vantor/Console.h"

#include "platform/Text.h"
#include "vantor/Numbers.h"
#include "vantor/events/TouchEvent.h"
#include "vantor/text/TextField.h"

namespace vantor {
namespace {

constexpr int NARROW = 80;
constexpr int WIDE = 1000;
constexpr int HEIGHT = 60;
constexpr int ROW_HEIGHT = 20;
constexpr std::size_t KEPT_LOGS = 2;
constexpr double MEGABYTE = 1 << 20;
constexpr std::string_view FIGURE_STYLE = "product_label";
constexpr std::string_view LOG_STYLE = "system_white";

}  // namespace

Console::Console(FontManager& fonts)
    : Quad(NARROW, HEIGHT),
      fps(makeRef<TextField>(fonts, 150, 50, "fps", FIGURE_STYLE)),
      memory(makeRef<TextField>(fonts, 200, 50, "mem", FIGURE_STYLE)),
      logger(makeRef<TextField>(fonts, 670, 80, "logger", LOG_STYLE)) {
    for (TextField* figure : {fps, memory}) {
        figure->setHAlign(HAlign::LEFT);
        addChild(figure);
    }
    memory->setY(ROW_HEIGHT);
    logger->setX(NARROW);
    addEventListener(TouchEvent::TOUCH, this, &Console::onTouch);
}

void Console::showFigures(int framesPerSecond, std::size_t memoryBytes) {
    fps->setText(platform::concat("fps ", framesPerSecond));
    memory->setText(platform::concat("mem ", roundNearest(double(memoryBytes) / MEGABYTE)));
}

void Console::log(std::string_view text) {
    // The oldest text makes room first, so _logs does not grow past KEPT_LOGS.
    if (_logs.size() == KEPT_LOGS) _logs.erase(_logs.begin());
    _logs.push_back(platform::concat(text, " ***** "));
    logger->setText(platform::join(_logs, ""));
}

void Console::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!touch || !touch->isBegan()) return;
    const bool shown = logger->parent();
    // The Ref member keeps the field and its text alive while it is off the panel.
    shown ? removeChild(logger) : addChild(logger);
    setWidth(shown ? NARROW : WIDE);
}

}  // namespace vantor
