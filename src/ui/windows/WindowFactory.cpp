/*
 * Keeps a table of maker functions by window name and builds windows from it, so a second add
 * under one name replaces the first maker.
 */
#include "ui/windows/WindowFactory.h"

#include "ui/windows/ConfirmationWindow.h"
#include "ui/windows/WarningPopup.h"

namespace skv {

WindowFactory::WindowFactory(IContext& context) : _context(context) {
    add<ConfirmationWindow, WarningPopup>();
}

std::vector<WindowName> WindowFactory::names() const {
    std::vector<WindowName> names;
    for (const auto& [name, maker] : _makers) names.push_back(name);
    return names;
}

Ref<Window> WindowFactory::createWindow(WindowName name) const {
    const auto maker = _makers.find(name);
    if (maker == _makers.end()) {
        logError("there is no window named", name);
        return nullptr;
    }
    Ref<Window> window = maker->second(_context);
    // Called once construction is over, because reset is virtual and a subclass may override it.
    window->reset();
    return window;
}

}  // namespace skv
