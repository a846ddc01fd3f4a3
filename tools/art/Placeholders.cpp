/*
 * Fills text templates by replacing what stands in braces with values taken from a map of strings.
 * The innermost braces go first, and the search starts again after each replacement until no
 * closing brace is left. The form of the content decides whether it is a choice, a colour change,
 * a plain colour, a variable or arithmetic. Arithmetic is read by a small recursive descent
 * parser, built afresh for each expression, and its result returns to the text through
 * formatNumber.
 */
#include "art/Placeholders.h"

#include "core/Build.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <stdexcept>

namespace tools {

namespace {

// The result refers into the map, so it lasts only as long as the entry does.
const std::string& valueOf(std::string_view name, const Variables& variables) {
    const auto found = variables.find(name);
    if (found == variables.end()) {
        throw std::runtime_error("{" + std::string(name) + "} has no value");
    }
    return found->second;
}

// Evaluates + - * / %, brackets, numeric variables and a few functions.
class Arithmetic {
public:
    Arithmetic(std::string text, const Variables& variables) : _text(std::move(text)), _variables(variables) {
        // With the spaces gone up front, none of the parsing methods has to skip them.
        std::erase(_text, ' ');
    }

    double evaluate() {
        const double value = sum();
        // Anything left unread, such as a stray bracket, is an error. A division by zero shows up
        // here too, as an infinite or NaN result.
        require(_at == _text.size() && std::isfinite(value));
        return value;
    }

private:
    void require(bool sound) const {
        if (!sound) {
            throw std::runtime_error("cannot work out {" + _text + "}");
        }
    }

    bool take(char sign) {
        // Reading at _text.size() is allowed and gives a null character, which matches no sign, so
        // the parser needs no separate test for the end.
        const bool found = _text[_at] == sign;
        _at += found ? 1 : 0;
        return found;
    }

    // Works from left to right, so 10-4-3 is 3. Products are read whole before they are added,
    // which gives * / % their precedence.
    double sum() {
        double value = product();
        while (_text[_at] == '+' || _text[_at] == '-') {
            const char sign = _text[_at++];
            value += sign == '+' ? product() : -product();
        }
        return value;
    }

    double product() {
        double value = factor();
        while (_text[_at] == '*' || _text[_at] == '/' || _text[_at] == '%') {
            const char sign = _text[_at++];
            const double right = factor();
            // fmod works on fractions and keeps the sign of the left side: -7%3 is -1.
            value = sign == '*' ? value * right : sign == '/' ? value / right : std::fmod(value, right);
        }
        return value;
    }

    // Reads one operand: a negated factor, a bracket, a function call, a number or a variable. A
    // bare bracket is a call with an empty function name, which returns its first argument.
    double factor() {
        if (take('-')) {
            return -factor();
        }
        const std::size_t start = _at;
        while (std::isalnum(static_cast<unsigned char>(_text[_at])) != 0 || _text[_at] == '.' || _text[_at] == '_') {
            ++_at;
        }
        const std::string word = _text.substr(start, _at - start);
        if (take('(')) {
            const double first = sum();
            // A single argument also serves as the second, so min(x) is simply x.
            const double second = take(',') ? sum() : first;
            require(take(')'));
            return call(word, first, second);
        }
        require(!word.empty());
        // A word that starts with a letter is a variable, any other a number. A variable's text
        // must be a complete number, sign included; it is not evaluated as an expression.
        const std::string& digits =
            std::isalpha(static_cast<unsigned char>(word[0])) != 0 ? valueOf(word, _variables) : word;
        char* end = nullptr;
        const double value = std::strtod(digits.c_str(), &end);
        require(*end == '\0');
        return value;
    }

    double call(const std::string& function, double a, double b) const {
        const double radians = a * std::numbers::pi / 180;
        // The fraction of a large scaled sine looks random but depends only on the argument, so
        // rand(3) gives the same value in every picture and every build on the same platform.
        const double noise = std::sin(a * 12.9898 + 1) * 43758.5453;
        const std::pair<std::string_view, double> results[] = {
            {"", a},
            {"sin", std::sin(radians)},
            {"cos", std::cos(radians)},
            {"abs", std::abs(a)},
            {"floor", std::floor(a)},
            {"min", std::min(a, b)},
            {"max", std::max(a, b)},
            {"rand", noise - std::floor(noise)},
        };
        const auto* found =
            std::find_if(std::begin(results), std::end(results), [&](auto& r) { return r.first == function; });
        require(found != std::end(results));
        return found->second;
    }

