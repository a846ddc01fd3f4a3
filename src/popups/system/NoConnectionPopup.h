/*
 * A warning that sets its own text while it is constructed, so opening it is enough.
 */
#pragma once

#include "ui/windows/WarningPopup.h"

namespace skv {

class NoConnectionPopup final : public WarningPopup {
public:
    static constexpr WindowName NAME = SkelWindows::NO_CONNECTION_POPUP;

    explicit NoConnectionPopup(IContext& context) : WarningPopup(context) { init(text::NoConnection); }
};

}  // namespace skv
