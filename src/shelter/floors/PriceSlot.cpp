#include "shelter/floors/PriceSlot.h"

#include "ui/StyledTextField.h"

namespace skv {

PriceSlot::PriceSlot(IContext& context, CurrencyType currency, std::string prefix)
    : SkelSprite(context), _prefix(std::move(prefix)) {
    _costTf = addLabel(_prefix, FontStyle::WINDOW_TITLE_SMALL, {70, 0, 150, 35}, HAlign::LEFT, VAlign::BOTTOM);
    const std::string_view icon = currency == CurrencyType::GOLD     ? "icon_gold"
                                  : currency == CurrencyType::SOCIAL ? "icon_supplies"
                                                                     : "icon_diamond";
    // Fitted to the row, so that two prices stacked 50 pixels apart keep their icons apart.
    addCentred(icon, {0, 0, 70, 40}, 0.8)->setTouchable(false);
}

void PriceSlot::setCost(std::string_view cost) {
    _costTf->setText(concat(_prefix, cost));
}

PriceSlot* PriceSlot::onPaper() {
    skv::onPaper(_costTf.get());
    return this;
}

}  // namespace skv
