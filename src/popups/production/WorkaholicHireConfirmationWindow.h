#pragma once

#include "ui/windows/Window.h"

namespace skv {

class Workaholic;

// Presents a workaholic and asks for its price. It sends OK or CANCEL, and then closes.
class WorkaholicHireConfirmationWindow : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::WORKAHOLIC_HIRE_CONFIRMATION_WINDOW;
    // Sent on the window manager once the window has been filled.
    static constexpr EventType INITIALISED = "WORKAHOLIC_HIRE_CONFIRMATION_WINDOW_INIT";

    explicit WorkaholicHireConfirmationWindow(IContext& context);

    void init(Workaholic& workaholic);
    SkelButton* getOkBtn() const { return _okButton; }

private:
    Ref<SkelButton> _okButton;
};

}  // namespace skv
