/*
 * Turns the environment's locale names into language tags and reads the country and currency from
 * the locale for money. Both use languageTag, whose result readCountry splits again for the
 * region.
 */
#include "platform/desktop/Locale.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>

#include "platform/Device.h"
#include "platform/Text.h"

namespace platform {
namespace {

// From a locale name such as "pt_BR.UTF-8@euro". "C" and "POSIX" name no language.
std::string languageTag(std::string_view locale) {
    // "pt_BR.UTF-8" is cut to "pt_BR" and becomes "pt-BR"; "C" fails the two-letter test and
    // becomes "en".
    const std::vector<std::string> pieces = split(locale.substr(0, locale.find_first_of(".@")), "_");
    if (pieces.empty() || pieces[0].size() != 2) return "en";
    const std::string language = asciiLower(pieces[0]);
    return pieces.size() > 1 ? concat(language, '-', asciiUpper(pieces[1])) : language;
}

}  // namespace

std::vector<std::string> preferredLanguages() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        std::vector<std::string> tags;
        for (const std::string& locale : split(value ? value : "", ":")) {
            if (!locale.empty()) tags.push_back(languageTag(locale));
        }
        // The first variable that names anything decides alone; the later ones are not added.
        if (!tags.empty()) return tags;
    }
    return {"en"};
}

void readCountry(Device& device) {
    const locale_t locale = newlocale(LC_MONETARY_MASK, "", nullptr);
    if (!locale) return;
    const std::vector<std::string> tag = split(languageTag(nl_langinfo_l(NL_LOCALE_NAME(LC_MONETARY), locale)), "-");
    if (tag.size() > 1) {
        device.country = tag[1];
        // The standard puts a separator after the three letters, as in "EUR ".
        device.currencyCode = trim(nl_langinfo_l(INT_CURR_SYMBOL, locale));
        device.currencySymbol = nl_langinfo_l(CURRENCY_SYMBOL, locale);
    }
    freelocale(locale);
}

}  // namespace platform
