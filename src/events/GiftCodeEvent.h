#pragma once

#include <string>

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

// A gift code was entered, or its reward taken.
class GiftCodeEvent final : public Event {
public:
    explicit GiftCodeEvent(std::string_view code) : Event(SkelEvents::GIFT_CODE), _code(code) {}

    // The typed code in lower case; from the reward window, the id of the floor offer won.
    const std::string& code() const { return _code; }

private:
    std::string _code;
};

}  // namespace skv
