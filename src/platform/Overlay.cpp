/*
 * Keeps a stack of views and hands them frames, drawing and input. Drawing goes from the bottom
 * up, so that upper views cover lower ones, while frames and input go from the top down. View and
 * overlay point at each other without owning, so whichever dies first clears the other's pointer.
 * A press is remembered until its release, which keeps the whole gesture with whoever took it.
 */
#include "platform/Overlay.h"

#include <algorithm>

namespace platform {

void OverlayView::leaveOverlay() {
    if (_overlay) _overlay->remove(*this);
}

Overlay::~Overlay() {
    for (OverlayView* view : _views) view->_overlay = nullptr;
}

void Overlay::add(OverlayView& view) {
    // Leaving first avoids a second entry and moves a view that is already here to the top.
    view.leaveOverlay();
    view._overlay = this;
    _views.push_back(&view);
}

void Overlay::remove(OverlayView& view) {
    if (std::erase(_views, &view) > 0) view._overlay = nullptr;
    // Later moves must not reach a view that may be gone. `_press` stays as it is, so the rest of
    // the gesture is still kept from the game.
    if (_pressedView == &view) _pressedView = nullptr;
}

// Walks a copy, since a view may add or remove views as it answers.
template <class Offer>
bool Overlay::offerFromTop(Offer offer) {
    const std::vector<OverlayView*> views = _views;
    // The count compares pointers only, so a view that an earlier one removed or destroyed is
    // skipped without being touched.
    return std::any_of(views.rbegin(), views.rend(),
                       [&](OverlayView* view) { return std::ranges::count(_views, view) > 0 && offer(*view); });
}

void Overlay::advanceFrame() {
    offerFromTop([](OverlayView& view) {
        view.onFrame();
        return false;
    });
}

void Overlay::draw(Canvas& canvas) {
    for (OverlayView* view : _views) {
        view->draw(canvas);
        canvas.setClip(std::nullopt);
    }
}

bool Overlay::sendPointer(const PointerEvent& event) {
    if (event.action == PointerAction::DOWN) {
        const bool taken = offerFromTop([&](OverlayView& view) {
            // Set before the view answers, so that remove can clear it if the view leaves during
            // the call.
            _pressedView = &view;
            return view.onPointer(event);
        });
        if (!taken) _pressedView = nullptr;
        _press = taken ? Press::OVERLAY : Press::GAME;
        return taken;
    }
    if (_press == Press::NONE) return offerFromTop([&](OverlayView& view) { return view.onPointer(event); });

    // Read before the release resets it, so the release itself still goes where the press went.
    const bool taken = _press == Press::OVERLAY;
    if (event.action == PointerAction::UP) _press = Press::NONE;
    if (_pressedView) _pressedView->onPointer(event);
    return taken;
}

bool Overlay::sendKey(const KeyEvent& event) {
    return offerFromTop([&](OverlayView& view) { return view.onKey(event); });
}

bool Overlay::sendText(std::string_view text) {
    return offerFromTop([&](OverlayView& view) { return view.onText(text); });
}

bool Overlay::wantsText() const {
    return std::ranges::any_of(_views, &OverlayView::wantsText);
}

}  // namespace platform
