/*
 * Plays the payout as a timetable of delayed steps, all counted from the moment the piles are
 * started. Coins are tossed one by one and settle into a pile, a label names the amount, a banner
 * crosses, and the coins leave. The gold itself hangs on the banner's flight and not on the coins.
 * PAY_OUT leads to the same crediting step, which empties the stored sum so that it is paid once.
 */
#include "shelter/production/CoinPayoutFx.h"

#include <array>
#include <numbers>

#include "assets/IImageManager.h"
#include "assets/SoundManager.h"
#include "enums/StatisticSource.h"
#include "events/ResourceEvent.h"
#include "platform/Random.h"
#include "residents/FloatingText.h"
#include "residents/Flourishes.h"
#include "shelter/production/ProductionFinishedFx.h"
#include "ui/Layers.h"
#include "ui/StyledTextField.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

using std::numbers::pi;

constexpr double COIN_OVERLAP = 20;

struct Swing {
    double rotation;
    double sideways;
};
constexpr std::array<Swing, 4> SWINGS = {{{pi, -20}, {-pi, 20}, {pi / 2, 20}, {-pi / 2, 20}}};

// In seconds. The last three count from the start of a pile.
constexpr double BETWEEN_COINS = 0.1;
constexpr double UNTIL_AMOUNT = 1.4;
constexpr double UNTIL_BANNER = 1.6;
constexpr double UNTIL_FLY_OFF = 3;

}  // namespace

// The pool reads the coin count from the member, because the parameter has been moved from by
// then. The payout must therefore be declared before the pool.
CoinPayoutFx::CoinPayoutFx(IContext& context, EventDispatcher& payer, Payout payout)
    : _context(context),
      _payer(&payer),
      _payout(std::move(payout)),
      _goldIconsPool(context, "icon_gold", _payout.coins) {
    context.addEventListener(IContext::PAY_OUT, this, &CoinPayoutFx::credit);
}

void CoinPayoutFx::pileUp(Point base, std::span<const Point> places, const std::string& amount, double labelWidth) {
    for (int k = 0; k < count(places); ++k) {
        const Ref<SkelSprite> coin = _goldIconsPool.getObject();
        coin->setAlpha(0);
        coin->setIndex(k);
        show(coin, base);
        // Neighbouring coins overlap by 20. With coins 60 wide, column 2 lies 2 * 40 = 80 to the
        // right of the base.
        const Point place{base.x + places[k].x * (coin->width() - COIN_OVERLAP),
                          base.y + places[k].y * (coin->height() - COIN_OVERLAP) + COIN_OVERLAP};
        // Coin k is tossed after k tenths of a second and takes 0.5 to settle. The tenth starts at
        // 0.9 and is done at 1.4, just when the label appears, so a larger pile is still growing
        // behind its label.
        _context.engine().delay(k * BETWEEN_COINS, this, &CoinPayoutFx::tossCoin, coin, place);
    }
    _context.engine().delay(UNTIL_AMOUNT, this, &CoinPayoutFx::showAmount, base, amount, labelWidth);
}

void CoinPayoutFx::conclude(const Banner& banner) {
    _context.engine().delay(UNTIL_BANNER, this, &CoinPayoutFx::showBanner, banner);
    // This walks the whole pool and not one pile, so a single call sends off the coins of all the
    // piles. A call for each pile would start the same coins more than once.
    const auto& coins = _goldIconsPool.objects();
    for (int j = 0; j < count(coins); ++j) {
        _context.engine().delay(UNTIL_FLY_OFF + j * BETWEEN_COINS, this, &CoinPayoutFx::flyOff, coins[j]);
    }
}

void CoinPayoutFx::tossCoin(const Ref<SkelSprite>& coin, Point place) {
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
                .onComplete(this, &CoinPayoutFx::landCoin, coin);
        });
}

void CoinPayoutFx::landCoin(const Ref<SkelSprite>& coin) {
    _context.engine().tween(coin, 0.1, Transitions::EASE_SIN).scale(1.5).x(coin->x() - 15);
    _context.soundManager().startSound(SkelSounds::RECEIVING_PRODUCTION);
}

