#include "program/WindowControls.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace test {
namespace {

Display* display(void* handle) {
    return static_cast<Display*>(handle);
}

// The property's first value, or 0.
unsigned long firstOf(Display* display, Window window, const char* property, Atom type) {
    Atom found = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* values = nullptr;
    unsigned long first = 0;
    if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 1, False, type, &found, &format,
                           &count, &left, &values) == Success &&
        values && count > 0 && format == 32)
        first = *reinterpret_cast<unsigned long*>(values);
    if (values) XFree(values);
    return first;
}

// Both are titled with the game's name; the box is a dialog.
bool isWanted(Display* display, Window window, WindowControls::Which which) {
    XTextProperty title{};
    const bool named = XGetTextProperty(display, window, &title, XInternAtom(display, "_NET_WM_NAME", False)) &&
                       title.value && std::string(reinterpret_cast<char*>(title.value), title.nitems) == "Skelvane";
    if (title.value) XFree(title.value);
    const bool dialog = firstOf(display, window, "_NET_WM_WINDOW_TYPE", XA_ATOM) ==
                        XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    return named && dialog == (which == WindowControls::Which::MESSAGE_BOX);
}

// Each window is a child of the root, there being no window manager to frame it. 0 when it is not there.
Window find(Display* display, WindowControls::Which which) {
    // A window may go between the listing and the look at it, and what the library does by default with the error
    // that follows is to end the process.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        if (isWanted(display, children[i], which)) found = children[i];
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

WindowControls::WindowControls(const std::string& name, Which which) : _display(XOpenDisplay(name.c_str())) {
    if (!_display) throw std::runtime_error("cannot open display " + name);
    _window = find(display(_display), which);
    if (!_window) {
        XCloseDisplay(display(_display));
        throw std::runtime_error(which == Which::GAME ? "no game window" : "no message box");
    }
}

bool WindowControls::isShown(const std::string& name, Which which) {
    Display* x = XOpenDisplay(name.c_str());
    if (!x) throw std::runtime_error("cannot open display " + name);
    const bool shown = find(x, which) != 0;
    XCloseDisplay(x);
    return shown;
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
