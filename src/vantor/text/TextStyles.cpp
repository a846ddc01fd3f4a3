/*
 * Builds a map of text styles from JSON. Helpers convert one entry each and let their exceptions
 * rise to parseTextStyles, which catches them.
 */
#include "vantor/text/TextStyles.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "vantor/Numbers.h"

namespace vantor {

namespace {

using Json = nlohmann::json;

// Drops the first character and reads the rest as hexadecimal: "#2b1a12" gives 0x2b1a12. An empty
// string throws.
std::uint32_t colorOf(const Json& entry) {
    return static_cast<std::uint32_t>(std::stoul(entry.at("color").get<std::string>().substr(1), nullptr, 16));
}

platform::TextStyle styleOf(const Json& entry) {
    platform::TextStyle style{.size = cut(entry.at("size").get<double>()), .color = colorOf(entry)};
    if (const auto outline = entry.find("outline"); outline != entry.end()) {
        style.outline = {colorOf(*outline), outline->at("width").get<double>()};
    }
    if (const auto shadow = entry.find("shadow"); shadow != entry.end()) {
        style.shadow = {colorOf(*shadow), shadow->at("x").get<int>(), shadow->at("y").get<int>()};
    }
    return style;
}

}  // namespace

TextStyles parseTextStyles(std::string_view json) {
    TextStyles styles;
    try {
        const Json file = Json::parse(json);
        // The library iterates an object in key order, so a faulty entry costs itself and the keys
        // sorted after it. A syntax error throws in parse, before any style is stored.
        for (const auto& entry : file.items()) styles.emplace(entry.key(), styleOf(entry.value()));
    } catch (const std::exception& error) {
        platform::logError("Cannot read the text styles:", error.what());
    }
    return styles;
}

}  // namespace vantor