void CoinPayoutFx::showAmount(Point base, const std::string& amount, double labelWidth) {
    const auto label = makeRef<FloatingText>(_context, labelWidth, amount);
    show(label, {base.x + 70, base.y - 25});
    // The label starts 25 above the base and comes to rest 15 below it. It begins to leave 1.8
    // seconds after it appeared and is gone 0.4 later, 3.6 seconds into the show.
    _context.engine().tween(label, 1, Transitions::EASE_BOUNCE).y(label->y() + 40);
    _context.engine().delay(1.8, this, [this, label] {
        _context.engine()
            .tween(label, 0.4, Transitions::EASE_OUT)
            .x(label->x() - 100)
            .alpha(0)
            .onComplete(this, &CoinPayoutFx::remove, label);
    });
    _context.soundManager().startSound(SkelSounds::VIP_BONUS);

    const Ref<SkelSprite> bang = _context.imageManager().getSprite("bang");
    show(bang, {base.x, base.y - 30});
    playBurst(bang, 2.5);
}

void CoinPayoutFx::showBanner(const Banner& flight) {
    const auto banner = makeBigText(_context, flight.words, 30);
    banner->setAlpha(0);
    show(banner, flight.start);
    _context.soundManager().startSound(SkelSounds::INSTANT_PRODUCE_PACK_FLYING);
    _context.engine()
        .tween(banner, 0.8, Transitions::EASE_OUT_ELASTIC)
        .x(banner->x() + flight.travel)
        .alpha(1)
        .onComplete(this, [this, banner] {
            _context.engine()
                .tween(banner, 0.8, Transitions::EASE_IN_ELASTIC)
                .x(banner->x() + 300)
                .alpha(0)
                .onComplete(this, &CoinPayoutFx::remove, banner);
            // The banner starts at 1.6 and rests at 2.4, so the credit falls at 3.9 however many
            // coins there are. By then coin 2, which left at 3.2, has just finished its flight of
            // 0.7 seconds.
            _context.engine().delay(1.5, this, &CoinPayoutFx::credit);
        });
}

void CoinPayoutFx::flyOff(const Ref<SkelSprite>& coin) {
    _context.engine()
        .tween(coin, 0.1, Transitions::EASE_OUT)
        .x(coin->x() - 100 * _context.random().next())
        .onComplete(this, [this, coin] {
            Vantor& engine = _context.engine();
            const double fallTo = _payout.flyOffY;
            // The removal hangs on the longest of these tweens. The fall, the fading and the
            // growth take 0.5 seconds and are over when the coin is discarded at 0.6.
            engine.tween(coin, 0.6, Transitions::EASE_OUT_BACK)
                .x(_context.offset() - 20)
                .onComplete(this, &CoinPayoutFx::remove, coin);
            engine.tween(coin, 0.5, Transitions::EASE_IN).y(fallTo).alpha(0).rotation(coin->rotation() - pi / 2);
            engine.tween(coin, 0.5, Transitions::EASE_SIN).scale(3);
            _context.soundManager().startSound(SkelSounds::FLYING_GOLD_ON_HUD);
        });
}

void CoinPayoutFx::credit() {
    // The sum is set to 0 before the event goes out, so neither a later call nor one made by a
    // listener during the dispatch can credit it twice.
    const int gold = std::exchange(_payout.gold, 0);
    if (gold == 0 || !_payer) return;
    _payer->dispatch<ResourceEvent>(SkelEvents::GOLD, gold, std::nullopt, StatisticSource::STORE, _payout.floorType);
}

void CoinPayoutFx::show(DisplayObject* piece, Point at) {
    piece->setPosition(at);
    // The pieces lie on the top layer, and must not catch taps meant for what is below them.
    piece->setTouchable(false);
    piece->highlightAll();
    _context.layers().addToLayer(piece, LayerId::TOP_LEVEL);
}

void CoinPayoutFx::remove(const Ref<DisplayObject>& piece) {
    _context.layers().discard(piece);
}

}  // namespace skv
