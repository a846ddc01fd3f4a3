#include "shelter/production/ProductionCollectFx.h"

#include <array>
#include <numbers>

#include "assets/IImageManager.h"
#include "assets/SoundManager.h"
#include "enums/StatisticSource.h"
#include "events/ResourceEvent.h"
#include "lang/Language.h"
#include "platform/Random.h"
#include "residents/FloatingText.h"
#include "shelter/production/ProductionFinishedFx.h"
#include "ui/Layers.h"
#include "ui/StyledTextField.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

using std::numbers::pi;

constexpr int COINS = 13;
// The columns and rows of a pyramid, in the order in which the coins take them.
constexpr std::array<Point, 6> PYRAMID = {{{0, 2}, {1, 2}, {2, 2}, {0.5, 1}, {1.5, 1}, {1, 0}}};
constexpr double COIN_OVERLAP = 20;

struct Swing {
    double rotation;
    double sideways;
};
constexpr std::array<Swing, 4> SWINGS = {{{pi, -20}, {-pi, 20}, {pi / 2, 20}, {-pi / 2, 20}}};

// In seconds. The last three count from the launch of a pyramid.
constexpr double BETWEEN_PYRAMIDS = 1.5;
constexpr double BETWEEN_COINS = 0.1;
constexpr double UNTIL_AMOUNT = 1.4;
constexpr double UNTIL_BANNER = 1.6;
constexpr double UNTIL_FLY_OFF = 3;

}  // namespace

ProductionCollectFx::ProductionCollectFx(IContext& context, EventDispatcher& payer, double levelY, int gold,
                                         FloorType floorType)
    : _context(context),
      _payer(&payer),
      _goldIconsPool(context, "icon_gold", COINS),
      _startY(cut(levelY)),
      _resultGold(gold),
      _floorType(floorType) {
    context.addEventListener(IContext::PAY_OUT, this, &ProductionCollectFx::credit);
}

void ProductionCollectFx::start(const std::vector<Pile>& piles) {
    for (int i = 0; i < count(piles); ++i) {
        _context.engine().delay(i * BETWEEN_PYRAMIDS, this, &ProductionCollectFx::launchPyramid, piles[i],
                                i == count(piles) - 1);
    }
}

void ProductionCollectFx::launchPyramid(const Pile& pile, bool last) {
    Vantor& engine = _context.engine();
    const Point base{cut(pile.pos.x) - _context.offset(), static_cast<double>(cut(pile.pos.y) - _startY)};
    for (int k = 0; k < count(PYRAMID); ++k) {
        const Ref<SkelSprite> coin = _goldIconsPool.getObject();
        coin->setAlpha(0);
        coin->setIndex(k);
        show(coin, base);
        const Point place{base.x + PYRAMID[k].x * (coin->width() - COIN_OVERLAP),
                          base.y + PYRAMID[k].y * (coin->height() - COIN_OVERLAP) + COIN_OVERLAP};
        engine.delay(k * BETWEEN_COINS, this, &ProductionCollectFx::tossCoin, coin, place);
    }
    engine.delay(UNTIL_AMOUNT, this, &ProductionCollectFx::showAmount, base, pile.count);
    if (!last) return;

    engine.delay(UNTIL_BANNER, this, &ProductionCollectFx::showBanner, base);
    const auto& coins = _goldIconsPool.objects();
    for (int j = 0; j < count(coins); ++j) {
        engine.delay(UNTIL_FLY_OFF + j * BETWEEN_COINS, this, &ProductionCollectFx::flyOff, coins[j]);
    }
}

void ProductionCollectFx::tossCoin(const Ref<SkelSprite>& coin, Point place) {
    const double rise = 50 + 30 * _context.random().next();
    const Swing swing = _context.random().pick(SWINGS);
    _context.engine()
        .tween(coin, 0.3, Transitions::EASE_OUT)
        .moveTo(coin->x() + swing.sideways, coin->y() - rise)
        .alpha(1)
        .rotation(swing.rotation)
        .onComplete(this, [this, coin, place] {
            _context.engine()
                .tween(coin, 0.1)
                .moveTo(place.x, place.y)
                .rotation(0)
                .onComplete(this, &ProductionCollectFx::landCoin, coin);
        });
}

