#pragma once

#include "ui/SkelSpritePool.h"

namespace skv {

// A courier pays: coins pile up beside him and fly off, and a GOLD ResourceEvent is sent on the level.
// It starts when the courier's next walk ends. The courier keeps it alive until then, so its maker need not.
class CourierCollectFx : public EventDispatcher {
public:
    CourierCollectFx(IContext& context, double floorY, int gold, EventDispatcher& level, Keepling& courier);

    void start();

private:
    void toss(const Ref<SkelSprite>& coin, Point place);
    void dropIntoPile(const Ref<SkelSprite>& coin, Point place);
    void pulse(const Ref<SkelSprite>& coin);
    void showAmount();
    void showFlyingText();
    void flyOff(const Ref<SkelSprite>& coin);
    void flyToPanel(const Ref<SkelSprite>& coin);
    void credit();
    void show(DisplayObject* object, Point at);

    IContext& _context;
    SkelSpritePool _coins;
    int _startY;
    int _resultGold;
    Weak<EventDispatcher> _level;
    Weak<Keepling> _courier;
    std::string _courierType;
    Point _pile;
    bool _started = false;
    bool _credited = false;
};

}  // namespace skv
