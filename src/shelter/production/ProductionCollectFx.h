#pragma once

#include <vector>

#include "enums/FloorType.h"
#include "shelter/production/CoinPayoutFx.h"

namespace skv {

// Sold goods are collected: a pyramid of coins for each, and a banner that names the bonus.
class ProductionCollectFx : public CoinPayoutFx {
public:
    struct Pile {
        // On the stage.
        Point pos;
        int count;
    };

    ProductionCollectFx(IContext& context, EventDispatcher& payer, double levelY, int gold, FloorType floorType);

    void start(const std::vector<Pile>& piles);

private:
    void launchPyramid(const Pile& pile, bool last);

    int _startY;
};

}  // namespace skv