void ProductionCollectFx::landCoin(const Ref<SkelSprite>& coin) {
    _context.engine().tween(coin, 0.1, Transitions::EASE_SIN).scale(1.5).x(coin->x() - 15);
    _context.soundManager().startSound(SkelSounds::RECEIVING_PRODUCTION);
}

void ProductionCollectFx::showAmount(Point base, int amount) {
    const std::string words = concat("+", amount);
    const auto label = makeRef<FloatingText>(_context, count(words) * 15, words);
    show(label, {base.x + 70, base.y - 25});
    _context.engine().tween(label, 1, Transitions::EASE_BOUNCE).y(label->y() + 40);
    _context.engine().delay(1.8, this, [this, label] {
        _context.engine()
            .tween(label, 0.4, Transitions::EASE_OUT)
            .x(label->x() - 100)
            .alpha(0)
            .onComplete(this, &ProductionCollectFx::remove, label);
    });
    _context.soundManager().startSound(SkelSounds::VIP_BONUS);

    const Ref<SkelSprite> bang = _context.imageManager().getSprite("bang");
    show(bang, {base.x, base.y - 30});
    playBurst(bang, 2.5);
}

// The percentage is a flourish: it is the same whatever the workers have earned.
void ProductionCollectFx::showBanner(Point base) {
    const auto banner =
        makeRef<StyledTextField>(_context, 500, 30, FontStyle::INSTANT_KEPL,
                                 _context.language().getText(text::SkillBonus) + " +10%", FontFormat::DIST_XML_FORMAT);
    banner->setAlpha(0);
    show(banner, {base.x - 700, base.y - 65});
    _context.soundManager().startSound(SkelSounds::INSTANT_PRODUCE_PACK_FLYING);
    _context.engine()
        .tween(banner, 0.8, Transitions::EASE_OUT_ELASTIC)
        .x(banner->x() + 565)
        .alpha(1)
        .onComplete(this, [this, banner] {
            _context.engine()
                .tween(banner, 0.8, Transitions::EASE_IN_ELASTIC)
                .x(banner->x() + 300)
                .alpha(0)
                .onComplete(this, &ProductionCollectFx::remove, banner);
            _context.engine().delay(1.5, this, &ProductionCollectFx::credit);
        });
}

void ProductionCollectFx::flyOff(const Ref<SkelSprite>& coin) {
    _context.soundManager().startSound(SkelSounds::FLYING_GOLD_ON_HUD);
    _context.engine()
        .tween(coin, 0.1, Transitions::EASE_OUT)
        .x(coin->x() - 100 * _context.random().next())
        .onComplete(this, [this, coin] {
            Vantor& engine = _context.engine();
            engine.tween(coin, 0.6, Transitions::EASE_OUT_BACK)
                .x(_context.offset() - 20)
                .onComplete(this, &ProductionCollectFx::remove, coin);
            engine.tween(coin, 0.5, Transitions::EASE_IN).y(15 - _startY).alpha(0).rotation(coin->rotation() - pi / 2);
            engine.tween(coin, 0.5, Transitions::EASE_SIN).scale(3);
        });
}

void ProductionCollectFx::credit() {
    const int gold = std::exchange(_resultGold, 0);
    if (gold == 0 || !_payer) return;
    _payer->dispatch<ResourceEvent>(SkelEvents::GOLD, gold, std::nullopt, StatisticSource::STORE,
                                    concat(static_cast<int>(_floorType)));
}

void ProductionCollectFx::show(DisplayObject* piece, Point at) {
    piece->setPosition(at);
    piece->setTouchable(false);
    piece->highlightAll();
    _context.layers().addToLayer(piece, LayerId::TOP_LEVEL);
}

void ProductionCollectFx::remove(const Ref<DisplayObject>& piece) {
    _context.layers().discard(piece);
}

}  // namespace skv
