/*
 * Edits and draws one line of UTF-16 text on the platform's overlay. A press inside the view port
 * brings focus, and keys and typed text are taken only while the field is focused and editable.
 * Input that edits goes through replaceSelection, which sends CHANGE; setText changes the text
 * without that event. Caret moves go through selectRange, which keeps both ends of the selection
 * inside the text. Drawing and hit testing share gapPositions, so a click lands on the gap that
 * the player sees.
 */
#include "ui/StageText.h"

#include "platform/Loop.h"
#include "platform/Platform.h"

namespace skv {
namespace {

using platform::Key;
using platform::PointerAction;

constexpr std::uint32_t INK = 0x2b1a12;
constexpr std::uint32_t SELECTION = 0x4fd2f0;
constexpr double CARET_WIDTH = 2;
constexpr int BLINK_MILLIS = 530;

// Control characters have no place on one line, and the fonts have nothing beyond the first 16-bit plane.
bool printable(char16_t code) {
    // Both halves of a surrogate pair are refused, so a character beyond the first plane vanishes
    // whole instead of leaving half a code behind.
    return code >= u' ' && code != 0x7f && (code < 0xd800 || code > 0xdfff);
}

// Only a to z change; accented and non-Latin letters stay as typed.
char16_t upperCase(char16_t code) {
    return code >= u'a' && code <= u'z' ? static_cast<char16_t>(code - u'a' + u'A') : code;
}

}  // namespace

StageText::StageText(platform::Platform& platform, int fontSize, std::string_view fontFile) : _platform(platform) {
    _style.faces = platform::TextStyle::everyFace();
    if (!fontFile.empty()) _style.faces.emplace(_style.faces.begin(), fontFile);
    _style.size = fontSize;
    _style.color = INK;
    setVisible(true);
}

void StageText::setText(std::string_view text) {
    _text = platform::toUtf16(text);
    moveCaret(count(_text));
}

// Callers may pass a position outside the text: the left key at the start asks for -1 and gets 0.
// Each call restarts the blink, so the caret is visible right after it moves.
void StageText::selectRange(int anchor, int caret) {
    _anchor = std::clamp(anchor, 0, count(_text));
    _caret = std::clamp(caret, 0, count(_text));
    _caretMovedAt = _platform.loop->now();
}

void StageText::setVisible(bool visible) {
    if (visible && !destroyed()) return _platform.overlay->add(*this);
    loseFocus();
    leaveOverlay();
}

// The exchange lets a repeated call pass without a second event, and a field that is off the
// overlay cannot take the focus.
void StageText::assignFocus() {
    if (visible() && !std::exchange(_focused, true)) dispatch(SOFT_KEYBOARD_ACTIVATE);
}

void StageText::loseFocus() {
    if (std::exchange(_focused, false)) dispatch(SOFT_KEYBOARD_DEACTIVATE);
}

void StageText::destroy() {
    EventDispatcher::destroy();
    setVisible(false);
}

bool StageText::onPointer(const platform::PointerEvent& event) {
    if (event.action == PointerAction::DOWN) {
        _selecting = editable && viewPort.contains(event.x, event.y);
        if (!_selecting) {
            loseFocus();
            return false;
        }
        assignFocus();
        moveCaret(gapNearest(event.x));
        return true;
    }
    if (!_selecting) return false;
    // The anchor stays where the press put it, and only the caret follows the drag. The release
    // still extends the selection once before the drag ends.
    selectRange(_anchor, gapNearest(event.x));
    _selecting = event.action != PointerAction::UP;
    return true;
}

bool StageText::onKey(const platform::KeyEvent& event) {
    if (!wantsText()) return false;
    // A key's release is claimed as well, though only its press acts.
    if (!event.down) return true;
    const bool hasSelection = _anchor != _caret;
    switch (event.key) {
        case Key::BACK:
        case Key::ENTER: loseFocus(); break;
        case Key::BACKSPACE: erase(-1); break;
        case Key::DELETE: erase(1); break;
        // With a selection, an arrow collapses it to the edge on that side instead of stepping.
        case Key::LEFT: moveCaret(hasSelection ? selectionStart() : _caret - 1); break;
        case Key::RIGHT: moveCaret(hasSelection ? selectionEnd() : _caret + 1); break;
        case Key::HOME: moveCaret(0); break;
        case Key::END: moveCaret(count(_text)); break;
        case Key::SELECT_ALL: selectAll(); break;
    }
    return true;
}

bool StageText::onText(std::string_view typed) {
    if (!wantsText()) return false;
    // The selection will be replaced, so its length counts as room: with a limit of 20, 18
    // characters and 5 of them selected, 7 more fit.
    const int room = maxChars - count(_text) + selectionEnd() - selectionStart();
    // The start of the text counts as following a space, so under WORD "ab cd" typed into an empty
    // field becomes "Ab Cd".
    char16_t previous = selectionStart() > 0 ? _text[selectionStart() - 1] : u' ';
    std::u16string taken;
    for (const char16_t code : platform::toUtf16(typed)) {
        if (count(taken) >= room) break;
        if (!printable(code) || (accepts && !accepts(code))) continue;
        const bool capital =
            autoCapitalize == AutoCapitalize::ALL || (autoCapitalize == AutoCapitalize::WORD && previous == u' ');
        previous = capital ? upperCase(code) : code;
        taken += previous;
    }
    // When every character was refused, the selection survives and no CHANGE is sent.
    if (!taken.empty()) replaceSelection(taken);
    return true;
}

void StageText::erase(int direction) {
    // Without a selection, the neighbour on that side is selected first. At the end of the text
    // the clamp leaves nothing selected, so nothing is erased.
    if (_anchor == _caret) selectRange(_caret, _caret + direction);
    if (_anchor != _caret) replaceSelection({});
}

void StageText::replaceSelection(std::u16string_view replacement) {
    const int start = selectionStart();
    _text.replace(start, selectionEnd() - start, replacement);
    moveCaret(start + count(replacement));
    dispatch(CHANGE);
}

// Draws a character at its first use and keeps it. The style is set once, in the constructor, so a
// kept glyph stays right.
const platform::Bitmap& StageText::glyph(char16_t code) {
    const auto [entry, isNew] = _glyphs.try_emplace(code);
    if (isNew) entry->second = _platform.glyphs->draw(_style, code);
    return entry->second;
}

std::vector<double> StageText::gapPositions() {
    std::vector<double> gaps{0};
    for (const char16_t code : _text) gaps.push_back(gaps.back() + glyph(code).width());

    const double room = viewPort.width - CARET_WIDTH;
    const double slack = room - gaps.back();
    // Text that is too wide moves left just far enough for the caret: with room for 100 and the
    // caret at 130, by 30. Text that fits is moved only by its alignment: 60 wide and centred, by
    // 20.
    double shift = std::min(0.0, room - gaps[_caret]);
    if (slack > 0 && textAlign != HAlign::LEFT) shift = textAlign == HAlign::CENTER ? slack / 2 : slack;
    for (double& gap : gaps) gap = std::round(viewPort.x + shift + gap);
    return gaps;
}

int StageText::gapNearest(double x) {
    const std::vector<double> gaps = gapPositions();
    return static_cast<int>(std::ranges::min_element(gaps, {}, [x](double gap) { return std::abs(gap - x); }) -
                            gaps.begin());
}

void StageText::draw(platform::Canvas& canvas) {
    const std::vector<double> gaps = gapPositions();
    const double height = glyph(u'M').height();
    const double top = std::round(viewPort.centre().y - height / 2);
    canvas.setClip(viewPort);
    if (_focused && _anchor != _caret) {
        canvas.fill({gaps[selectionStart()], top, gaps[selectionEnd()] - gaps[selectionStart()], height}, SELECTION,
                    0.6);
    }
    for (int i = 0; i < count(_text); ++i) canvas.draw(glyph(_text[i]), Matrix{.tx = gaps[i], .ty = top});
    // Whole periods since the last move decide: at 600 ms one has passed, an odd number, so the
    // caret is hidden until 1060 ms.
    const bool blinkOn = (_platform.loop->now() - _caretMovedAt) / BLINK_MILLIS % 2 == 0;
    if (wantsText() && blinkOn) canvas.fill({gaps[_caret], top, CARET_WIDTH, height}, INK, 1);
}

}  // namespace skv
