/*
 * Shows a web view under a bar with a close button and keeps touches from the game meanwhile.
 * open() puts up both, and close() takes down both. The bar and the web view can also go
 * separately, and either one's removal gives touch back to the game.
 */
#include "social/WebStage.h"

#include "assets/IImageManager.h"
#include "enums/DeviceType.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/social/WebView.h"
#include "ui/windows/WindowManager.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

using platform::Bitmap;

Bitmap packagedPicture(const platform::Files& files, std::string_view name) {
    const auto bytes = files.read(platform::Folder::APPLICATION, concat(IImageManager::IMAGES_FOLDER, name, ".png"));
    const auto picture = Bitmap::openPng(bytes.value_or(""));
    if (!picture) logError("Missing picture", name);
    // The single pixel stands in for a missing picture, so draw() never divides by a width of
    // zero.
    return picture.value_or(Bitmap(1, 1));
}

}  // namespace

platform::WebView& WebStage::open() {
    platform::Platform& platform = _context.platform();
    // The pictures are read on the first opening and kept for later ones.
    if (_bar.empty()) {
        _bar = packagedPicture(*platform.files, "web_view_bar");
        _closeButton = packagedPicture(*platform.files, "web_view_close");
    }
    if (_webView) _webView->dispose();

    double height = _context.stage().fullScreenHeight() - BAR_HEIGHT;
    // On an iPad the page gets half the room below the bar: 768 - 60 = 708 becomes 354.
    if (_context.deviceType() == DeviceType::IPAD) height /= 2;
    const Rectangle viewPort{0, BAR_HEIGHT, double(_context.stage().fullScreenWidth()), height};
    // The web view lies on top, so only the input that it leaves reaches the bar.
    platform.overlay->add(*this);
    _webView = std::make_shared<platform::WebView>(platform, viewPort);
    _webView->onLoadError = [this] { onLoadError(); };
    _context.engine().disableTouch();
    return *_webView;
}

void WebStage::closeWebView() {
    // Cleared even when no web view is open.
    _context.partnerLoginInProgress = false;
    if (!_webView) return;
    // The member is emptied before dispose(), so a nested call would find nothing left to close.
    std::exchange(_webView, nullptr)->dispose();
    _context.engine().enableTouch();
}

void WebStage::removeBar() {
    if (!onOverlay()) return;
    leaveOverlay();
    _context.engine().enableTouch();
}

void WebStage::close() {
    removeBar();
    closeWebView();
}

void WebStage::onLoadError() {
    if (!_context.tutorial) _context.windowManager().addWindowAtTop(SkelWindows::NO_CONNECTION_POPUP);
    close();
}

void WebStage::draw(platform::Canvas& canvas) {
    canvas.draw(_bar, Matrix::scaling(double(_context.stage().fullScreenWidth()) / _bar.width(), 1));
    canvas.draw(_closeButton, {});
}

bool WebStage::onPointer(const platform::PointerEvent& event) {
    if (event.action == platform::PointerAction::DOWN) close();
    return true;
}

bool WebStage::onKey(const platform::KeyEvent& event) {
    if (event.key == platform::Key::BACK && event.down) close();
    return true;
}

}  // namespace skv
