#pragma once

#include <string_view>

#include "enums/Prelude.h"
#include "platform/Clock.h"

namespace skv {

class Fields;
using platform::Millis;

// A piece of the saved game. The live object that it describes holds it and changes it in place.
// Its times are wall-clock milliseconds since the epoch, so they run on while the game is closed.
class Record : public RefCounted {
public:
    // The class name that the record is saved under.
    virtual std::string_view alias() const = 0;
    // Names every saved field, for reading and writing alike. The lists are in SavedFields.cpp.
    virtual void describe(Fields& fields) = 0;
};

// A floor number for someone who has no such floor.
inline constexpr int NO_FLOOR = -1;

}  // namespace skv
