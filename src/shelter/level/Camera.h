#pragma once

#include "shelter/level/LevelConcern.h"

namespace vantor {
class Touch;
class TouchEvent;
class Tween;
}  // namespace vantor

namespace skv {

class FloorEvent;
class SetLevelYEvent;

// Moves the level: dragging with elastic ends, the fling, the springs that pull the view back from the ends, following
// the elevator, and the jumps that others ask for. Going deeper makes the level's y more negative.
class Camera : public LevelConcern {
public:
    using LevelConcern::LevelConcern;

    void tick();

    void setMinY(double minY) { _minY = minY; }
    void setVelocity(double pixelsPerTick) { _velocity = pixelsPerTick; }
    void setScrollSpeed(double factor) { _scrollSpeed = factor; }
    void setEnableMoving(bool enabled);
    bool cutsceneOn() const { return _cutsceneOn; }
    // Whether the view is on its way to a floor.
    bool gliding() const { return _moveToFloor; }
    // Sends LEVEL_ON_POSITION on the floor once it is there, having opened its gates if `opens` and they are shut.
    void gotoFloor(Floor& floor, bool raised, bool opens = true);

    void onTouch(TouchEvent& event);
    void onTopLimit(SetLevelYEvent& event);
    // Jumps for a floor's window, and back when the sender says RESTORE_LEVEL_Y.
    void onNewLevelY(SetLevelYEvent& event);
    void onToDoJump(SetLevelYEvent& event);
    void onCenterFloor(FloorEvent& event);
    void onCutsceneOn(CutsceneEvent& event);
    void onCutsceneOff(Event& event);
    void endCutscene() { _cutsceneOn = false; }

private:
    bool frozen() const;
    double lowestY() const;
    void drag(double movement);
    void freeMove();
    void spring(double next, double lowest);
    void followElevator();
    void onFloorReached(Floor* floor, bool opens);
    void onToDoReached();
    void onRestoreLevelY();

    // The top limit, which is the largest y.
    double _minY = 0;
    // From finger movement to fling speed.
    double _scrollSpeed = 0.2;
    double _velocity = 0;
    // The fraction of a pixel that the fling has yet to move.
    double _dx = 0;
    // The fling speed gathered during the drag.
    double _distanceY = 0;
    double _oldLevelY = 0;
    // The last glide to a floor, which may be over.
    Weak<Tween> _glide;
    bool _isMoving = false;
    bool _enableMoving = true;
    bool _moveToFloor = false;
    bool _cutsceneOn = false;
    Weak<Event> _lastTouch;
};

}  // namespace skv
