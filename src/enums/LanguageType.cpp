/*
 * Matches a locale to a language code by upper-casing it and looking for it inside each code in
 * turn.
 */
#include "enums/LanguageType.h"

#include <string>

#include "platform/Text.h"

namespace skv {

std::string_view LanguageType::findClosest(std::string_view locale) {
    std::string wanted = platform::asciiUpper(locale);
    if (const auto dash = wanted.find('-'); dash != std::string::npos) wanted[dash] = '_';
    // ZH_CN is no part of ZH_ZH, so the search below would miss it.
    if (wanted.find("ZH") != std::string::npos) return ZH_ZH;
    for (const std::string_view code : ALL) {
        // A bare PT is part of two codes; PT_BR wins because it stands first in ALL.
        if (code.find(wanted) != std::string_view::npos) return code;
    }
    return EN_EN;
}

bool LanguageType::shouldUseSystemFont(std::string_view code) {
    return code == JA_JA || code == ZH_ZH || code == RU_RU || code == KO_KO;
}

}  // namespace skv
