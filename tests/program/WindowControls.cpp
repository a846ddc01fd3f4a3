#include "program/WindowControls.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <stdexcept>

namespace test {
namespace {

Display* display(void* handle) {
    return static_cast<Display*>(handle);
}

// The game's window is a child of the root, there being no window manager to frame it.
Window findGame(Display* display) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name && std::string(name) == "Skelvane") found = children[i];
        if (name) XFree(name);
    }
    if (children) XFree(children);
    if (!found) throw std::runtime_error("no game window");
    return found;
}

}  // namespace

WindowControls::WindowControls(const std::string& name) : _display(XOpenDisplay(name.c_str())) {
    if (!_display) throw std::runtime_error("cannot open display " + name);
    _window = findGame(display(_display));
}

WindowControls::~WindowControls() {
    XCloseDisplay(display(_display));
}

void WindowControls::askToClose() {
    Display* x = display(_display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = _window;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x, _window, False, NoEventMask, &event);
    XFlush(x);
}

// The window's state says whether it is minimised; the game hears of each change.
void WindowControls::setHidden(bool hidden) {
    Display* x = display(_display);
    const Atom state = XInternAtom(x, "_NET_WM_STATE", False);
    const Atom hiddenState = XInternAtom(x, "_NET_WM_STATE_HIDDEN", False);
    XChangeProperty(x, _window, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&hiddenState), hidden ? 1 : 0);
    XFlush(x);
}

}  // namespace test
