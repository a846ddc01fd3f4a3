/*
 * Runs the life of each open window, from its creation through its slides to its destruction.
 * Opening puts the new window in front and, under HIDE_BENEATH, hides the one it covers. A close
 * begins with the window's own WINDOW_DISPOSED event or with a call on the stack, slides the
 * window out unless it is immediate or a tutorial runs, and ends in finishRemoval, which uncovers
 * the next window. The removals by type and of the whole stack skip the slide.
 */
#include "ui/windows/WindowManager.h"

#include "events/WindowEvents.h"
#include "ui/Layers.h"
#include "ui/windows/Blende.h"
#include "ui/windows/WindowFactory.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

constexpr double SLIDE_IN_SECONDS = 0.5;
constexpr double SLIDE_OUT_SECONDS = 0.3;

}  // namespace

Window* WindowManager::addWindowAtTop(WindowName name) {
    // This comes before createWindow, which raises the new dimmer: if the old window was the last
    // one, its removal takes the dimmer down. In that case WINDOW_MODE_OFF is sent here and
    // WINDOW_MODE_ON again below.
    removeWindowByType(name);
    const Ref<Window> window = _context.windowFactory().createWindow(name);
    if (!window) return nullptr;
    window->addEventListener(SkelEvents::WINDOW_DISPOSED, this, &WindowManager::onWindowDisposed);

    if (_stack.empty()) {
        dispatch(SkelEvents::WINDOW_MODE_ON);
    } else if (_windowDisplayType == WindowDisplayType::HIDE_BENEATH) {
        hide(_stack.front());
    }
    _stack.insert(_stack.begin(), {window, name});
    show(_stack.front());
    if (!_context.tutorial) slideIn(window);
    dispatch(SkelEvents::WINDOW_ADDED);
    return window;
}

void WindowManager::slideIn(Window* window) {
    // The window still stands where its constructor put it, so this is read before the next line
    // moves it below the screen.
    const double restingY = window->y();
    window->setY(_context.viewportHeight());
    entryOf(window)->slidingIn = true;
    _context.engine()
        .tween(window, SLIDE_IN_SECONDS, Transitions::EASE_IN_OUT_BACK)
        .y(restingY)
        .onComplete(this, &WindowManager::onSlidIn, window);
}

void WindowManager::onSlidIn(Window* window) {
    if (Entry* entry = entryOf(window)) entry->slidingIn = false;
    window->onAnimationCompleted();
    window->dispatch(SkelEvents::WINDOW_IN_PLACE);
}

// One opened during the tutorial never slid, and one whose slide ended during it was refused the key then.
void WindowManager::onTutorialOver() {
    // Works on a copy, as an override of onAnimationCompleted may open or close windows. A window
    // that already has the back key is passed over.
    for (const Entry& entry : std::vector(_stack)) {
        if (!entry.slidingIn && !entry.slidingOut && !entry.window->backButton()) entry.window->onAnimationCompleted();
    }
}

void WindowManager::onWindowDisposed(Event& event) {
    close(as<Window>(event.currentTarget), Removal::CLOSED_ITSELF, false);
}

void WindowManager::removeWindow(bool immediate) {
    // With the top window sliding out and another at rest beneath, this picks the one beneath, so
    // two quick calls close two windows.
    const auto top = std::ranges::find(_stack, false, &Entry::slidingOut);
    if (top != _stack.end()) close(top->window, Removal::CLOSED_BY_STACK, immediate);
}

void WindowManager::removeWindowByType(WindowName name) {
    finishRemoval(getWindowByType(name), Removal::BY_TYPE);
}

void WindowManager::removeAll() {
    // A removeAll called from an event during this one finds the flag set and leaves it for the
    // outer call to clear.
    const bool outermost = !std::exchange(_clearing, true);
    while (!_stack.empty()) finishRemoval(_stack.front().window, Removal::CLOSED_BY_STACK);
    if (outermost) _clearing = false;
}

