/*
 * Lets the publisher's library paint its screens by recording what it asks for. onDraw empties the
 * list of fills and calls Render, the library's DrawImage calls refill the list, and draw later
 * paints it without involving the library. The library's interface is created on the first onDraw
 * and let go in onStop, and a change of its state between two frames becomes an opened or closed
 * event. Drawing and pointer input share the scale from viewportToStage, one multiplying by it and
 * the other dividing.
 */
#include "xpromo/XpromodemoViews.h"

#include <algorithm>
#include <cmath>

#include "platform/Stage.h"

namespace skv {
namespace {

using platform::Bitmap;
using platform::ScriptValue;
using zentrae::XPromo;

constexpr int SMALL_STAGE_BELOW = 480;
constexpr int LARGE_STAGE_ABOVE = 1200;
// The library's key codes are the keyboard's plus this.
constexpr int KEY_CODE_BASE = 0x40000000;

int keyCode(platform::Key key) {
    using platform::Key;
    switch (key) {
        case Key::BACK: return 27;
        case Key::ENTER: return 13;
        case Key::BACKSPACE: return 8;
        case Key::DELETE: return 46;
        case Key::LEFT: return 37;
        case Key::RIGHT: return 39;
        case Key::HOME: return 36;
        case Key::END: return 35;
        case Key::SELECT_ALL: return 'A';
    }
    // A key without a case is still passed on, as the bare KEY_CODE_BASE.
    return 0;
}

Bitmap toBitmap(const platform::ScriptObject& source) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(source.bytes.data());
    Bitmap bitmap(source.width, source.height);
    for (platform::Pixel& pixel : bitmap.editPixels()) {
        // Four bytes make a pixel, alpha first: FF 10 20 30 becomes colour 0x102030 with alpha
        // 255. The source must hold width * height * 4 bytes.
        pixel = platform::Pixel::fromRgb(bytes[1] << 16 | bytes[2] << 8 | bytes[3], bytes[0]);
        bytes += 4;
    }
    return bitmap;
}

}  // namespace

void XpromodemoAbstractView::onStart() {
    logInfo("adding listeners");
}

void XpromodemoAbstractView::onStop() {
    logInfo("removing listeners");
    // The member is emptied before Destroy runs, so a call that comes back in meanwhile finds no
    // interface, while the local pointer keeps the object alive until Destroy returns.
    if (const auto ui = std::exchange(_ui, nullptr)) ui->Destroy();
    _lastState = XPromo::STATE_Minimized;
    _drawing.clear();
}

void XpromodemoAbstractView::onDraw() {
    if (!_ui) _ui = uiCreate();
    // This copy keeps the interface alive through the frame even if Render or a listener leads to
    // onStop, which empties _ui.
    const auto ui = _ui;
    // A failure isn't remembered: the next onDraw tries to create the interface again and, if that
    // fails too, sends the event again.
    if (!ui) return dispatch(XPROMO_UIFailed);

    _drawing.clear();
    ui->Render();
    // Only a change counts. The frames minimized, maximized, maximized, minimized send opened at
    // the second and closed at the fourth, and a first frame that is already minimized sends
    // nothing.
    const int previous = std::exchange(_lastState, ui->GetState());
    if (_lastState == previous) return;
    if (_lastState == XPromo::STATE_Maximized) {
        dispatch(XPROMO_UIOpened);
    } else if (_lastState == XPromo::STATE_Minimized) {
        dispatch(XPROMO_UIClosed);
    }
}

void XpromodemoAbstractView::draw(platform::Canvas& canvas) const {
    for (const auto& [area, image, transform, colour] : _drawing) {
        canvas.setClip(area);
        // The top byte of a flat colour is its opacity: 0x80FF0000 fills with FF0000 at 128 / 255,
        // about one half. An image is drawn without the colour.
        image.empty() ? canvas.fill(area, colour & 0xFFFFFF, (colour >> 24) / 255.0) : canvas.draw(image, transform);
    }
}

bool XpromodemoAbstractView::onPointer(const platform::PointerEvent& event) {
    const auto ui = _ui;
    if (!ui) return false;
    // Dividing undoes the scale used for drawing. With a stage 960 high and a viewport of 640, the
    // scale is 1.5 and a touch at y 300 reaches the library as 200.
    const platform::Matrix scale = viewportToStage();
    const int x = cut(event.x / scale.a);
    const int y = cut(event.y / scale.d);
    if (event.action == platform::PointerAction::DOWN) return ui->OnPointerPressed(x, y);
    return event.action == platform::PointerAction::UP ? ui->OnPointerReleased(x, y) : ui->OnPointerMoved(x, y);
}

