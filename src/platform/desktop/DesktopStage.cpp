/*
 * Turns SDL's mouse and keyboard events into the engine's pointer, key and text input, and draws
 * each frame through the screen. Mouse movement is only noted as it arrives; the latest position
 * goes to the engine once per frame, or just before a button changes, so that the engine sees
 * moves and presses in their true order. A GPU context is asked for through the loop, at the
 * engine's request or after one is lost.
 */
#include "platform/desktop/DesktopStage.h"

#include <SDL.h>
#include <unistd.h>

#include <fstream>
#include <utility>

#include "platform/Host.h"
#include "platform/Loop.h"
#include "platform/Overlay.h"

namespace platform {
namespace {

std::optional<Key> keyOf(const SDL_Keysym& symbol) {
    switch (symbol.sym) {
        case SDLK_ESCAPE: return Key::BACK;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::ENTER;
        case SDLK_BACKSPACE: return Key::BACKSPACE;
        case SDLK_DELETE: return Key::DELETE;
        case SDLK_LEFT: return Key::LEFT;
        case SDLK_RIGHT: return Key::RIGHT;
        case SDLK_HOME: return Key::HOME;
        case SDLK_END: return Key::END;
        // Without Ctrl this is plain typing, which arrives as a text event instead.
        case SDLK_a: return symbol.mod & KMOD_CTRL ? std::optional(Key::SELECT_ALL) : std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

DesktopStage::DesktopStage(const Device& device, Host& host, Overlay& overlay, Loop& loop, Screen::Use use)
    : Stage(device, host, overlay), _host(host), _loop(loop), _screen(stageWidth(), stageHeight(), use) {
    // Keeps mouse events coming while a button is held and the pointer is outside the window, so a
    // drag and its release are not lost.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void DesktopStage::requestGpu() {
    // Posted, so that the engine receives the context in a turn of the loop and not in the middle
    // of a frame or of its own call.
    _loop.post([this] {
        try {
            sendGpu(_screen.gpu());
        } catch (const std::exception& error) {
            _host.fail(error.what());
        }
    });
}

std::size_t DesktopStage::privateMemory() const {
    std::size_t total = 0;
    std::size_t resident = 0;
    std::size_t shared = 0;
    // The first three numbers are counts of pages. With 50000 resident, 20000 shared and pages of
    // 4096 bytes, the answer is 122880000 bytes. If nothing can be read, it is 0.
    std::ifstream("/proc/self/statm") >> total >> resident >> shared;
    return (resident - shared) * sysconf(_SC_PAGESIZE);
}

void DesktopStage::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: _motion = _screen.toStage({double(event.motion.x), double(event.motion.y)}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            onMouseButton(event.button.state == SDL_PRESSED,
                          _screen.toStage({double(event.button.x), double(event.button.y)}));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: onKey(event); break;
        case SDL_TEXTINPUT: sendText(event.text.text); break;
        default: break;
    }
}

bool DesktopStage::onStage(Point point) const {
    return Rectangle{0, 0, double(stageWidth()), double(stageHeight())}.contains(point.x, point.y);
}

// The bars beside the picture are not part of the game, but a drag may run on into them.
void DesktopStage::onMouseButton(bool down, Point at) {
    // A press must start on the picture, while a release counts anywhere. A repeated state is
    // ignored, which also makes releaseMouse harmless when nothing is held.
    if (down == _mouseDown || (down && !onStage(at))) return;
    // Must come before the button's state changes, since whether a move off the picture is sent
    // depends on the button being held during it.
    flushMotion();
    _mouseDown = down;
    _mouse = at;
    sendPointer({down ? PointerAction::DOWN : PointerAction::UP, at.x, at.y});
}

void DesktopStage::releaseMouse() {
    onMouseButton(false, _motion.value_or(_mouse));
}

void DesktopStage::flushMotion() {
    const std::optional<Point> to = std::exchange(_motion, std::nullopt);
    if (!to || *to == _mouse || !(_mouseDown || onStage(*to))) return;
    _mouse = *to;
    sendPointer({PointerAction::MOVE, to->x, to->y});
}

void DesktopStage::onKey(const SDL_Event& event) {
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Keysym& symbol = event.key.keysym;
    if (down && symbol.sym == SDLK_v && symbol.mod & KMOD_CTRL && overlay().wantsText()) {
        // SDL allocates the clipboard's text, and the caller has to free it.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted) sendText(pasted.get());
        return;
    }
    const std::optional<Key> key = keyOf(symbol);
    // A held Escape would close every window and then the game.
    if (key && !(key == Key::BACK && event.key.repeat)) sendKey({*key, down});
}

void DesktopStage::runFrame() {
    flushMotion();
    const bool hadContext = _screen.hasContext();
    _screen.beginFrame();
    sendFrame();
    _screen.drawOverlay(overlay());
    _screen.show();
    // Asks once, in the frame that lost the context. Later frames start without one and do not ask
    // again.
    if (hadContext && !_screen.hasContext()) requestGpu();

    // SDL sends text events only while text input is on, so it is switched whenever the overlay's
    // wish changes.
    if (const bool wanted = overlay().wantsText(); wanted != bool(SDL_IsTextInputActive())) {
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

}  // namespace platform
