#pragma once

#include "shelter/level/LevelConcern.h"

namespace skv {

class FloorEvent;
class KeeplingOnFloorEvent;

// The scene's side of a training: it darkens the surface while the player chooses a worker, and carries the expert to
// that worker's floor.
class TrainingTrip : public LevelConcern {
public:
    using LevelConcern::LevelConcern;

    void startTrainingMode(FloorEvent& event);
    void cancelTrainingMode();

private:
    void fetchExpert(CelebrityFloor& home);
    void onContinueStartTrainingMode();
    void onCarAtExpertFloor(const CelebrityFloor& home);
    void onWorkerChosen();
    void onExpertOut(KeeplingOnFloorEvent& event);
    void sendHome(Keepling& expert, int floorNumber);
    void lighten();

    bool _abandoned = false;
};

}  // namespace skv
