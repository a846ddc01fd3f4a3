#pragma once

#include <vector>

#include "context/IContext.h"
#include "shelter/Lists.h"

namespace skv {

class Celebrity;
class CelebrityFloor;
class KeeplingEvent;
class TrainingEvent;
class TrainingFx;
class TrainingFxFinishedEvent;
class Window;

// Answers taps on expert floors, and runs a training from the choice of a worker to the expert's walk home.
// It sends SET_LEVEL_Y, RESTORE_LEVEL_Y, START_TRAINING_MODE, the ready window's WINDOW_DISPOSED,
// KEEPLING_TO_TRAIN_CHOSEN, FX_STARTED, CUTSCENE_ON, CUTSCENE_OFF, TRAINING_FINISHED, PREMIUM_CURRENCY,
// NOT_ENOUGH_FUNDS and START_CELEBRITY_TUTORIAL.
class CelebrityFloorManager : public EventDispatcher {
public:
    CelebrityFloorManager(IContext& context, const Ref<KeeplingList>& keeplings, const Ref<FloorList>& floors);

    void init();
    void addFloor(CelebrityFloor* floor);
    // The expert floors in the order of adding, from 0. Null past the last.
    CelebrityFloor* getFloor(int index) const;

    void onFloorClicked(CelebrityFloor* floor);
    // The two kinds of tap in training mode.
    void onFloorToTrainChosen(Floor* floor);
    void showYouCantTrainHereWindow(Floor* floor);
    // The elevator has let the expert out on the trainee's floor.
    void onCelebrityOnFloorToTrain();
    // `expertBack` is false while the elevator has yet to bring the expert home.
    void cancelTrainingMode(bool expertBack);

    // The expert of the floor that was tapped last, if any.
    Celebrity* getTrainingCelebrity() const;
    bool isTraining() const { return _isTraining; }
    // Null unless a training is being played.
    TrainingFx* getTrainingFx() const { return _trainingFx; }
    // The number of the floor on which the best candidate for training was last found to work.
    int floor() const { return _candidateFloor; }

private:
    void showPreparation();
    void onHurry();
    template <class Notice>
    void showNotice(const Floor& floor);
    void onWindowClosed(Event& event);
    void startTrainingMode();
    void onReadyWindowClosed(Event& event);
    void onTraineeChosen(TrainingEvent& event);
    void onTrainingFinished(TrainingFxFinishedEvent& event);
    void onKeeplingLeftFloor(KeeplingEvent& event);
    void leaveTrainingMode();
    void onFirstFloorOpening();
    bool floorInUse() const;
    void takeNextFloor();
    bool thereIsKeeplingToTrain(const Celebrity* expert);
    std::vector<Ref<Keepling>> getKeeplingsToBeTrained(const Celebrity* expert) const;
    Floor& floorNumbered(int number) const;

    IContext& _context;
    Ref<KeeplingList> _keeplings;
    Ref<FloorList> _floors;
    Ref<CelebrityFloor> _floor;
    // The first expert floor, when it opened while another floor was in use.
    Ref<CelebrityFloor> _nextFloor;
    std::vector<Ref<CelebrityFloor>> _celebrityFloors;
    // By work place.
    std::vector<Ref<Keepling>> _keeplingsAddedToTrainingWindow;
    Weak<Window> _floorWindow;
    Ref<TrainingFx> _trainingFx;
    // The experts who are walking off a trainee's floor.
    std::vector<Ref<Keepling>> _leaving;
    int _candidateFloor = 0;
    bool _isTraining = false;
    // From the moment an expert is sent for until his training is over or called off.
    bool _expertSentFor = false;
};

}  // namespace skv
