#pragma once

#include "ui/SkelSprite.h"
#include "vantor/tween/Transitions.h"

namespace skv {

class MarkerPlate;
class SkelSound;

// A banner on two spinning wheels, which rolls in with a worker's portrait and tosses three boxes into the floor's
// goods marker. It sends FX_FINISHED as the last one lands, and then rolls away.
class InstantProduceFX : public SkelSprite {
public:
    // Has the pictures cached before their first use.
    static void loadAssets(IContext& context);

    explicit InstantProduceFX(IContext& context);

    void init(MarkerPlate* goodsMarker, SkelSprite* portrait);

private:
    void addBannerText();
    void tossBox();
    void dropBox(const Ref<SkelSprite>& box);
    void onBoxLanded(const Ref<SkelSprite>& box);
    void swellMarker();
    void tweenMarker(Transitions transition, double scale, Point to);
    void finish();
    void onRolledAway();

    Ref<SkelSprite> _wheel2Shadow;
    Ref<SkelSprite> _wheel2;
    Ref<SkelSprite> _banner;
    Ref<SkelSprite> _wheel1Shadow;
    Ref<SkelSprite> _wheel1;
    Ref<MarkerPlate> _goodsMarker;
    Point _markerStart;
    int _shotBoxes = 0;
    int _landedBoxes = 0;
    Ref<SkelSound> _rotationSound;
};

}  // namespace skv
