/*
 * Shows a courier's payment as a labelled pile of coins where his walk ends. The constructor hands
 * the effect to the courier and waits for KEEPLING_WALKED; start then undoes both and plays the
 * payout.
 */
#include "residents/CourierCollectFx.h"

#include "events/SkelEvents.h"
#include "lang/Language.h"
#include "residents/Keepling.h"

namespace skv {
namespace {

// Two coins side by side, and one on top.
constexpr std::array<Point, 3> PILE = {{{0.5, 1}, {1.5, 1}, {1, 0}}};
constexpr int COINS = 4;
constexpr double LABEL_WIDTH = 60;
// Below the floor's top.
constexpr double PILE_Y = 100;
constexpr double FLY_OFF_Y = 55;

}  // namespace

CourierCollectFx::CourierCollectFx(IContext& context, double floorY, int gold, EventDispatcher& level,
                                   Keepling& courier)
    : CoinPayoutFx(context, level, {gold, std::string(courier.getType()), COINS, cut(floorY) + FLY_OFF_Y}),
      _floorY(cut(floorY)),
      _gold(gold),
      _courier(&courier) {
    courier.holdEffect(this);
    courier.addEventListener(SkelEvents::KEEPLING_WALKED, this, &CourierCollectFx::start);
}

void CourierCollectFx::start() {
    // Detached first, so a later walk does not start the payout again.
    _courier->removeListenersOf(this);
    _courier->holdEffect(nullptr);
    // With the courier at 430 and an offset of 20, the pile's x is 380 - 20 = 360.
    const Point base{cut(_courier->globalX() - 50) - _context.offset(), _floorY + PILE_Y};
    pileUp(base, PILE, concat("+", _gold), LABEL_WIDTH);
    conclude({_context.language().getText(text::CourierBonus), {base.x - 700, base.y - 75}, 500});
}

}  // namespace skv
