#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace skv {

// The price list of the Google Play build, in the form in which a spreadsheet saves the store's export.
class GoogleCSV {
public:
    struct Product {
        // Empty when the product's line ends after its id.
        std::string title;
        // In currency units, by country.
        std::map<std::string, double> prices;
    };

    explicit GoogleCSV(std::string_view text);

    const Product* getProduct(const std::string& productId) const;
    std::optional<double> price(const std::string& productId, const std::string& country) const;

private:
    std::map<std::string, Product> _products;
};

}  // namespace skv
