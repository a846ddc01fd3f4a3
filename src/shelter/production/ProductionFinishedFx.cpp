/*
 * Plays the burst and the leap with which a good goes on sale. The burst grows and fades on its
 * own half-second tween, then removes its picture and calls back. Meanwhile two tweens side by
 * side shift the good over its seat and lift it, and when the lift ends a third one drops it down.
 */
#include "shelter/production/ProductionFinishedFx.h"

#include "ui/Layers.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

constexpr double LEAP_SECONDS = 0.3;
constexpr double LEAP_HEIGHT = 200;

}  // namespace

void playBurst(SkelSprite* bang, double scale, std::function<void()> onOver) {
    bang->setTouchable(false);
    bang->context()
        .engine()
        .tween(bang, 0.5)
        .scale(scale)
        .moveTo(bang->x() - bang->width() / 2, bang->y() - bang->height() / 2)
        .alpha(0)
        .onComplete(bang, [bang, onOver = std::move(onOver)] {
            bang->context().layers().discard(bang);
            if (onOver) onOver();
        });
}

void ProductionFinishedFx::start(SkelSprite* good, std::function<void()> onBurstOver, Point seat, SkelSprite& canvas) {
    if (!good) return;
    SkelSprite* bang = canvas.addPicture("bang", {good->x() - 15, good->y() - 15});
    if (good->highlighted()) bang->highlight();
    playBurst(bang, 2, std::move(onBurstOver));

    Vantor& engine = _context.engine();
    good->setScale(1);
    engine.tween(good, LEAP_SECONDS, Transitions::EASE_OUT_BACK).x(seat.x);
    engine.tween(good, LEAP_SECONDS, Transitions::EASE_SIN)
        .y(good->y() - LEAP_HEIGHT)
        .scale(3)
        .onComplete(this, [this, good, seat] {
            // Up takes 0.3 seconds and down 0.2, so the good sits half a second after the start.
            _context.engine().tween(good, 0.2, Transitions::EASE_OUT).y(seat.y).scale(0.2);
        });
}

}  // namespace skv
