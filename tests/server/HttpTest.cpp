#include <gtest/gtest.h>

#include <optional>

#include "platform/Text.h"
#include "server/Http.h"
#include "support/LogCapture.h"

using server::Params;

namespace {

TEST(ServerHttp, FormsDecodeEscapesPlusesAndBareNames) {
    const std::pair<const char*, Params> cases[] = {
        {"a=1&b=x+y", {{"a", "1"}, {"b", "x y"}}},
        {"to=1&to=2&to=1", {{"to", "1"}, {"to", "2"}, {"to", "1"}}},
        {"data=QQ%3D%3D&name=a%2Bb%26c", {{"data", "QQ=="}, {"name", "a+b&c"}}},
        {"data=QQ==&n%61me=%e2%82%ac", {{"data", "QQ=="}, {"name", "\xe2\x82\xac"}}},
        {"flag&&empty=&=nameless", {{"flag", ""}, {"empty", ""}, {"", "nameless"}}},
        {"bad=%zz%4&end=%", {{"bad", "%zz%4"}, {"end", "%"}}},
        {"", {}},
    };
    for (const auto& [form, fields] : cases) EXPECT_EQ(server::decodeForm(form), fields) << form;
    EXPECT_EQ(server::decodeUrl("/a+b%2Fc", false), "/a+b/c");
}

TEST(ServerHttp, AFormOfMoreFieldsThanItsReaderTakesIsRefused) {
    std::string form;
    for (std::size_t i = 0; i < server::FORM_FIELDS; ++i) form += "a&";
    // Empty fields are passed over, and do not count.
    form += "&&&";
    EXPECT_EQ(server::decodeForm(form).size(), server::FORM_FIELDS);
    EXPECT_THROW(server::decodeForm(form + "b"), server::TooManyFields);
    EXPECT_EQ(server::decodeForm(form + "b", server::FORM_FIELDS + 1).size(), server::FORM_FIELDS + 1);

    server::Router router;
    router.post("/form", [](const server::Request& request, server::Response& response) {
        response.body = std::to_string(server::decodeForm(request.body).size());
    });
    server::Request request{.method = "POST", .path = "/form", .body = form + "b"};
    EXPECT_EQ(router.answer(request).status, 413);
}

// Long paths are what used to end the server, so each case is also tried far longer than any route takes.
TEST(ServerHttp, RoutePatternsMatchTheWholePathInOnePass) {
    const std::string digits(100'000, '7');
    const std::tuple<const char*, std::string, std::optional<std::string>> cases[] = {
        {"/([0-9a-f]{32})", "/" + std::string(32, 'a'), std::string(32, 'a')},
        {"/([0-9a-f]{32})", "/" + std::string(31, 'a'), std::nullopt},
        {"/([0-9a-f]{32})", "/" + std::string(33, 'a'), std::nullopt},
        {"/([0-9a-f]{32})", "/" + std::string(32, 'A'), std::nullopt},
        {"/social/picture/([0-9]+)\\.png", "/social/picture/100001.png", "100001"},
        {"/social/picture/([0-9]+)\\.png", "/social/picture/" + digits + ".png", digits},
        {"/social/picture/([0-9]+)\\.png", "/social/picture/.png", std::nullopt},
        {"/social/picture/([0-9]+)\\.png", "/social/picture/12x.png", std::nullopt},
        {"/social/picture/([0-9]+)\\.png", "/social/picture/12.pngx", std::nullopt},
        {"/post\\.php", "/post.php", ""},
        {"/post\\.php", "/postxphp", std::nullopt},
        {"/.{0,255}", "/" + std::string(255, 'x'), ""},
        {"/.{0,255}", "/" + std::string(256, 'x'), std::nullopt},
        {"/.{0,255}", "/" + digits, std::nullopt},
        {"/.{0,255}", "/a\nb", std::nullopt},
        {"/a(b?)c", "/ac", ""},
        {"/a(b?)c", "/abc", "b"},
    };
    for (const auto& [pattern, path, caught] : cases) {
        SCOPED_TRACE(platform::concat(pattern, " on ", path.substr(0, 40)));
        std::vector<std::string> groups;
        const bool matched = server::RoutePattern(pattern).match(path, groups);
        EXPECT_EQ(matched, caught.has_value());
        if (!matched) continue;
        EXPECT_EQ(groups.at(0), path);
        EXPECT_EQ(groups.size() > 1 ? groups[1] : "", *caught);
    }
}

TEST(ServerHttp, APatternThatWouldHaveToGoBackIsRefused) {
    for (const char* pattern : {"/.*x", "/[0-9]*[0-5]", "/a+a?", "/(a", "/a)", "/((a))", "/[0-9", "/a{2", "/a{3,2}",
                                "/a|b", "/a+?", "/a\\"}) {
        EXPECT_THROW(server::RoutePattern{pattern}, std::invalid_argument) << pattern;
    }
}

TEST(ServerHttp, EachRouteSaysHowLargeABodyItTakes) {
    server::Router router;
    const auto nothing = [](const server::Request&, server::Response&) {};
    router.post("/large", nothing, 4 << 20);
    router.post("/plain", nothing);
    router.get("/.*", nothing);
    EXPECT_EQ(router.bodyBytes("POST", "/large"), 4u << 20);
    EXPECT_EQ(router.bodyBytes("POST", "/plain"), server::PLAIN_BODY_BYTES);
    EXPECT_EQ(router.bodyBytes("GET", "/large"), server::PLAIN_BODY_BYTES);
    EXPECT_EQ(router.bodyBytes("PUT", "/large"), server::PLAIN_BODY_BYTES);
}

TEST(ServerHttp, TheFirstFittingRouteAnswersAndAFailingOneGets500) {
    server::Router router;
    router.get("/item/([0-9]+)", [](const server::Request& request, server::Response& response) {
        if (request.matches[1] == "13") throw std::runtime_error("unlucky");
        response.set_content(request.matches[1] + request.matches[2], "text/plain");
    });
    router.get("/.*", [](const server::Request&, server::Response& response) { response.body = "rest"; });
    router.post("/item/([0-9]+)", [](const server::Request&, server::Response& response) { response.body = "post"; });

    const std::tuple<const char*, const char*, int, const char*> cases[] = {
        {"GET", "/item/7", 200, "7"}, {"GET", "/item/7x", 200, "rest"}, {"POST", "/item/7", 200, "post"},
        {"POST", "/other", 404, ""},  {"PUT", "/item/7", 404, ""},      {"GET", "/item/13", 500, ""},
    };
    test::LogCapture log;
    for (const auto& [method, path, status, body] : cases) {
        server::Request request{.method = method, .path = path};
        const server::Response response = router.answer(request);
        EXPECT_EQ(response.status, status) << method << ' ' << path;
        EXPECT_EQ(response.body, body) << method << ' ' << path;
    }
    EXPECT_TRUE(log.hasError("unlucky"));
}

}  // namespace
