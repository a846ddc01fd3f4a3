#pragma once

#include <memory>

#include "context/IContext.h"

namespace vantor {
class Quad;
}

namespace skv {

class SkelSprite;
struct TreasureRow;

// Shows the next treasure in the ground, and runs the find when a new floor reaches it.
// It sends TREASURE_EVENT to have the rewards flown, and TREASURE_EVENT_COMPLETED when the new floor may go on.
class TreasureManager : public EventDispatcher {
public:
    // Make it once the saved floors are in place.
    explicit TreasureManager(IContext& context);

    void onFloorBuilt();
    void onRewardAnimationComplete();
    void destroy() override;

private:
    void chooseNextTreasure();
    void bury(const TreasureRow& treasure);
    void digUpIcon();
    void startFind();
    void onWindowDisposed();

    IContext& _context;
    std::shared_ptr<const TreasureRow> _treasure;
    Ref<SkelSprite> _icon;
    Ref<Quad> _dimmer;
    bool _finding = false;
};

}  // namespace skv
