#pragma once

#include <vector>

#include "enums/FloorType.h"
#include "ui/SkelSpritePool.h"

namespace skv {

// Sold goods are collected: coins pile up, a banner names the bonus, the coins fly to the counter, and only then is the
// gold credited, as GOLD on the payer. Should the game be left before that, it is credited at once.
// It keeps itself alive until it is over.
class ProductionCollectFx : public EventDispatcher {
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
    void tossCoin(const Ref<SkelSprite>& coin, Point place);
    void landCoin(const Ref<SkelSprite>& coin);
    void showAmount(Point base, int amount);
    void showBanner(Point base);
    void flyOff(const Ref<SkelSprite>& coin);
    void credit();
    void show(DisplayObject* piece, Point at);
    void remove(const Ref<DisplayObject>& piece);

    IContext& _context;
    Weak<EventDispatcher> _payer;
    SkelSpritePool _goldIconsPool;
    int _startY;
    // 0 once it has been credited.
    int _resultGold;
    FloorType _floorType;
};

}  // namespace skv
