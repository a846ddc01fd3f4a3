#pragma once

#include <memory>
#include <utility>

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

struct FlagRow;

// Asks for the flag before or after the one on show.
class FlagEvent final : public Event {
public:
    FlagEvent(EventType type, std::shared_ptr<const FlagRow> flagData) : Event(type), _flagData(std::move(flagData)) {}

    const std::shared_ptr<const FlagRow>& flagData() const { return _flagData; }

private:
    std::shared_ptr<const FlagRow> _flagData;
};

}  // namespace skv
