#pragma once

#include "ui/windows/Window.h"

namespace skv {

// The credits, and a button to the terms of use.
class AboutWindow final : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::ABOUT_WINDOW;

    explicit AboutWindow(IContext& context);

private:
    void openTerms();
};

}  // namespace skv
