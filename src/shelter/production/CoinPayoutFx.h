#pragma once

#include <span>

#include "ui/SkelSpritePool.h"

namespace skv {

// The show that comes with earned gold: coins pile up, a banner flies across, the coins fly to the counter, and only
// then is the gold credited, as GOLD on the payer. Should the game be left before that, it is credited at once. Once
// started, it keeps itself alive until it is over. Places are in the level.
class CoinPayoutFx : public EventDispatcher {
protected:
    struct Payout {
        int gold;
        // For the statistics.
        std::string floorType;
        // Every one of these is heard flying off, whether or not a pile used it.
        int coins;
        double flyOffY;
    };

    struct Banner {
        std::string words;
        Point start;
        // How far it flies before it rests.
        double travel;
    };

    CoinPayoutFx(IContext& context, EventDispatcher& payer, Payout payout);

    // Tosses a coin to each place, which is given in columns and rows, and then labels the pile.
    void pileUp(Point base, std::span<const Point> places, const std::string& amount, double labelWidth);
    // Call it together with the last pile.
    void conclude(const Banner& banner);

    IContext& _context;

private:
    void tossCoin(const Ref<SkelSprite>& coin, Point place);
    void landCoin(const Ref<SkelSprite>& coin);
    void showAmount(Point base, const std::string& amount, double labelWidth);
    void showBanner(const Banner& flight);
    void flyOff(const Ref<SkelSprite>& coin);
    void credit();
    void show(DisplayObject* piece, Point at);
    void remove(const Ref<DisplayObject>& piece);

    Weak<EventDispatcher> _payer;
    // Its gold is 0 once that has been credited.
    Payout _payout;
    SkelSpritePool _goldIconsPool;
};

}  // namespace skv
