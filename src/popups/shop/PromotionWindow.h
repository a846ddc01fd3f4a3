#pragma once

#include "events/PromotionEvent.h"
#include "ui/windows/Window.h"

namespace skv {

// One timed offer, with its countdown. It sends CANCEL, PROMOTION_BOUGHT for diamonds, or PURCHASE for the store.
class PromotionWindow : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::PROMOTION_WINDOW;

    explicit PromotionWindow(IContext& context) : Window(context) { setOffset(3, 260); }

    // The price is in diamonds, and counts only for an offer that the store does not sell.
    void init(int price, double seconds, const Ref<Promotion>& promotion);
    void tick(double elapsedMillis) override;
    void closeWindow() override;

    const Promotion& promotion() const { return *_promotion; }

private:
    void addPendant(double seconds);
    void onBuy();
    void onCancel() { dispatch(SkelEvents::CANCEL); }

    Ref<Promotion> _promotion;
    Ref<StyledTextField> _timeLeftValueTf;
    int _timeLeftToClose = 0;
};

}  // namespace skv