void WindowManager::close(Window* window, Removal removal, bool immediate) {
    // Comes before the slidingOut check, so an immediate removal can cut short a slide out that
    // has begun.
    if (immediate || _context.tutorial) return finishRemoval(window, removal);
    Entry* entry = entryOf(window);
    // The exchange marks the entry and tells whether it was marked before, so a second close
    // starts no second slide.
    if (!entry || std::exchange(entry->slidingOut, true)) return;
    window->onLeaving();
    _context.engine()
        .tween(window, SLIDE_OUT_SECONDS, Transitions::EASE_IN_BACK)
        .y(_context.viewportHeight())
        .onComplete(this, &WindowManager::finishRemoval, window, removal);
}

// Every event sent here may open or close other windows, so nothing of the stack is held across one.
void WindowManager::finishRemoval(Window* window, Removal removal) {
    if (!entryOf(window)) return;
    _context.engine().removeTweens(window);
    // A window that closed itself sends no HIDE_WINDOW, and one removed by type sends it only from
    // the top.
    if (removal == Removal::CLOSED_BY_STACK || (removal == Removal::BY_TYPE && window == getWindowAtTop())) {
        hide(*entryOf(window));
    }
    // hide has sent events, and a handler may have removed this window already; then nothing is
    // erased and the rest has been done.
    if (std::erase_if(_stack, [window](const Entry& entry) { return entry.window == window; }) == 0) return;

    _context.layers().removeFromLayer(window);
    // The listener goes before closeWindow is called, so that WINDOW_DISPOSED reaches the others
    // who listen but does not start another close here.
    window->removeEventListener(SkelEvents::WINDOW_DISPOSED, this, &WindowManager::onWindowDisposed);
    if (removal != Removal::CLOSED_ITSELF) window->closeWindow();
    window->destroy();
    window->onRemoved();

    if (_stack.empty()) {
        Blende::removeBlende(_context);
        dispatch(SkelEvents::WINDOW_MODE_OFF);
        return;
    }
    Window* top = getWindowAtTop();
    show(_stack.front());
    // show sends an event that may open a further window, which has raised its own dimmer; the
    // uncovered window raises one only if it is still on top.
    if (removal != Removal::BY_TYPE && top == getWindowAtTop()) top->reset();
}

void WindowManager::show(Entry entry) {
    // A hidden window stays on its layer, so it is added only the first time it is shown.
    if (!entry.window->parent()) _context.layers().addToLayer(entry.window, LayerId::WINDOW);
    entry.window->setVisible(true);
    dispatch<ShowWindowEvent>(entry.name);
}

void WindowManager::hide(Entry entry) {
    entry.window->setVisible(false);
    entry.window->onHide();
    dispatch<HideWindowEvent>(entry.name);
}

WindowManager::Entry* WindowManager::entryOf(const Window* window) {
    const auto found = std::ranges::find_if(_stack, [window](const Entry& entry) { return entry.window == window; });
    return found == _stack.end() ? nullptr : &*found;
}

Window* WindowManager::getWindowAtTop() const {
    return _stack.empty() ? nullptr : _stack.front().window.get();
}

WindowName WindowManager::getWindowAtTopType() const {
    return _stack.empty() ? WindowName() : _stack.front().name;
}

Window* WindowManager::getWindowByType(WindowName name) const {
    const auto found = std::ranges::find(_stack, name, &Entry::name);
    return found == _stack.end() ? nullptr : found->window.get();
}

bool WindowManager::areAnyOfWindowsUp(const std::vector<WindowName>& names) const {
    return std::ranges::any_of(_stack,
                               [&](const Entry& entry) { return !entry.slidingOut && contains(names, entry.name); });
}

bool WindowManager::slidingIn(const Window& window) const {
    const auto found = std::ranges::find(_stack, &window, [](const Entry& entry) { return entry.window.get(); });
    return found != _stack.end() && found->slidingIn;
}

void WindowManager::tick(double elapsedMillis) {
    for (const Entry& earlier : std::vector(_stack)) {
        // Looked up again, because the tick of an earlier window in this same frame may have
        // closed this one.
        const Entry* entry = entryOf(earlier.window);
        if (entry && !entry->slidingOut) earlier.window->tick(elapsedMillis);
    }
}

}  // namespace skv
