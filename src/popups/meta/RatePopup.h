#pragma once

#include "popups/meta/Prompt.h"

namespace skv {

// Asks for a rating in the store.
class RatePopup : public Prompt {
public:
    static constexpr WindowName NAME = SkelWindows::RATE_POPUP;

    explicit RatePopup(IContext& context);

    void init(int cancelText) { _cancel->setText(translate(cancelText)); }

private:
    Ref<SkelButton> _cancel;
};

}  // namespace skv
