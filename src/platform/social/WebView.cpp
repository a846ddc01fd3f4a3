/*
 * Runs a dialog of server-made pages: load posts the first request, onResponse shows the page that
 * comes back, and taps or keys fill in its controls until submit posts them to the same address.
 * The dialog ends when an answer has "finished" instead of a title; the view then leaves the
 * overlay and reports the result. _focus points into the controls of _page, so the two have to be
 * replaced together, as show does.
 */
#include "platform/social/WebView.h"

#include <algorithm>
#include <cmath>

#include "platform/Platform.h"
#include "platform/Text.h"
#include "platform/social/Answers.h"

namespace platform {
namespace {

using answers::Json;
using answers::member;
using answers::text;

constexpr std::uint32_t PAPER = 0xf2f4f8;
constexpr std::size_t MAX_PAGE_BYTES = 64 << 10;
// Counted in UTF-16 units, not in bytes.
constexpr std::size_t MAX_TYPED = 32;
// A press that travels less than this in all is a tap; from here on it only scrolls.
constexpr double DRAG_DISTANCE = 12;

WebPage pageOf(const Json& answer) {
    using Control = WebPage::Control;
    const std::map<std::string, Control::Kind> kinds = {{"text", Control::TEXT},
                                                        {"password", Control::PASSWORD},
                                                        {"checkbox", Control::CHECKBOX},
                                                        {"button", Control::BUTTON}};
    WebPage page{text(answer, "title"), split(text(answer, "text"), "\n"), text(answer, "warning"), {}};
    for (const Json& control : member(answer, "controls")) {
        const auto kind = kinds.find(text(control, "kind"));
        // A control of an unknown kind is left out, and the rest of the page still appears.
        if (kind == kinds.end()) continue;
        // Only a JSON true ticks the box; a missing member or the text "true" does not.
        page.controls.push_back({kind->second, text(control, "name"), text(control, "label"), text(control, "value"),
                                 member(control, "ticked") == true});
    }
    return page;
}

}  // namespace

WebView::WebView(Platform& platform, Rectangle viewPort)
    : _platform(platform), _viewPort(viewPort), _painter(*platform.glyphs) {
    platform.overlay->add(*this);
}

void WebView::load(std::string url, HttpFields fields, OnFinished onFinished) {
    _url = std::move(url);
    _fields = std::move(fields);
    _onFinished = std::move(onFinished);
    // This page has no controls, so nothing can be typed or sent before the first answer.
    show({.title = "Loading..."});
    post({});
}

// Clearing the handlers also lets go of whatever they captured.
void WebView::dispose() {
    leaveOverlay();
    _onFinished = nullptr;
    onLoadError = nullptr;
}

void WebView::post(const HttpFields& form) {
    HttpFields fields = _fields;
    fields.insert(fields.end(), form.begin(), form.end());
    HttpRequest request = HttpRequest::form(_url, fields);
    request.maxBytes = MAX_PAGE_BYTES;
    // Stays set until the answer comes, and makes submit ignore further presses, so that a form is
    // not sent twice.
    _loading = true;
    _platform.http->send(std::move(request), [watched = weak_from_this()](const HttpResponse& response) {
        // An answer may arrive after the view has left the overlay, and is then dropped.
        if (const auto view = watched.lock(); view && view->onOverlay()) view->onResponse(response);
    });
}

void WebView::onResponse(const HttpResponse& response) {
    _loading = false;
    const Json answer = answers::parse(response);
    // A title wins over "finished". A failed request gives null, which contains neither, and so
    // ends in the error branch below.
    if (answer.contains("title")) return show(pageOf(answer));
    if (!answer.contains("finished")) {
        // Called through a copy, since the handler may dispose of the view and thereby clear
        // onLoadError while it runs.
        if (const auto handler = onLoadError) handler();
        return;
    }

    const Json& finished = member(answer, "finished");
    Parameters result;
    for (const auto& entry : finished.items()) result[entry.key()] = text(finished, entry.key().c_str());
    // Copied because dispose clears the member. The view is off the overlay before the handler
    // runs.
    const OnFinished handler = _onFinished;
    dispose();
    if (handler) handler(finished.is_object() ? &result : nullptr);
}

void WebView::show(WebPage page) {
    _page = std::move(page);
    _pageHeight = _painter.layOut(_page, _viewPort.width);
    _scroll = 0;
    // Focus goes to the first text field still empty, so a form that comes back with its name
    // filled in continues at the password. If none is empty, nothing has focus.
    const auto empty = std::ranges::find_if(
        _page.controls, [](const Control& control) { return control.takesText() && control.value.empty(); });
    _focus = empty == _page.controls.end() ? nullptr : &*empty;
}

void WebView::draw(Canvas& canvas) {
    canvas.setClip(_viewPort);
    canvas.fill(_viewPort, PAPER, 1);
    _painter.draw(canvas, _page, _focus, origin(), _viewPort.width);
}

bool WebView::onPointer(const PointerEvent& event) {
    if (event.action == PointerAction::DOWN) {
        // A press that begins outside the view port leaves this empty, and its moves and release
        // are then not taken.
        _pressY = _viewPort.contains(event.x, event.y) ? std::optional(event.y) : std::nullopt;
        _travel = 0;
    }
    if (!_pressY) return false;

    // Measured from the previous event, not from the start of the press. Going from y = 300 to 280
    // gives -20, which scrolls the page 20 further down.
    const double movement = event.y - *std::exchange(_pressY, event.y);
    // Adds up distances without their sign, so dragging away and back does not count as a tap.
    _travel += std::abs(movement);
    _scroll = std::clamp(_scroll - movement, 0.0, std::max(0.0, _pageHeight - _viewPort.height));
    if (event.action == PointerAction::UP) {
        _pressY.reset();
        // Control areas are measured from the page's corner. With the view port at y = 50 and a
        // scroll of 100, the origin is at -50, and a tap at 200 lands at 250 on the page.
        if (_travel < DRAG_DISTANCE) click(Point{event.x, event.y} - origin());
    }
    return true;
}

void WebView::click(Point at) {
    for (Control& control : _page.controls) {
        if (!control.area.contains(at.x, at.y)) continue;
        if (control.takesText()) _focus = &control;
        if (control.kind == Control::CHECKBOX) control.ticked = !control.ticked;
        if (control.kind == Control::BUTTON) submit(control);
    }
}

// Sends every text field, even an empty one, but only ticked boxes and, of the buttons, only the
// one pressed.
void WebView::submit(const Control& button) {
    if (_loading) return;
    HttpFields form;
    for (const Control& control : _page.controls) {
        if (control.takesText() || control.ticked || &control == &button)
            form.emplace_back(control.name, control.value);
    }
    post(form);
}

// Needs a focused control, which onKey makes sure of. Checkboxes are passed over, and with no
// field or button further on nothing happens.
void WebView::enter() {
    for (Control* next = _focus + 1; next != _page.controls.data() + _page.controls.size(); ++next) {
        if (next->kind == Control::BUTTON) return submit(*next);
        if (!next->takesText()) continue;
        _focus = next;
        return;
    }
}

bool WebView::onKey(const KeyEvent& event) {
    if (!_focus || event.key == Key::BACK) return false;
    if (event.down && event.key == Key::ENTER) enter();
    if (event.down && event.key == Key::BACKSPACE && !_focus->value.empty()) {
        // Goes through UTF-16 because removing one byte of a letter such as é would leave broken
        // UTF-8.
        std::u16string typed = toUtf16(_focus->value);
        typed.pop_back();
        _focus->value = toUtf8(typed);
    }
    return true;
}

bool WebView::onText(std::string_view typed) {
    if (!_focus) return false;
    std::u16string value = toUtf16(_focus->value) + toUtf16(typed);
    // Drops control characters such as tabs and line breaks, which the one-line fields cannot
    // show.
    std::erase_if(value, [](char16_t code) { return code < u' '; });
    _focus->value = toUtf8(value.substr(0, MAX_TYPED));
    return true;
}

}  // namespace platform
