#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"
#include "platform/Input.h"

namespace platform {

class Overlay;

// What overlay views draw with, in stage pixels. Pictures are smoothed.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Draws a region of the bitmap; the transform places the region's top-left corner.
    virtual void drawRegion(const Bitmap& bitmap, const Rectangle& region, const Matrix& transform, double alpha) = 0;
    virtual void fill(const Rectangle& area, std::uint32_t rgb, double alpha) = 0;
    // Holds until it is changed, or the view has been drawn.
    virtual void setClip(std::optional<Rectangle> area) = 0;

    void draw(const Bitmap& bitmap, const Matrix& transform, double alpha = 1) {
        drawRegion(bitmap, {0, 0, double(bitmap.width()), double(bitmap.height())}, transform, alpha);
    }
};

// Something shown above the engine's picture. It leaves the overlay when it is destroyed.
class OverlayView {
public:
    OverlayView() = default;
    OverlayView(const OverlayView&) = delete;
    OverlayView& operator=(const OverlayView&) = delete;
    virtual ~OverlayView() { leaveOverlay(); }

    bool onOverlay() const { return _overlay; }
    void leaveOverlay();

    // Once per frame. Change state here and not in `draw`, which is skipped when nothing is shown.
    virtual void onFrame() {}
    virtual void draw(Canvas& canvas) = 0;

    // Input goes to the top view first. Answering true keeps it from the views below and from the game.
    // Whoever takes a press gets its moves and its release too.
    virtual bool onPointer(const PointerEvent&) { return false; }
    virtual bool onKey(const KeyEvent&) { return false; }
    // Typed or pasted UTF-8, which the keyboard sends only while some view wants it.
    virtual bool onText(std::string_view) { return false; }
    virtual bool wantsText() const { return false; }

private:
    friend class Overlay;

    Overlay* _overlay = nullptr;
};

// The views above the engine, bottom first. It does not own them.
class Overlay {
public:
    Overlay() = default;
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
    ~Overlay();

    // Puts the view on top, also when it is there already.
    void add(OverlayView& view);
    void remove(OverlayView& view);
    const std::vector<OverlayView*>& views() const { return _views; }

    // For the stage. The senders answer whether a view took the input.
    void advanceFrame();
    void draw(Canvas& canvas);
    bool sendPointer(const PointerEvent& event);
    bool sendKey(const KeyEvent& event);
    bool sendText(std::string_view text);
    bool wantsText() const;

private:
    enum class Press { NONE, OVERLAY, GAME };

    template <class Offer>
    bool offerFromTop(Offer offer);

    std::vector<OverlayView*> _views;
    Press _press = Press::NONE;
    OverlayView* _pressedView = nullptr;
};

}  // namespace platform
