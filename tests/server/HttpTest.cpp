#include <gtest/gtest.h>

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
