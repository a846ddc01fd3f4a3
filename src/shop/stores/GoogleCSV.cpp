#include "shop/stores/GoogleCSV.h"

#include "platform/Text.h"
#include "vantor/Numbers.h"

namespace skv {
namespace {

constexpr std::size_t TITLE_FIELD = 1;
constexpr std::size_t FIRST_PRICE_FIELD = 4;

// Without quotes and the runs of semicolons that empty cells leave, and with one kind of line break.
std::string cleaned(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool inRun = text[i] == ';' && ((i > 0 && text[i - 1] == ';') || text.substr(i + 1).starts_with(';'));
        const bool crBeforeLf = text[i] == '\r' && text.substr(i + 1).starts_with('\n');
        if (!inRun && !crBeforeLf && text[i] != '"') result += text[i] == '\r' ? '\n' : text[i];
    }
    return result;
}

// The export writes a blank after the separator before some country keys.
std::string countryKey(std::string_view field) {
    if (field.starts_with(' ')) field.remove_prefix(1);
    return std::string(field);
}

// Millionths, as "1990000" or "1,99E+06", to currency units with four decimals.
std::optional<double> parsePrice(std::string field) {
    std::ranges::replace(field, ',', '.');
    const auto millionths = platform::parseNumber(field);
    if (!millionths || *millionths < 0) return std::nullopt;
    return static_cast<double>(vantor::roundNearest<std::int64_t>(*millionths / 100)) / 10'000;
}

}  // namespace

GoogleCSV::GoogleCSV(std::string_view text) {
    const auto lines = platform::split(cleaned(text), "\n");
    for (std::size_t line = 1; line < lines.size(); ++line) {
        // What follows the last line break is read too, unless it is empty.
        if (line + 1 == lines.size() && lines[line].empty()) break;
        const auto fields = platform::split(lines[line], ";");
        // A line that ends after its id still replaces what an earlier line of that id said.
        Product& product = _products[platform::split(fields[0], ",").front()] = {};
        if (fields.size() > TITLE_FIELD) product.title = fields[TITLE_FIELD];
        for (std::size_t i = FIRST_PRICE_FIELD; i + 1 < fields.size(); i += 2) {
            if (const auto price = parsePrice(fields[i + 1])) product.prices[countryKey(fields[i])] = *price;
        }
    }
}

const GoogleCSV::Product* GoogleCSV::getProduct(const std::string& productId) const {
    const auto found = _products.find(productId);
    return found == _products.end() ? nullptr : &found->second;
}

std::optional<double> GoogleCSV::price(const std::string& productId, const std::string& country) const {
    const Product* product = getProduct(productId);
    if (!product || !product->prices.contains(country)) return std::nullopt;
    return product->prices.at(country);
}

}  // namespace skv