bool XpromodemoAbstractView::onKey(const platform::KeyEvent& event) {
    const auto ui = _ui;
    const int code = keyCode(event.key);
    logInfo(event.down ? "key down " : "key up ", code, " and mUI", ui != nullptr);
    return ui && (event.down ? ui->OnKeyPressed(KEY_CODE_BASE + code) : ui->OnKeyReleased(KEY_CODE_BASE + code));
}

int XpromodemoAbstractView::GetViewportWidth() {
    return _stage.stageWidth();
}

int XpromodemoAbstractView::GetViewportHeight() {
    return _stage.stageHeight();
}

double XpromodemoAbstractView::GetScaleFactor() {
    // Heights up to 479 give 1, 480 to 1200 give 2, and 1201 upwards give 4.
    if (_stage.stageHeight() > LARGE_STAGE_ABOVE) return 4;
    return _stage.stageHeight() < SMALL_STAGE_BELOW ? 1 : 2;
}

ScriptValue XpromodemoAbstractView::CreateImage(const ScriptValue& bitmap) {
    const platform::ScriptObject* source = bitmap.object();
    if (!source || source->kind != platform::ScriptObject::Kind::BITMAP) return {};
    // The pixels are converted here, once, so later changes to the source's bytes don't show
    // unless the image is created again, which replaces the entry.
    _images[source] = {bitmap, toBitmap(*source)};
    return bitmap;
}

void XpromodemoAbstractView::DestroyImage(const ScriptValue& image) {
    _images.erase(image.object());
}

void XpromodemoAbstractView::DrawImage(const ScriptValue& image, const zentrae::DrawMatrix& matrix,
                                       const zentrae::SourceRect& source, unsigned colour) {
    const auto known = _images.find(image.object());
    // No image at all stands for a flat fill and goes on. An image that was never created, or has
    // been destroyed, is dropped.
    if (!image.isNone() && known == _images.end()) return;
    const platform::Matrix toStage = viewportToStage();
    const double width = source.width * matrix.a;
    const double height = source.height * matrix.d;
    // A negative scale mirrors the picture to the other side of tx, so the area has to start
    // there: with tx 100, width 50 and a of -1 it runs from 50 to 100.
    const platform::Rectangle area{(matrix.tx + std::min(width, 0.0)) * toStage.a,
                                   (matrix.ty + std::min(height, 0.0)) * toStage.d, std::abs(width) * toStage.a,
                                   std::abs(height) * toStage.d};
    // Moves the whole image so that the corner of the source part lands on tx, ty; the clip to the
    // area hides the rest. With source.x 32, a 2 and tx 100, the shift is 36, and column 32 lands
    // at 36 + 64 = 100.
    const platform::Matrix placed{
        matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx - source.x * matrix.a, matrix.ty - source.y * matrix.d};
    _drawing.push_back({area, image.isNone() ? Bitmap() : known->second.pixels, placed.then(toStage), colour});
}

platform::Matrix XpromodemoAbstractView::viewportToStage() {
    // The getters are virtual, so a subclass's viewport sets the scale; for the base class it is
    // 1. The factor 1.0 keeps the division from being done in integers.
    return platform::Matrix::scaling(1.0 * _stage.stageWidth() / GetViewportWidth(),
                                     1.0 * _stage.stageHeight() / GetViewportHeight());
}

XpromodemoLandingPageView::XpromodemoLandingPageView(XPromo& library, const platform::Stage& stage)
    : XpromodemoAbstractView(library, stage) {
    addEventListener(XPROMO_UIClosed, this, &XpromodemoLandingPageView::onClosed);
    // A page that could not be created is dismissed by the same handler as one that was closed.
    addEventListener(XPROMO_UIFailed, this, &XpromodemoLandingPageView::onClosed);
}

void XpromodemoLandingPageView::onStart() {
    logInfo(" onStart landing page");
    XpromodemoAbstractView::onStart();
}

void XpromodemoLandingPageView::onClosed(Event& status) {
    logInfo("XpromodemoLandingPageView get status ", status.type, " go to onClosed");
    logInfo(" on Close landing page");
    dispatch(DISMISSED);
}

int XpromodemoUpsellScreenView::GetViewportWidth() {
    // Keeps the proportions of the stage, so the picture is scaled alike both ways: 1440 by 960
    // gives 1440 * 640 / 960 = 960.
    return cut(1.0 * _stage.stageWidth() * GetViewportHeight() / _stage.stageHeight());
}

int XpromodemoUpsellScreenView::GetViewportHeight() {
    // Halves at the same stage height at which GetScaleFactor drops from 2 to 1.
    return _stage.stageHeight() < SMALL_STAGE_BELOW ? 320 : 640;
}

}  // namespace skv
