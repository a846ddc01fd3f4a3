#pragma once

#include "ui/SkelSprite.h"

namespace skv {

class ElevatorEvent;
class Floor;

// The welcome of a bought worker on her floor, during which all touch is off. It sends CENTER_FLOOR, CUTSCENE_ON and
// CUTSCENE_OFF, and waits for the level's ELEVATOR_ON_FLOOR. The worker keeps it alive, so its maker need not.
class WorkaholicHiredFx : public EventDispatcher {
public:
    WorkaholicHiredFx(IContext& context, Floor& floor, Keepling& workaholic, EventDispatcher& level);

    void init();

private:
    void closeBars();
    void onElevatorOnFloor(ElevatorEvent& event);
    void onWorkerOut();
    void onWorkerInTheMiddle();
    void onBurstOver();
    void showText();
    void onTextShown();
    void finish();

    IContext& _context;
    Weak<Floor> _floor;
    Weak<Keepling> _workaholic;
    Weak<EventDispatcher> _level;
    Ref<SkelSprite> _burstCanvas;
    Ref<SkelSprite> _textCanvas;
    bool _welcomed = false;
};

}  // namespace skv
