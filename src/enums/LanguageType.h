#pragma once

#include <array>
#include <string_view>

namespace skv {

// Language codes, each of which names a language file.
struct LanguageType {
    static constexpr std::string_view PL_PL = "PL_PL";
    static constexpr std::string_view EN_EN = "EN_EN";
    static constexpr std::string_view FR_FR = "FR_FR";
    static constexpr std::string_view IT_IT = "IT_IT";
    static constexpr std::string_view DE_DE = "DE_DE";
    static constexpr std::string_view ES_ES = "ES_ES";
    static constexpr std::string_view RU_RU = "RU_RU";
    static constexpr std::string_view KO_KO = "KO_KO";
    static constexpr std::string_view JA_JA = "JA_JA";
    static constexpr std::string_view PT_BR = "PT_BR";
    static constexpr std::string_view PT_PT = "PT_PT";
    static constexpr std::string_view ZH_ZH = "ZH_ZH";

    // As a setting: follow the system language.
    static constexpr std::string_view AUTO = "auto";

    static constexpr std::array ALL = {PL_PL, EN_EN, FR_FR, IT_IT, DE_DE, ES_ES,
                                       RU_RU, KO_KO, JA_JA, PT_BR, PT_PT, ZH_ZH};

    // The code for a locale such as "pl" or "pt-PT"; English when there is none.
    static std::string_view findClosest(std::string_view locale);
    // Whether the language's glyphs are drawn at run time, the bitmap fonts lacking them.
    static bool shouldUseSystemFont(std::string_view code);
};

}  // namespace skv
