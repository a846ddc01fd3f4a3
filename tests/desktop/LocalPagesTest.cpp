#include <gtest/gtest.h>

#include <filesystem>

#include "platform/desktop/LocalPages.h"
#include "platform/desktop/LocalServer.h"
#include "support/TestPlatform.h"

namespace platform {
namespace {

// A browser cannot reach the server's socket, so the page goes to it as a file of the player's own.
TEST(LocalPages, HandTheBrowserACopyOfThePageAndNothingWhenItCannotBeHad) {
    const test::TempFolder storage;
    test::TestPlatform device(storage.path());
    std::vector<std::string> opened;
    LocalPages pages(*device.http, storage.path() + "/pages", [&](const std::string& url) { opened.push_back(url); });
    const std::string root(localServerRoot());
    device.testHttp().answer("pages/terms.txt", "The terms");
    device.testHttp().answer("pages/gone.txt", "", 404);

    EXPECT_TRUE(LocalPages::isLocal(root + "pages/terms.txt"));
    EXPECT_FALSE(LocalPages::isLocal("https://example.com/pages/terms.txt"));
    EXPECT_FALSE(LocalPages::isLocal("http://localhost.example.com/"));
    pages.open(root + "pages/terms.txt?language=en");
    pages.open(root + "pages/gone.txt");
    pages.open(root + "pages/..");
    device.turn();
    EXPECT_EQ(opened, std::vector<std::string>{"file://" + storage.path() + "/pages/terms.txt"});
    EXPECT_EQ(test::readFile(storage.path() + "/pages/terms.txt"), "The terms");
    EXPECT_FALSE(std::filesystem::exists(storage.path() + "/pages/gone.txt"));
}

}  // namespace
}  // namespace platform
