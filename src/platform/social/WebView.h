#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Http.h"
#include "platform/Overlay.h"
#include "platform/social/WebPage.h"

namespace platform {

struct Platform;

// Stands in for a phone's embedded browser: it shows the pages of one dialog and sends their forms back, until the
// site ends the dialog. Hold it in a shared_ptr; once that is dropped or it is disposed, it calls nobody.
class WebView final : public OverlayView, public std::enable_shared_from_this<WebView> {
public:
    using Parameters = std::map<std::string, std::string>;
    // Null when the user has cancelled.
    using OnFinished = std::function<void(const Parameters*)>;

    WebView(Platform& platform, Rectangle viewPort);

    // The fields are posted now, and again with every form.
    void load(std::string url, HttpFields fields, OnFinished onFinished);
    void dispose();

    const WebPage& page() const { return _page; }
    // Where the page's top-left corner lies on the stage.
    Point origin() const { return {_viewPort.x, _viewPort.y - _scroll}; }

    void draw(Canvas& canvas) override;
    bool onPointer(const PointerEvent& event) override;
    bool onKey(const KeyEvent& event) override;
    bool onText(std::string_view typed) override;
    bool wantsText() const override { return _focus != nullptr; }

    // A page could not be had, or made no sense.
    std::function<void()> onLoadError;

private:
    using Control = WebPage::Control;

    void post(const HttpFields& form);
    void onResponse(const HttpResponse& response);
    void show(WebPage page);
    void click(Point at);
    void submit(const Control& button);
    // Moves on to the next input; after the last, the first button is pressed.
    void enter();

    Platform& _platform;
    Rectangle _viewPort;
    WebPagePainter _painter;
    std::string _url;
    HttpFields _fields;
    OnFinished _onFinished;
    bool _loading = false;

    WebPage _page;
    Control* _focus = nullptr;
    double _pageHeight = 0;
    double _scroll = 0;
    // Of the press that is held: its last y, and how far it has travelled.
    std::optional<double> _pressY;
    double _travel = 0;
};

}  // namespace platform
