/*
 * Runs a chain of tweens in which each stage starts the next: throw, drop, landing and pause,
 * flight, finish, about one second in all. Payment is kept apart from the picture: the end of the
 * chain and the context's PAY_OUT event lead to the same method, and whichever comes first pays.
 * The reference to the shaft doubles as the record of whether payment is still due.
 */
#include "social/tunnel/GetSuppliesFx.h"

#include <numbers>

#include "assets/IImageManager.h"
#include "assets/SoundManager.h"
#include "enums/StatisticSource.h"
#include "events/ResourceEvent.h"
#include "ui/Layers.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

constexpr LayerId LAYER = LayerId::TUNNEL_ULTIMATE_TOP;

constexpr double THROW_SECONDS = 0.1;
constexpr double DROP_SECONDS = 0.05;
constexpr double LANDING_SECONDS = 0.15;
constexpr double PAUSE_SECONDS = 0.4;
constexpr double RISE_SECONDS = 0.3;
constexpr double DRIFT_SECONDS = 0.25;

}  // namespace

GetSuppliesFx::GetSuppliesFx(IContext& context, EventDispatcher& shaft, std::function<void()> halfway)
    : _context(context),
      _shaft(&shaft),
      _halfway(std::move(halfway)),
      _bang(context.imageManager().getSprite("bang")),
      _icon(context.imageManager().getSprite("icon_supplies")) {
    _bang->setTouchable(false);
    _icon->setTouchable(false);
    // PAY_OUT pays at once at whatever stage it comes; the picture plays on, and finish then finds
    // nothing left to pay.
    context.addEventListener(IContext::PAY_OUT, this, &GetSuppliesFx::pay);
}

void GetSuppliesFx::start(const DisplayObject& giver, const DisplayObject& walker) {
    // The effect's layer scrolls with both of them, so their own places serve.
    _icon->setPosition(giver.x() - 5, giver.y() - 50);
    _destination = {walker.x() - 25, walker.y() - 20};
    _context.layers().addToLayer(_icon, LAYER);

    Vantor& engine = _context.engine();
    // Both tweens of the icon last equally long, so one completion callback is enough to start the
    // drop.
    engine.tween(_icon, THROW_SECONDS).x(_destination.x - 50).scale(2);
    engine.tween(_icon, THROW_SECONDS, Transitions::EASE_SIN)
        .y(_icon->y() - 100)
        .onComplete(this, &GetSuppliesFx::drop);
}

void GetSuppliesFx::drop() {
    _context.engine().tween(_icon, DROP_SECONDS).y(_destination.y).onComplete(this, &GetSuppliesFx::land);
}

void GetSuppliesFx::land() {
    _context.layers().place(_bang, {_icon->x() - 20, _icon->y() - 20}, LAYER);

    Vantor& engine = _context.engine();
    engine.tween(_bang, LANDING_SECONDS)
        .scale(2.5)
        .moveTo(_bang->x() - _bang->width() / 2, _bang->y() - _bang->height() / 2)
        .alpha(0);
    engine.tween(_icon, LANDING_SECONDS, Transitions::EASE_SIN).scaleY(0.7).y(_icon->y() + 45);
    _context.soundManager().startSound(SkelSounds::RECEIVING_PRODUCTION);
    engine.delay(LANDING_SECONDS + PAUSE_SECONDS, this, &GetSuppliesFx::flyOff);
}

void GetSuppliesFx::flyOff() {
    _halfway();
    Vantor& engine = _context.engine();
    // The drift ends 0.05 seconds before the rise, so finish hangs on the rise, the longer of the
    // two.
    engine.tween(_icon, DRIFT_SECONDS).x(_icon->x() - 115);
    engine.tween(_icon, RISE_SECONDS, Transitions::EASE_IN)
        .y(40)
        .scale(1)
        .rotation(-std::numbers::pi)
        .alpha(0)
        .onComplete(this, &GetSuppliesFx::finish);
}

void GetSuppliesFx::finish() {
    _context.layers().discard(_icon);
    _context.layers().discard(_bang);
    pay();
}

void GetSuppliesFx::pay() {
    // The member is emptied before the event goes out, so a listener that sets off PAY_OUT cannot
    // cause a second payment. The local reference keeps the shaft alive meanwhile.
    if (const auto shaft = std::exchange(_shaft, nullptr)) {
        shaft->dispatch<ResourceEvent>(SkelEvents::SOCIAL, 1, std::nullopt, StatisticSource::FRIEND);
    }
}

}  // namespace skv
