#pragma once

#include "ui/windows/Window.h"

namespace skv {

// Asks before a resident is sent away for good. It sends OK or CANCEL once, and is closed by its opener.
class KeeplingEvictingPopupWindow : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::KEEPLING_EVICTING_POPUP;

    explicit KeeplingEvictingPopupWindow(IContext& context);

    void init(Keepling& keepling);

private:
    void onOk();
    void onCancel();
};

}  // namespace skv
