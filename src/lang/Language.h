#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "enums/Prelude.h"
#include "lang/Texts.h"

namespace platform {
class Files;
}

namespace skv {

// The texts of one language, by id.
class Language : public RefCounted {
public:
    using Parameters = std::vector<std::string>;

    // Reads the language's file at once, or the English one when it has none.
    Language(const platform::Files& files, std::string_view code);

    // The LanguageType code that this was made for.
    const std::string& languageId() const { return _languageId; }

    // The text as it stands, or a visible error text for an id that has none.
    std::string getText(int id) const;
    // The text with each "^" replaced by the next parameter. The parameters are remembered.
    std::string getText(int id, const Parameters& parameters);
    // The same, from texts and numbers: `getText(text::TimeMinutes, 5)`.
    template <class... Values>
    std::string getText(int id, const Values&... values) requires(sizeof...(Values) > 0) {
        return getText(id, Parameters{platform::toText(values)...});
    }
    // The text as it was last filled in, or as it stands if it never was.
    std::string getTextWithLastParams(int id) const;

    std::string OK() const { return getText(text::Ok); }
    std::string CANCEL() const { return getText(text::Cancel); }

private:
    std::string _languageId;
    std::unordered_map<int, std::string> _texts;
    std::unordered_map<int, Parameters> _lastParameters;
};

}  // namespace skv
