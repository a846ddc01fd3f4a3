#pragma once

#include <memory>

#include "context/IContext.h"
#include "platform/Overlay.h"

namespace platform {
class WebView;
}

namespace skv {

// The game's frame around a web view: a bar across the top of the screen with a close button. While it is up the game
// takes no touches, and the back key or a click anywhere beside the web view closes both.
class WebStage final : public platform::OverlayView {
public:
    static constexpr double BAR_HEIGHT = 60;

    explicit WebStage(IContext& context) : _context(context) {}

    // A new, empty web view, in place of any that is open.
    platform::WebView& open();
    void closeWebView();
    void removeBar();
    void close();

    void draw(platform::Canvas& canvas) override;
    bool onPointer(const platform::PointerEvent& event) override;
    bool onKey(const platform::KeyEvent& event) override;

private:
    void onLoadError();

    IContext& _context;
    platform::Bitmap _bar;
    platform::Bitmap _closeButton;
    std::shared_ptr<platform::WebView> _webView;
};

}  // namespace skv
