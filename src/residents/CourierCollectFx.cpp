#include "residents/CourierCollectFx.h"

#include <numbers>

#include "assets/IImageManager.h"
#include "assets/SoundManager.h"
#include "enums/SkelSounds.h"
#include "events/ResourceEvent.h"
#include "lang/Texts.h"
#include "platform/Random.h"
#include "residents/FloatingText.h"
#include "residents/Flourishes.h"
#include "residents/Keepling.h"
#include "ui/Layers.h"
#include "ui/StyledTextField.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

// In coins: two side by side, and one on top.
constexpr std::array PILE = {Point{0.5, 1}, Point{1.5, 1}, Point{1, 0}};
// One more than is shown, of which only the flight is heard.
constexpr int COINS = 4;
constexpr double COIN_OVERLAP = 20;
constexpr double COIN_INTERVAL = 0.1;

// Seconds after the start.
constexpr double AMOUNT_AT = 1.4;
constexpr double TEXT_AT = 1.6;
constexpr double FLY_OFF_AT = 3;
// Seconds after the text starts to leave.
constexpr double CREDIT_AFTER = 1.5;

std::function<void()> discard(const Ref<DisplayObject>& object) {
    return [object] {
        detach(object);
        object->destroy();
    };
}

}  // namespace

CourierCollectFx::CourierCollectFx(IContext& context, double floorY, int gold, EventDispatcher& level,
                                   Keepling& courier)
    : _context(context),
      _coins(context, "icon_gold", COINS),
      _startY(cut(floorY + 40)),
      _resultGold(gold),
      _level(&level),
      _courier(&courier),
      _courierType(courier.getType()) {
    courier.holdEffect(this);
    courier.addEventListenerOnce(SkelEvents::KEEPLING_WALKED, this, &CourierCollectFx::start);
    context.addEventListener(IContext::PAY_OUT, this, &CourierCollectFx::credit);
}

void CourierCollectFx::start() {
    if (std::exchange(_started, true)) return;
    _courier->holdEffect(nullptr);
    _pile = {cut(_courier->globalX() - 50) - _context.offset(), _startY + 60.0};

    Vantor& engine = _context.engine();
    for (int i = 0; i < count(PILE); ++i) {
        const Ref<SkelSprite> coin = _coins.getObject();
        show(coin, _pile);
        coin->setAlpha(0);
        coin->setIndex(i);
        engine.delay(i * COIN_INTERVAL, this, &CourierCollectFx::toss, coin, PILE[i]);
    }
    engine.delay(AMOUNT_AT, this, &CourierCollectFx::showAmount);
    engine.delay(TEXT_AT, this, &CourierCollectFx::showFlyingText);
    for (int i = 0; i < COINS; ++i) {
        engine.delay(FLY_OFF_AT + i * COIN_INTERVAL, this, &CourierCollectFx::flyOff, _coins.objects().at(i));
    }
}

void CourierCollectFx::show(DisplayObject* object, Point at) {
    object->setPosition(at);
    object->setTouchable(false);
    _context.layers().addToLayer(object, LayerId::TOP_LEVEL);
    object->setVisible(true);
}

void CourierCollectFx::toss(const Ref<SkelSprite>& coin, Point place) {
    platform::Random& random = _context.random();
    const double height = 50 + random.next() * 30;
    const int side = random.next() <= 0.5 ? -1 : 1;
    const bool lazy = random.next() <= 0.5;
    _context.engine()
        .tween(coin, 0.3, Transitions::EASE_OUT)
        .moveTo(coin->x() - 20 * (lazy ? -1 : side), coin->y() - height)
        .alpha(1)
        .rotation(coin->rotation() + side * std::numbers::pi / (lazy ? 2 : 1))
        .onComplete(this, &CourierCollectFx::dropIntoPile, coin, place);
}

void CourierCollectFx::dropIntoPile(const Ref<SkelSprite>& coin, Point place) {
    _context.engine()
        .tween(coin, 0.1)
        .x(_pile.x + place.x * (coin->width() - COIN_OVERLAP))
        .y(_pile.y + place.y * (coin->height() - COIN_OVERLAP) + 20)
        .rotation(0)
        .onComplete(this, &CourierCollectFx::pulse, coin);
}

void CourierCollectFx::pulse(const Ref<SkelSprite>& coin) {
    _context.engine().tween(coin, 0.1, Transitions::EASE_SIN).scale(1.5).x(coin->x() - 15);
    coin->playSound(SkelSounds::RECEIVING_PRODUCTION);
}

void CourierCollectFx::showAmount() {
    Vantor& engine = _context.engine();
    const auto label = makeRef<FloatingText>(_context, 60, concat("+", _resultGold));
    show(label, {_pile.x + 70, _pile.y - 25});
    const auto leave = [&engine, label] {
        engine.tween(label, 0.4, Transitions::EASE_OUT).alpha(0).x(label->x() - 100).onComplete(discard(label));
    };
    const auto rest = [&engine, label, leave] { engine.tween(label, 0.8).onComplete(leave); };
    engine.tween(label, 1, Transitions::EASE_BOUNCE).y(label->y() + 40).onComplete(rest);

    _context.soundManager().startSound(SkelSounds::VIP_BONUS);
    const auto bang = _context.imageManager().getSprite("bang");
    show(bang, {_pile.x, _pile.y - 30});
    engine.tween(bang, 0.5)
        .scale(2.5)
        .moveTo(bang->x() - bang->width() / 2, bang->y() - bang->height() / 2)
        .alpha(0)
        .onComplete(discard(bang));
}

void CourierCollectFx::showFlyingText() {
    Vantor& engine = _context.engine();
    const auto words = makeBigText(_context, text::CourierBonus, 30);
    show(words, {_pile.x - 700, _pile.y - 75});
    words->setAlpha(0);
    _context.soundManager().startSound(SkelSounds::INSTANT_PRODUCE_PACK_FLYING);
    const auto leave = [this, &engine, words] {
        engine.tween(words, 0.8, Transitions::EASE_IN_ELASTIC).x(words->x() + 300).alpha(0).onComplete(discard(words));
        engine.delay(CREDIT_AFTER, this, &CourierCollectFx::credit);
    };
    engine.tween(words, 0.8, Transitions::EASE_OUT_ELASTIC).x(words->x() + 500).alpha(1).onComplete(this, leave);
}

void CourierCollectFx::flyOff(const Ref<SkelSprite>& coin) {
    _context.engine()
        .tween(coin, 0.1, Transitions::EASE_OUT)
        .x(coin->x() - _context.random().next() * 100)
        .onComplete(this, &CourierCollectFx::flyToPanel, coin);
}

void CourierCollectFx::flyToPanel(const Ref<SkelSprite>& coin) {
    Vantor& engine = _context.engine();
    engine.tween(coin, 0.6, Transitions::EASE_OUT_BACK).x(_context.offset() - 20).onComplete(discard(coin));
    engine.tween(coin, 0.5, Transitions::EASE_IN)
        .y(_startY + 15)
        .alpha(0)
        .rotation(coin->rotation() - std::numbers::pi / 2);
    engine.tween(coin, 0.5, Transitions::EASE_SIN).scale(3);
    coin->playSound(SkelSounds::FLYING_GOLD_ON_HUD);
}

void CourierCollectFx::credit() {
    if (std::exchange(_credited, true) || !_level) return;
    _level->dispatch<ResourceEvent>(SkelEvents::GOLD, _resultGold, std::nullopt, StatisticSource::STORE, _courierType);
}

}  // namespace skv
