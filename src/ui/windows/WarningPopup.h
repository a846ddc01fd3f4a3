#pragma once

#include "ui/windows/Window.h"

namespace skv {

// A message with a close button.
class WarningPopup : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::WARNING_WINDOW;

    explicit WarningPopup(IContext& context);

    void init(const Caption& message);
};

}  // namespace skv
