/*
 * Brings two choices, scenery and flag, to the listeners in one event, so that both can be applied
 * together.
 */
#pragma once

#include <memory>
#include <utility>

#include "enums/HouseTypes.h"
#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

struct FlagRow;

// The scenery and the flag chosen in the avatar window.
class NewParalaxEvent final : public Event {
public:
    // The flag pointer is taken by value and moved into the event, which then shares ownership of
    // the row and keeps it alive.
    NewParalaxEvent(EventType type, HouseTypes paralaxType, std::shared_ptr<const FlagRow> flagData)
        : Event(type), _paralaxType(paralaxType), _flagData(std::move(flagData)) {}

    HouseTypes paralaxType() const { return _paralaxType; }
    const std::shared_ptr<const FlagRow>& flagData() const { return _flagData; }

private:
    HouseTypes _paralaxType;
    std::shared_ptr<const FlagRow> _flagData;
};

}  // namespace skv
