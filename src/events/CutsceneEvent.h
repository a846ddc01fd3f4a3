#pragma once

#include <functional>
#include <utility>

#include "context/IContext.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

// Closes or opens the letterbox bars.
class CutsceneEvent final : public Event {
public:
    static constexpr int DEFAULT_GAP = 270;
    static constexpr int SCREEN_MIDDLE = -1;

    CutsceneEvent(EventType type, int levelY, bool bubbles = false, int gap = DEFAULT_GAP, int pos = SCREEN_MIDDLE,
                  double time = 2)
        : Event(type, bubbles), _levelY(levelY), _gap(gap), _pos(pos), _time(time) {}

    // Closes the bars on the street, where somebody is about to arrive.
    static Ref<CutsceneEvent> onTheStreet(double screenWidth) {
        const int half = cut(screenWidth / 2);
        return makeRef<CutsceneEvent>(SkelEvents::CUTSCENE_ON, cut(half + 100 - IContext::GROUND_LEVEL), false,
                                      DEFAULT_GAP, half + 200);
    }

    // Where the level jumps to as the scene starts.
    int levelY() const { return _levelY; }
    // The height of the band between the bars.
    int gap() const { return _gap; }
    // The screen y of the band's centre.
    int pos() const { return _pos; }
    // The seconds that the bars take to close in.
    double time() const { return _time; }
    // Runs once the bars have opened again; may be empty.
    const std::function<void()>& callback() const { return _callback; }
    void setCallback(std::function<void()> callback) { _callback = std::move(callback); }

private:
    int _levelY;
    int _gap;
    int _pos;
    double _time;
    std::function<void()> _callback;
};

}  // namespace skv
