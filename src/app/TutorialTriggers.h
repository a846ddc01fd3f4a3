#pragma once

#include "app/Game.h"

namespace skv {

class TutorialCompletedEvent;

// Starts the tutorials and guided promotions when their moment comes, and records how they ended.
// A request starts its lesson once a run; one that comes while another lesson runs is left for next time.
class TutorialTriggers : public GameConcern {
public:
    using GameConcern::GameConcern;

    void connect();
    void watchElevator();

private:
    void arm(EventType request);
    void onStartRequest(Event& request);
    void startTunnelTutorial();
    void onKeeplingInElevator();
    bool tapUnderWay() const;
    void onTutorialComplete(TutorialCompletedEvent& event);
    void onTutorialCanceled();
};

}  // namespace skv
