#pragma once

#include <string>
#include <vector>

#include "app/Game.h"

namespace skv {

class TutorialCompletedEvent;

// Starts the tutorials and guided promotions when their moment comes, and records how they ended.
// A request starts its lesson once a run. While the player is busy, a lesson that the player's own tap brings is left
// for his next such tap, and one that comes by itself waits and looks again.
class TutorialTriggers : public GameConcern {
public:
    using GameConcern::GameConcern;

    void connect();
    void watchElevator();

    // What brings a lesson on, which decides what it may begin over.
    enum class Occasion {
        // A floor opens or starts building, whatever the player is doing.
        BY_ITSELF,
        // The first tunnel opens, whatever the player is doing; its lesson may begin over a window.
        TUNNEL,
        // A courier gets into the car that the player steers.
        COURIER_ABOARD,
        // A tap of the player's on a home, before its window opens.
        HOME_TAPPED,
        // A tap of the player's that opens a production window, or shows its hire list.
        PRODUCTION_WINDOW,
    };
    // Whether a lesson that this brings may begin now.
    bool mayBegin(Occasion occasion) const;

private:
    void arm(EventType request);
    void onStartRequest(Event& request);
    void begin(EventType request);
    void lookAgain();
    void onKeeplingInElevator();
    bool courierDue() const;
    void onTutorialComplete(TutorialCompletedEvent& event);
    void onTutorialCanceled();

    // Lessons that came by themselves while the player was busy.
    std::vector<std::string> _waiting;
};

}  // namespace skv
