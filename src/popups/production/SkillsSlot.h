#pragma once

#include <optional>

#include "enums/FloorType.h"
#include "ui/SkelSprite.h"

namespace skv {

// A resident's five skills, each a label, a bar of ten boxes and a number. It is about 490 wide and 165 high.
class SkillsSlot : public SkelSprite {
public:
    using SkelSprite::SkelSprite;

    // Draws them afresh. The row of `worksAtType` stands out when `perfectMatchInfoEnabled` is set.
    void init(const Keepling& keepling, std::optional<FloorType> worksAtType, bool perfectMatchInfoEnabled, double x,
              double top);
};

}  // namespace skv
