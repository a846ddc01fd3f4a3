#pragma once

#include <functional>

#include "enums/FloorType.h"
#include "ui/SkelSprite.h"

namespace skv {

// What the cards of residents, candidates and workaholics have in common.

// A friend's framed picture, or else the resident's portrait, centred in the box.
void addResidentPortrait(SkelSprite& card, Keepling& keepling, Box box);

// The name of a floor design, followed by its type's icon once the content has answered. `onType` then hears the type.
// For a design that the content does not know there is neither.
void addFloorName(SkelSprite& card, int floorName, std::string_view style, Point at,
                  std::function<void(FloorType)> onType = {});

// The note that a floor is a resident's speciality, under a rule. Without a width the rule is as long as the note
// needs.
void addPerfectMatchNote(SkelSprite& card, Box box, std::optional<double> ruleWidth = {});

}  // namespace skv
