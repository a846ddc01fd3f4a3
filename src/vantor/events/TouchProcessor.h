#pragma once

#include <deque>
#include <vector>

#include "vantor/Lists.h"
#include "vantor/events/Touch.h"

namespace vantor {

class Layer;

// Turns pointer records into TouchEvents on the objects under them. A touch keeps the object that it began on.
class TouchProcessor : public RefCounted {
public:
    // The list is the engine's own, bottom layer first, so layers made later take part too.
    explicit TouchProcessor(SharedList<Ref<Layer>>* layers) : _layers(layers) {}

    // In tutorial mode only highlighted objects can be hit.
    void setTutorialMode(bool on) { _tutorialMode = on; }
    void enqueue(int id, TouchPhase phase, double x, double y) { _queue.push_back({id, phase, x, y}); }
    // Works off the queue, in passes that each take at most one record of each pointer.
    void tick(double elapsedMillis);
    DisplayObject* hitTest(double x, double y) const;
    // A pointer is down: a touch has begun and not yet ended. A mouse that only hovers is not.
    bool pressed() const;

private:
    struct Record {
        int id;
        TouchPhase phase;
        double x;
        double y;
    };

    void runPass(double timestamp);
    void processTouch(const Record& record, double timestamp);
    void processTap(Touch& touch);
    void findTarget(Touch& touch) const;
    Touch* getCurrentTouch(int id);

    Ref<SharedList<Ref<Layer>>> _layers;
    double _elapsedTime = 0;
    std::deque<Record> _queue;
    std::vector<Touch> _lastTaps;
    std::vector<Touch> _currentTouches;
    bool _tutorialMode = false;
};

}  // namespace vantor
