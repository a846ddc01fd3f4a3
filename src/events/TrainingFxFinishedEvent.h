/*
 * Bundles a floor and two keeplings under the FX_FINISHED type, so that a listener takes all three
 * from the event instead of looking them up.
 */
#pragma once

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

class Floor;
class Keepling;

// The training effect has played out.
class TrainingFxFinishedEvent final : public Event {
public:
    TrainingFxFinishedEvent(const Ref<Floor>& floorWithTraining, const Ref<Keepling>& celebrity,
                            const Ref<Keepling>& trainedKeepling)
        : Event(SkelEvents::FX_FINISHED),
          _floorWithTraining(floorWithTraining),
          _celebrity(celebrity),
          _trainedKeepling(trainedKeepling) {}

    // This getter and the next two return references to members, valid only while the event
    // exists. Copy the Ref to keep it.
    const Ref<Floor>& floorWithTraining() const { return _floorWithTraining; }
    const Ref<Keepling>& celebrity() const { return _celebrity; }
    const Ref<Keepling>& trainedKeepling() const { return _trainedKeepling; }

private:
    Ref<Floor> _floorWithTraining;
    Ref<Keepling> _celebrity;
    Ref<Keepling> _trainedKeepling;
};

}  // namespace skv
