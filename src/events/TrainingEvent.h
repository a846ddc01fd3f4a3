#pragma once

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

// The player chose a worker to train.
class TrainingEvent final : public Event {
public:
    explicit TrainingEvent(int keeplingTab) : Event(SkelEvents::KEEPLING_TO_TRAIN_CHOSEN), _keeplingTab(keeplingTab) {}

    // Counted from 0, so one less than the worker's own tab.
    int keeplingTab() const { return _keeplingTab; }

private:
    int _keeplingTab;
};

}  // namespace skv
