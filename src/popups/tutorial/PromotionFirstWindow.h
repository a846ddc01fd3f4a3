#pragma once

#include "enums/CurrencyType.h"
#include "ui/windows/Window.h"

namespace skv {

// Announces a gift of diamonds or supplies. It sends OK once, however it is closed.
class PromotionFirstWindow final : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::PROMOTION_FIRST_WINDOW;

    explicit PromotionFirstWindow(IContext& context);

    void init(CurrencyType currency, int amount = 1);
    // The icon from which the gift flies to the panel.
    SkelSprite* getCurrency() const { return _diamond; }
    bool backButton() const override { return true; }
    void closeWindow() override;

private:
    Ref<SkelSprite> _diamond;
    bool _answered = false;
};

}  // namespace skv
