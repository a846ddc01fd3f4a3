#include "shelter/production/ProductionCollectFx.h"

#include <array>

#include "lang/Language.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

constexpr int COINS = 13;
// The columns and rows of a pyramid, in the order in which the coins take them.
constexpr std::array<Point, 6> PYRAMID = {{{0, 2}, {1, 2}, {2, 2}, {0.5, 1}, {1.5, 1}, {1, 0}}};
constexpr double SECONDS_BETWEEN_PYRAMIDS = 1.5;
constexpr double DIGIT_WIDTH = 15;

}  // namespace

ProductionCollectFx::ProductionCollectFx(IContext& context, EventDispatcher& payer, double levelY, int gold,
                                         FloorType floorType)
    : CoinPayoutFx(context, payer, {gold, concat(static_cast<int>(floorType)), COINS, 15.0 - cut(levelY)}),
      _startY(cut(levelY)) {}

void ProductionCollectFx::start(const std::vector<Pile>& piles) {
    for (int i = 0; i < count(piles); ++i) {
        _context.engine().delay(i * SECONDS_BETWEEN_PYRAMIDS, this, &ProductionCollectFx::launchPyramid, piles[i],
                                i == count(piles) - 1);
    }
}

void ProductionCollectFx::launchPyramid(const Pile& pile, bool last) {
    const Point base{cut(pile.pos.x) - _context.offset(), static_cast<double>(cut(pile.pos.y) - _startY)};
    const std::string amount = concat("+", pile.count);
    pileUp(base, PYRAMID, amount, count(amount) * DIGIT_WIDTH);
    // The percentage is a flourish: it is the same whatever the workers have earned.
    if (last) conclude({_context.language().getText(text::SkillBonus) + " +10%", {base.x - 700, base.y - 65}, 565});
}

}  // namespace skv
