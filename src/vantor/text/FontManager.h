#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vantor/text/FontFormat.h"
#include "vantor/text/FontLoader.h"
#include "vantor/text/TextStyles.h"

namespace vantor {

// Hands out one font per text style, and keeps it for the run. The engine owns it: `engine.fonts()`.
class FontManager : public RefCounted {
public:
    explicit FontManager(Context& context);

    // The languages whose glyphs are drawn at run time.
    void setCustomLanguages(std::vector<std::string> codes) { _customLanguages = std::move(codes); }
    const std::string& language() const { return _language; }
    // Follow it with `change`.
    void setLanguage(std::string_view code) { _language = code; }
    // Takes the content of the text-style file, and carries out a change that was waiting for it.
    void setTextStyles(std::string_view json);

    // The font may still be loading. The first request for a style settles its format.
    Ref<FontLoader> getFont(std::string_view style, FontFormat format);
    // Has every text field fetch its font anew and lay out again. It waits for the text styles.
    void change();

    // How much closer than their boxes the current language's glyphs are set.
    int glyphOverlap() const;

private:
    // The style, and the language if the font is drawn for one.
    using Key = std::pair<std::string, std::string>;

    Ref<FontLoader> makeFileFont(FontFormat format) const;
    Ref<FontLoader> makeCustomFont(std::string_view style) const;

    Ref<Context> _context;
    std::vector<std::string> _customLanguages;
    std::string _language;
    std::map<Key, Ref<FontLoader>> _fonts;
    std::optional<TextStyles> _textStyles;
    bool _changeOnHold = false;
};

}  // namespace vantor
