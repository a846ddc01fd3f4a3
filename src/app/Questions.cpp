#include "app/Questions.h"

#include <utility>

#include "app/TunnelVisit.h"
#include "presentation/Cutscene.h"
#include "shelter/Level.h"
#include "ui/windows/WindowManager.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

// How soon a question that has to wait looks again.
constexpr double RETRY_SECONDS = 0.5;

}  // namespace

// The engine takes no touch for the turn before a workaholic's welcome closes its bars; a training brings its bars
// once the expert has reached the floor, and the tunnel's way brings them on the way back too. Until the scene is
// built the first lesson may still take it over.
bool Questions::playerFree() const {
    if (_context.tutorial || !_game.cutscene || !_game.level) return false;
    return !_game.cutscene->isOn() && _context.engine().touchEnabled() && !_game.tunnelVisit->underWay() &&
           !_game.level->training();
}

void Questions::whenFree(std::function<void()> call) {
    if (_waiting.empty() && playerFree()) return call();
    wait(std::move(call));
}

void Questions::wait(std::function<void()> call) {
    _waiting.push_back(std::move(call));
    if (_waiting.size() == 1) _context.engine().delay(RETRY_SECONDS, this, &Questions::lookAgain);
}

// In the order asked, and each as long as the one before left him free.
void Questions::lookAgain() {
    while (!_waiting.empty() && playerFree()) {
        const std::function<void()> call = std::move(_waiting.front());
        _waiting.erase(_waiting.begin());
        call();
    }
    if (!_waiting.empty()) _context.engine().delay(RETRY_SECONDS, this, &Questions::lookAgain);
}

void Questions::ask(WindowName name, std::function<void()> open) {
    whenFree([this, name, open = std::move(open)] { put(name, open); });
}

void Questions::put(WindowName name, const std::function<void()>& open) {
    open();
    Window* window = _context.windowManager().getWindowByType(name);
    if (!window) return;
    _up.push_back({window, name, open});
    window->addEventListener(SkelEvents::WINDOW_DISPOSED, this, &Questions::onWindowGone);
}

// An answer closes the window itself, and so does the player who puts it away; clearing the windows answers nothing.
// The clearing is still under way, so the question never comes back before the next look.
void Questions::onWindowGone(Event& event) {
    event.currentTarget->removeEventListener(SkelEvents::WINDOW_DISPOSED, this, &Questions::onWindowGone);
    const auto gone = std::ranges::find_if(_up, [&](const Asked& asked) {
        return static_cast<const EventDispatcher*>(asked.window.get()) == event.currentTarget.get();
    });
    if (gone == _up.end()) return;
    Asked asked = std::move(*gone);
    _up.erase(gone);
    if (_context.windowManager().clearing()) wait([this, asked] { put(asked.name, asked.open); });
}

}  // namespace skv
