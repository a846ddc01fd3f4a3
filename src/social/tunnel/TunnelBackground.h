#pragma once

#include <vector>

#include "ui/SkelSprite.h"

namespace skv {

// The columns of dirt behind the row of shafts.
class TunnelBackground final : public SkelSprite {
public:
    // Puts the columns on their layer at once, from a little left of the row's origin.
    TunnelBackground(IContext& context, double origin, double length);

    void moveBy(double distance);
    void destroy() override;

private:
    Ref<SkelSprite> makeColumn() const;

    std::vector<Ref<SkelSprite>> _columns;
};

}  // namespace skv
