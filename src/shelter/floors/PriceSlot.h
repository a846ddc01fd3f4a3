#pragma once

#include "enums/CurrencyType.h"
#include "ui/SkelSprite.h"

namespace skv {

// A currency's icon and an amount.
class PriceSlot : public SkelSprite {
public:
    PriceSlot(IContext& context, CurrencyType currency, std::string prefix = {});

    // Shown after the prefix.
    void setCost(std::string_view cost);

    // Dark lettering for an amount that stands on paper or on a window's pale face.
    PriceSlot* onPaper();

private:
    Ref<StyledTextField> _costTf;
    std::string _prefix;
};

}  // namespace skv
