#pragma once

#include "context/IContext.h"
#include "platform/Signal.h"
#include "ui/Layout.h"
#include "ui/StageText.h"

namespace skv {

// The one-line input of a window. It is drawn above everything, at a place in screen pixels that does not follow the
// window: make it with Window::addInput, which hides and destroys it with the window.
class InputTextField : public RefCounted {
public:
    InputTextField(IContext& context, Box area, int fontSize = 36, std::string_view fontFile = {});

    // With the focus it is shown and editable, without it hidden and read-only.
    void setFocus(bool focus);
    bool visible() const { return _stageText->visible(); }
    void setVisible(bool visible) { _stageText->setVisible(visible); }
    std::string text() const { return _stageText->text(); }
    void setText(std::string_view text) { _stageText->setText(text); }
    void selectAll() { _stageText->selectAll(); }
    void clear() { setText(""); }
    // For the limit, the alignment, capitals and the CHANGE event.
    StageText& stageText() const { return *_stageText; }
    void restrictOnlyLatinLetters();
    void destroy();

private:
    void onKeyboardShown();
    void onKeyboardGone();
    void cancelKeyboardTimer();

    IContext& _context;
    Ref<StageText> _stageText;
    platform::Connection _stageResize;
    std::uint64_t _timeoutId = 0;
};

}  // namespace skv
