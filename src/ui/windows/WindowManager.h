#pragma once

#include <vector>

#include "ui/windows/Window.h"

namespace skv {

// The stack of open windows, which slide in from the bottom of the screen and out again, except in a tutorial.
// It sends WINDOW_MODE_ON, WINDOW_MODE_OFF, WINDOW_ADDED, SHOW_WINDOW and HIDE_WINDOW.
class WindowManager : public EventDispatcher {
public:
    explicit WindowManager(IContext& context) : _context(context) {}

    // Opens a new window, in place of any open one of that name. An unknown name is logged and gives null.
    Window* addWindowAtTop(WindowName name);
    // The same, by class: `windowManager.open<WarningPopup>()->init(text)`.
    template <class WindowClass>
    Ref<WindowClass> open() {
        return as<WindowClass>(addWindowAtTop(WindowClass::NAME));
    }

    // Closes the topmost window that is not already sliding out.
    void removeWindow(bool immediate = false);
    // At once, and the dimmer keeps its shape for the window beneath.
    void removeWindowByType(WindowName name);
    void removeAll();
    // While removeAll takes the windows away, as they close.
    bool clearing() const { return _clearing; }

    // Windows that are sliding out count, except for areAnyOfWindowsUp.
    Window* getWindowAtTop() const;
    // Empty when no window is open.
    WindowName getWindowAtTopType() const;
    Window* getWindowByType(WindowName name) const;
    template <class WindowClass>
    WindowClass* find() const {
        return as<WindowClass>(getWindowByType(WindowClass::NAME));
    }
    bool isWindowUpByType(WindowName name) const { return getWindowByType(name); }
    bool areAnyOfWindowsUp(const std::vector<WindowName>& names) const;
    // Until it has slid in, when it sends WINDOW_IN_PLACE. Never in a tutorial, though a tutorial may begin during the
    // slide of a window that was opened before it.
    bool slidingIn(const Window& window) const;
    // Never true in a tutorial.
    bool windowIsUp() const { return !_stack.empty() && !_context.tutorial; }

    // The detail panel of the open achievements window, whose class lies above this layer. Null, logged, without one.
    template <class AchievementsWindow>
    auto* getAchievmentDetail() const {
        auto* window = find<AchievementsWindow>();
        if (!window) logError("not achievmentWindow");
        return window ? window->achievementDetails() : nullptr;
    }

    WindowDisplayType type() const { return _windowDisplayType; }
    void setType(WindowDisplayType type) { _windowDisplayType = type; }

    void tick(double elapsedMillis);
    // The windows that a tutorial leaves up take the back key, as they would have at the end of their slide.
    void onTutorialOver();

private:
    enum class Removal { CLOSED_ITSELF, CLOSED_BY_STACK, BY_TYPE };

    struct Entry {
        Ref<Window> window;
        WindowName name;
        bool slidingIn = false;
        bool slidingOut = false;
    };

    Entry* entryOf(const Window* window);
    void onWindowDisposed(Event& event);
    void slideIn(Window* window);
    void onSlidIn(Window* window);
    void close(Window* window, Removal removal, bool immediate);
    void finishRemoval(Window* window, Removal removal);
    void show(Entry entry);
    void hide(Entry entry);

    IContext& _context;
    // The top is first.
    std::vector<Entry> _stack;
    WindowDisplayType _windowDisplayType = WindowDisplayType::HIDE_BENEATH;
    bool _clearing = false;
};

}  // namespace skv
