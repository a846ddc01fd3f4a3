#pragma once

#include "shelter/floors/Floor.h"

namespace skv {

// The home of one expert, who rests here between trainings. It sends SET_CLOCK every frame until he is ready.
class CelebrityFloor : public Floor {
public:
    using Floor::Floor;

    // Null until he has moved in.
    Celebrity* celebrity() const;
    bool keeplingIsBackAtFloor() const { return _keeplingIsBackAtFloor; }
    void setKeeplingIsBackAtFloor(bool back);
    // In seconds: what is left of a running rest, or else a whole one.
    double preparationTimeLeft() const;

    // The expert sets off for the elevator.
    void enterTrainingMode();
    void setTrainingStateAsPrepparing();
    // Ends the rest, with a flourish.
    void hurryPrepparation();
    void setTrainingStateAsReadyToTrain();

    void setY(double y) override;
    void checkState() override;
    void openGates() override;
    void tick(double elapsedMillis) override;
    void onLanguageChanged() override;

protected:
    bool openFloor() override;
    void initOpenedFloor(const FloorAssets& assets) override;
    void setKeepling(Keepling* keepling) override;
    void keeplingArrivedFromTheRight(Keepling* keepling) override;
    void onClick(TouchEvent& event) override;

private:
    void onHurryShown(Event& event);
    void placeRightStar();

    Ref<SkelSprite> _rightStar;
    bool _keeplingIsBackAtFloor = true;
    bool _fxInProgress = false;
};

}  // namespace skv
