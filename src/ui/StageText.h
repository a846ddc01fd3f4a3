#pragma once

#include <map>

#include "enums/Prelude.h"
#include "platform/Glyphs.h"
#include "platform/Overlay.h"
#include "vantor/Geometry.h"
#include "vantor/events/EventDispatcher.h"
#include "vantor/text/Align.h"

namespace platform {
struct Platform;
}

namespace skv {

// One line of editable text, drawn over the game. A click gives it the keyboard and places the caret, and a drag
// selects; Enter, the back key or a click elsewhere takes the keyboard away. Positions in the text count 16-bit units.
class StageText : public EventDispatcher, public platform::OverlayView {
public:
    // The player has changed the text.
    static constexpr EventType CHANGE = "change";
    static constexpr EventType SOFT_KEYBOARD_ACTIVATE = "softKeyboardActivate";
    static constexpr EventType SOFT_KEYBOARD_DEACTIVATE = "softKeyboardDeactivate";

    enum class AutoCapitalize { NONE, WORD, ALL };

    // The font file, if one is given, is tried before the usual ones.
    StageText(platform::Platform& platform, int fontSize, std::string_view fontFile = {});

    std::string text() const { return platform::toUtf8(_text); }
    // Puts the caret at the end.
    void setText(std::string_view text);
    int caret() const { return _caret; }
    void selectRange(int anchor, int caret);
    void selectAll() { selectRange(0, count(_text)); }

    bool visible() const { return onOverlay(); }
    void setVisible(bool visible);
    bool focused() const { return _focused; }
    void assignFocus();
    void loseFocus();
    void destroy() override;

    void draw(platform::Canvas& canvas) override;
    bool onPointer(const platform::PointerEvent& event) override;
    bool onKey(const platform::KeyEvent& event) override;
    bool onText(std::string_view typed) override;
    bool wantsText() const override { return _focused && editable; }

    // In stage pixels.
    Rectangle viewPort;
    bool editable = true;
    int maxChars = 20;
    HAlign textAlign = HAlign::LEFT;
    AutoCapitalize autoCapitalize = AutoCapitalize::NONE;
    // When set, typed and pasted characters that it refuses are dropped before they count towards the limit.
    bool (*accepts)(char16_t) = nullptr;

private:
    int selectionStart() const { return std::min(_anchor, _caret); }
    int selectionEnd() const { return std::max(_anchor, _caret); }
    void replaceSelection(std::u16string_view replacement);
    void erase(int direction);
    void moveCaret(int position) { selectRange(position, position); }

    const platform::Bitmap& glyph(char16_t code);
    // The stage x of each gap between characters, with the text shifted to keep the caret in view.
    std::vector<double> gapPositions();
    int gapNearest(double x);

    platform::Platform& _platform;
    platform::TextStyle _style;
    std::map<char16_t, platform::Bitmap> _glyphs;
    std::u16string _text;
    int _anchor = 0;
    int _caret = 0;
    bool _focused = false;
    bool _selecting = false;
    std::int64_t _caretMovedAt = 0;
};

}  // namespace skv
