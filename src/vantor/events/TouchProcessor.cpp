/*
 * Works off queued pointer records in passes. A pass first ages the current touches, then applies
 * its records, and only then dispatches, so that handlers see what all of its pointers did. Ended
 * touches are erased last, after their handlers have run. Recent presses are kept apart as copies,
 * to count those that fall close together.
 */
#include "vantor/events/TouchProcessor.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "vantor/events/TouchEvent.h"
#include "vantor/render/Layer.h"

namespace vantor {

namespace {

// Presses this close in milliseconds and pixels make a multi-tap.
constexpr double MULTITAP_TIME = 300;
constexpr double MULTITAP_DISTANCE = 25;
// Keeps the timestamps of one frame's passes in order.
constexpr double PASS_TIME = 0.00001;

}  // namespace

void TouchProcessor::tick(double elapsedMillis) {
    _elapsedTime += elapsedMillis;
    // A press stamped 1000 can still be continued at 1300, but not later.
    std::erase_if(_lastTaps, [this](const Touch& tap) { return _elapsedTime - tap.timestamp() > MULTITAP_TIME; });
    for (int pass = 0; !_queue.empty(); ++pass) runPass(_elapsedTime + pass * PASS_TIME);
}

void TouchProcessor::runPass(double timestamp) {
    for (Touch& touch : _currentTouches) {
        // Touches with a record in this pass get their new phase below; the others stay
        // STATIONARY.
        if (touch.isBegan() || touch.isMoved()) touch.setPhase(TouchPhase::STATIONARY);
        // A touch that hit nothing looks again in each pass, so it may still gain a target.
        if (!touch.target()) findTarget(touch);
    }

    std::vector<int> processed;
    // For the records 1 down, 2 down, 1 up, the first pass stops before the release. Taken
    // together, the release would overwrite BEGAN before anyone had heard of it.
    while (!_queue.empty() && !contains(processed, _queue.front().id)) {
        const Record record = _queue.front();
        _queue.pop_front();
        processTouch(record, timestamp);
        processed.push_back(record.id);
    }

    // Touches are looked up by id because adding one may move the others in the vector.
    for (const int id : processed) {
        DisplayObject* target = getCurrentTouch(id)->target();
        // A handler that fails must not leave an ended touch behind.
        if (target) platform::logErrorsOf([&] { target->dispatch<TouchEvent>(TouchEvent::TOUCH, _currentTouches); });
    }
    std::erase_if(_currentTouches, [](const Touch& touch) { return touch.isEnd(); });
}

void TouchProcessor::processTouch(const Record& record, double timestamp) {
    Touch* touch = getCurrentTouch(record.id);
    if (!touch) touch = &_currentTouches.emplace_back(record.id, record.x, record.y, record.phase);
    touch->setPosition(record.x, record.y);
    touch->setPhase(record.phase);
    touch->setTimestamp(timestamp);
    if (record.phase == TouchPhase::HOVER || touch->isBegan()) findTarget(*touch);
    if (touch->isBegan()) processTap(*touch);
}

void TouchProcessor::processTap(Touch& touch) {
    const auto earlier = std::ranges::find_if(_lastTaps, [&](const Touch& tap) {
        return std::hypot(tap.globalX() - touch.globalX(), tap.globalY() - touch.globalY()) <= MULTITAP_DISTANCE;
    });
    // A third press near the second, and soon enough after it, finds a count of 2 and gets 3.
    touch.setTapCount(earlier == _lastTaps.end() ? 1 : earlier->tapCount() + 1);
    if (earlier != _lastTaps.end()) _lastTaps.erase(earlier);
    // The new press replaces the earlier one, so time and distance are measured from the latest.
    // Its target is cleared so that the list holds no reference to the object.
    _lastTaps.emplace_back(touch).setTarget(nullptr);
}

DisplayObject* TouchProcessor::hitTest(double x, double y) const {
    DisplayObject* hit = nullptr;
    // The list runs from bottom to top, so the search goes backwards and the topmost hit wins.
    for (auto layer = _layers->rbegin(); !hit && layer != _layers->rend(); ++layer) {
        hit = (*layer)->hitTest(x, y, _tutorialMode);
    }
    return hit;
}

bool TouchProcessor::pressed() const {
    return std::ranges::any_of(_currentTouches, [](const Touch& touch) { return touch.phase() != TouchPhase::HOVER; });
}

void TouchProcessor::findTarget(Touch& touch) const {
    touch.setTarget(hitTest(touch.globalX(), touch.globalY()));
}

Touch* TouchProcessor::getCurrentTouch(int id) {
    const auto found = std::ranges::find(_currentTouches, id, &Touch::id);
    return found == _currentTouches.end() ? nullptr : &*found;
}

}  // namespace vantor
