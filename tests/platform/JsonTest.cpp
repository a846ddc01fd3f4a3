#include "platform/Json.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <tuple>

#include "support/ThreadClock.h"

using platform::JsonError;
using platform::JsonLimits;
using platform::readJson;

namespace {

std::string repeated(std::string_view piece, std::size_t times, std::string_view separator = ",") {
    std::string text;
    text.reserve((piece.size() + separator.size()) * times);
    for (std::size_t i = 0; i < times; ++i) {
        if (i) text += separator;
        text += piece;
    }
    return text;
}

std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

std::string distinctKeys(std::size_t count) {
    std::string text = "{";
    for (std::size_t i = 0; i < count; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
    return text + "}";
}

// What the reader makes of a text: the text that it writes back, or the reason for its refusal.
template <class Json>
std::string outcome(std::string_view text, const JsonLimits& limits = {}) {
    try {
        return readJson<Json>(text, limits).dump();
    } catch (const JsonError& error) {
        return std::string("refused: ") + error.what();
    }
}

// Both kinds of value, that which keeps the keys' order and that which sorts them, read alike.
void expectRead(std::string_view text, const std::string& expected, const JsonLimits& limits = {}) {
    const std::string_view shown = text.substr(0, 60);
    EXPECT_EQ(outcome<nlohmann::ordered_json>(text, limits), expected) << shown;
    const std::string sorted = expected.starts_with("refused") ? expected : nlohmann::json::parse(expected).dump();
    EXPECT_EQ(outcome<nlohmann::json>(text, limits), sorted) << shown;
}

TEST(Json, ReadsWhatTheLimitsAllowAndRefusesTheRest) {
    constexpr int DEEPEST = JsonLimits::MOST_DEPTH;
    const std::string mostZeros = "[" + repeated("0", JsonLimits::MOST_ELEMENTS - 1) + "]";
    const std::string longText(1 << 20, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {R"({"b":[true,null,"x",-1,2.5,18446744073709551615],"a":{}})",
         R"({"b":[true,null,"x",-1,2.5,18446744073709551615],"a":{}})"},
        {"7", "7"},
        {R"("\u00e9\ud83d\ude00")", "\"é😀\""},
        // The last of repeated keys holds, where the first one stood.
        {R"({"a":1,"b":2,"a":[3]})", R"({"a":[3],"b":2})"},
        {nested(DEEPEST), nested(DEEPEST)},
        {nested(DEEPEST + 1), "refused: values are nested too deeply"},
        {R"({"a":)" + nested(DEEPEST) + "}", "refused: values are nested too deeply"},
        {mostZeros, mostZeros},
        {"[" + repeated("0", JsonLimits::MOST_ELEMENTS) + "]", "refused: the text holds too many values"},
        {"[\"" + longText + "\"]", "[\"" + longText + "\"]"},
        {"", "refused: the text is no JSON"},
        {"[1,", "refused: the text is no JSON"},
        {R"({"a"})", "refused: the text is no JSON"},
        {"[1] [2]", "refused: the text is no JSON"},
        {"[01]", "refused: the text is no JSON"},
        {"{'a':1}", "refused: the text is no JSON"},
        {"[\"\xff\"]", "refused: the text is no JSON"},
        {"[1e999]", "refused: the text is no JSON"},
        {"/**/[]", "refused: the text is no JSON"},
        {std::string("[\0]", 3), "refused: the text is no JSON"},
    };
    for (const auto& [text, expected] : cases) expectRead(text, expected);

    // The caller may ask for less.
    expectRead(nested(3), "refused: values are nested too deeply", {.depth = 2});
    expectRead("[1,2]", "refused: the text holds too many values", {.elements = 2});
    expectRead(R"({"a":1})", R"({"a":1})", {.elements = 2});
}

// The shapes that cost a reader time by the square of their length: containers among many others, and many keys of
// one object, each at the most elements allowed, and a 4 MB body of empty objects. Read by the square of their
// length, the first would take seconds even without the sanitizers, and the last an hour.
TEST(Json, CostsTimeInProportionToTheText) {
    using Clock = test::ThreadClock;
    constexpr auto GENEROUS = std::chrono::seconds(5);
    const std::size_t most = JsonLimits::MOST_ELEMENTS - 1;
    const std::tuple<std::string, std::string, std::size_t> shapes[] = {
        {"empty objects", "[" + repeated("{}", most) + "]", most},
        {"empty lists", "[" + repeated("[]", most) + "]", most},
        {"distinct keys", distinctKeys(most), most},
        {"objects of one key each", "[" + repeated(R"({"k":{}})", most / 2) + "]", most / 2},
        {"4 MB of empty objects", "[" + repeated("{}", (4 << 20) / 3) + "]", 0},
    };
    const auto timed = [&]<class Json>(const std::string& name, const std::string& text, std::size_t size) {
        const Clock::time_point start = Clock::now();
        try {
            EXPECT_EQ(readJson<Json>(text).size(), size) << name;
        } catch (const JsonError& error) {
            EXPECT_EQ(size, 0u) << name << ": " << error.what();
        }
        const auto taken = Clock::now() - start;
        std::cout << name << ": " << std::chrono::duration<double>(taken).count() << " s\n";
        EXPECT_LT(taken, GENEROUS) << name;
    };
    for (const auto& [name, text, size] : shapes) {
        timed.operator()<nlohmann::ordered_json>(name, text, size);
        timed.operator()<nlohmann::json>(name, text, size);
    }
}

}  // namespace
