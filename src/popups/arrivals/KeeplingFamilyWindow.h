#pragma once

#include "ui/windows/Window.h"

namespace skv {

class Promotion;
class PurchaseItem;

// The store's offer of a new shelter floor with a family of five. It sends a PurchaseEvent or CANCEL.
// The offer's residents only sit for the picture: they are gone from it before a purchase is asked for.
class KeeplingFamilyWindow final : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::KEEPLING_FAMILY_WINDOW;

    explicit KeeplingFamilyWindow(IContext& context);

    void init(const Ref<Promotion>& promotion);
    void destroy() override;

private:
    void onBuy();
    void discardFamily();

    Ref<Promotion> _promotion;
    Ref<PurchaseItem> _product;
};

}  // namespace skv
