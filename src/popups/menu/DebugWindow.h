#pragma once

#include "ui/windows/Window.h"

namespace skv {

// Shows one status message to a developer.
class DebugWindow final : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::DEBUG_WINDOW;

    explicit DebugWindow(IContext& context);

    void init(const std::string& message);
};

}  // namespace skv