    std::string _text;
    // Held by reference, so the map must outlive the parser.
    const Variables& _variables;
    std::size_t _at = 0;
};

// Shades lean to a warm dark and lights to a warm white, as under a lamp.
std::string changeColour(const std::string& colour, const std::string& change) {
    struct Mix {
        std::array<int, 3> towards;
        double amount;
    };
    if (!colour.starts_with('#') || (colour.size() != 4 && colour.size() != 7) ||
        (change != "shade" && change != "light")) {
        throw std::runtime_error("cannot work out {" + colour + ":" + change + "}");
    }
    const Mix mix = change == "shade" ? Mix{{0x24, 0x10, 0x14}, 0.24} : Mix{{0xff, 0xfc, 0xf0}, 0.32};
    std::string changed = "#";
    for (std::size_t i = 0; i < 3; ++i) {
        // Short colours have each digit doubled, so #fa0 is read as ff, aa, 00. Shading #fff moves
        // red from 255 towards 36 by 0.24, which gives 202.44 and so ca; the whole colour becomes
        // #cac6c7.
        const int channel =
            std::stoi(colour.size() == 4 ? std::string(2, colour[1 + i]) : colour.substr(1 + 2 * i, 2), nullptr, 16);
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x",
                      static_cast<int>(std::lround(std::lerp(channel, mix.towards[i], mix.amount))));
        changed += hex;
    }
    return changed;
}

// The order of the tests matters. A choice is split before colons are looked at, and a variable is
// looked up by its whole name before arithmetic, so that values which are not numbers can be used
// as they are.
std::string evaluate(std::string_view placeholder, const Variables& variables) {
    if (placeholder.find('|') != std::string_view::npos) {
        const std::vector<std::string> choices = split(placeholder, '|');
        // The copy number i wraps around the list: with i=4, {red|blue|green} takes entry 4 % 3 =
        // 1, blue. A choice that names a variable gives its value, any other stands for itself.
        const std::string& choice = choices[std::stoul(valueOf("i", variables)) % choices.size()];
        return variables.contains(choice) ? valueOf(choice, variables) : choice;
    }
    // Splitting at the last colon makes changes apply from left to right: #fff:shade:light is
    // shaded first, then lightened.
    if (const std::size_t colon = placeholder.rfind(':'); colon != std::string_view::npos) {
        return changeColour(evaluate(placeholder.substr(0, colon), variables),
                            std::string(placeholder.substr(colon + 1)));
    }
    if (placeholder.starts_with('#')) {
        return std::string(placeholder);
    }
    if (const auto found = variables.find(placeholder); found != variables.end()) {
        return found->second;
    }
    return formatNumber(Arithmetic(std::string(placeholder), variables).evaluate());
}

}  // namespace

std::string fillPlaceholders(std::string_view text, const Variables& variables) {
    // Innermost first, so that one placeholder may be part of another.
    std::string filled(text);
    // With i=2 and a2=7, {a{i}} becomes {a2} and then 7. Starting over from the front also fills
    // placeholders that a value brings in.
    for (std::size_t close = filled.find('}'); close != std::string::npos; close = filled.find('}')) {
        const std::size_t open = filled.rfind('{', close);
        if (open == std::string::npos) {
            throw std::runtime_error("unmatched } in \"" + std::string(text) + "\"");
        }
        filled.replace(open, close + 1 - open, evaluate(filled.substr(open + 1, close - open - 1), variables));
    }
    return filled;
}

std::string formatNumber(double value) {
    char text[32];
    // Adding 0.0 turns a negative zero, as from rounding -0.0001, into a plain 0.
    std::snprintf(text, sizeof text, "%.10g", std::round(value * 1000) / 1000 + 0.0);
    return text;
}

}  // namespace tools
