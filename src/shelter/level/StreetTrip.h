#pragma once

#include "shelter/level/LevelConcern.h"

namespace skv {

class KeeplingOnFloorEvent;
class MoveInPremiumKeeplingFromQueueWindow;

// Fetches the first in the street's queue: a newcomer to a free place, or a courier or an expert to his floor.
class StreetTrip : public LevelConcern {
public:
    using LevelConcern::LevelConcern;

    void callElevatorOnGround();
    // The queue's own call also gets through during a cut-scene.
    void onQueueCall();
    void onKeeplingInQueue();
    void onKeeplingLeft();

private:
    bool underWay() const;
    // Brings up the controls and calls the car down to the street.
    bool book();
    void receive(Keepling& arrival, bool booked);
    void askForPayment(Keepling& arrival);
    void turnAway(Keepling& arrival);
    void onNoRoomClosed();
    void onPaymentAccepted();
    void onPaymentRefused();
    void closePaymentWindow();

    void onCarAtStreet();
    void onArrivalInside();
    void onArrivalOut(KeeplingOnFloorEvent& event);
    void deliverCourier(Keepling& courier, Floor& floor);
    void moveIn(Keepling& newcomer, Floor& floor);

    Weak<MoveInPremiumKeeplingFromQueueWindow> _paymentWindow;
    // Goes to the end of the queue once the player has read that there is no room.
    Weak<Keepling> _homeless;
};

}  // namespace skv
