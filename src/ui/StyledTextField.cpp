/*
 * Chooses a text's font format, glyph source and paper style. The constructor settles the format
 * before the base field is built, and getCharSprite later picks each glyph's source by that format
 * and the language. Work that depends on the text's size waits in whenLaidOut.
 */
#include "ui/StyledTextField.h"

#include <array>

#include "assets/IImageManager.h"
#include "enums/LanguageType.h"
#include "lang/Language.h"
#include "ui/SkelSprite.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

// The styles that have a dark twin for paper, named by this suffix.
constexpr std::string_view PAPER_TWIN = "_on_paper";
constexpr std::array<std::string_view, 8> WITH_PAPER_TWINS{
    FontStyle::LVL_WHITE, FontStyle::LVL_GREY,      FontStyle::WINDOW_TITLE_BIG, FontStyle::WINDOW_TITLE_SMALL,
    FontStyle::BUTTON,    FontStyle::BUTTON_LOCKED, FontStyle::CELEBRITY_FLOOR,  FontStyle::KEEPLING_TRAINING};

FontFormat formatFor(const IContext& context, std::string_view style, FontFormat asked) {
    // In Korean this one style takes the XML format, whatever the caller asked for.
    const bool koreanHeadline = style == FontStyle::INSTANT_KEPL && context.languageName() == LanguageType::KO_KO;
    return koreanHeadline ? FontFormat::XML_FORMAT : asked;
}

}  // namespace

StyledTextField::StyledTextField(IContext& context, int width, int height, std::string_view style,
                                 std::string_view text, FontFormat format)
    : TextField(context.engine().fonts(), formatFor(context, style, format)), _context(context) {
    reset(width, height, style, text);
}

void StyledTextField::whenLaidOut(std::function<void()> work) {
    // A font size above zero is the sign that the font is there.
    if (fontSize() > 0) return work();
    _onLaidOut = std::move(work);
    addEventListenerOnce(Event::LOADED, this, &StyledTextField::onLaidOut);
}

void StyledTextField::onLaidOut() {
    // The member is emptied before the work runs, so the work may itself call whenLaidOut.
    std::exchange(_onLaidOut, {})();
}

// Such a glyph is a game sprite, which gives its picture back when the field destroys it.
Ref<Sprite> StyledTextField::getCharSprite(int code) {
    if (format() != FontFormat::DIST_XML_FORMAT ||
        LanguageType::shouldUseSystemFont(_context.language().languageId())) {
        return TextField::getCharSprite(code);
    }
    // Each glyph is its own picture, named by style and character code: a capital A is number 65.
    return _context.imageManager().getSprite(concat("fonts/", fontStyle(), "/", code));
}

StyledTextField* onPaper(StyledTextField* text) {
    // Styles outside the list stay as they are.
    if (contains(WITH_PAPER_TWINS, text->fontStyle())) text->setFontStyle(concat(text->fontStyle(), PAPER_TWIN));
    return text;
}

}  // namespace skv
