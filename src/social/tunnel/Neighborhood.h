#pragma once

#include <vector>

#include "social/FriendRequests.h"
#include "ui/SkelSprite.h"

namespace vantor {
class TouchEvent;
}

namespace skv {

class FriendShaft;

// The row of one visit: the player's own empty shaft, one for each friend, and the add-friend shaft. It is not drawn
// itself; its x is the row's origin. It sends MIDDLE_SHAFT and SHAFT_CHANGED, and passes on SOCIAL and NEW_WINDOW.
class Neighborhood final : public SkelSprite {
public:
    // The distance between two shafts.
    static constexpr double OFFSET = 250;

    explicit Neighborhood(IContext& context) : SkelSprite(context) {}

    void init(const FriendIds& ids, Quad& swipeSurface, Keepling& walker);

    void setX(double x) override;
    double width() const override;
    // Of the tunnel wall behind the row.
    double getLength() const;

    const DisplayObject& emptyShaft() const;
    // The shaft under the centre of the screen.
    const DisplayObject& getCurrentShaft() const;
    FriendShaft* getFriendShaft(int index) const;

    // Hides the shafts that are off the screen, and works out the current one.
    void clip();
    // Taps on shafts count from `onShow` until `disable`.
    void onShow();
    void disable();
    void keeplingWalked();
    void refreshFriendTimer();
    // Takes every part of the row off its layer.
    void remove();

    void highlight() override;
    void greyOut() override;

private:
    // Places count the empty shaft as 0.
    double screenXOf(int place) const;
    void onEmptyShaftTouch(TouchEvent& event);
    void onShaftClicked(Event& event);

    std::vector<Ref<SkelSprite>> _backgrounds;
    Ref<Quad> _emptyShaft;
    std::vector<Ref<FriendShaft>> _shafts;
    Ref<Quad> _swipeSurface;
    int _current = 0;
    int _tapped = 0;
    bool _pressIsTap = false;
};

}  // namespace skv
