#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <filesystem>

#include "platform/desktop/LocalPages.h"
#include "platform/desktop/LocalServer.h"
#include "platform/desktop/TrustedFolder.h"
#include "support/TestPlatform.h"

namespace platform {
namespace {

// A browser cannot reach the server's socket, so the page goes to it as a file of the player's own.
TEST(LocalPages, HandTheBrowserACopyOfThePageAndNothingWhenItCannotBeHad) {
    const test::TempFolder storage;
    test::TestPlatform device(storage.path());
    std::vector<std::string> opened;
    LocalPages pages(*device.http, *device.files, storage.path(),
                     [&](const std::string& url) { opened.push_back(url); });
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

// The pages are kept in the storage folder that was checked, whatever its path names by then, and each is written
// afresh: a file that was linked in its place is left as it was.
TEST(LocalPages, AreKeptInTheFolderThatWasCheckedAndWrittenAfresh) {
    const test::TempFolder above;
    const std::string path = above.path() + "/storage";
    const TrustedFolder storage(path);
    test::TestPlatform device(path);
    Files files(test::assetsFolder(), storage.inside());
    LocalPages pages(*device.http, files, path, [](const std::string&) {});
    device.testHttp().answer("pages/terms.txt", "The terms");
    device.testHttp().answer("pages/season.txt", "The season");
    const std::string linked = above.path() + "/linked";
    test::writeFile(linked, "kept");
    ASSERT_EQ(mkdir((path + "/pages").c_str(), 0700), 0);
    ASSERT_EQ(link(linked.c_str(), (path + "/pages/terms.txt").c_str()), 0);
    const std::string root(localServerRoot());
    pages.open(root + "pages/terms.txt");
    device.turn();
    EXPECT_EQ(test::readFile(path + "/pages/terms.txt"), "The terms");
    EXPECT_EQ(test::readFile(linked), "kept");

    std::filesystem::rename(path, above.path() + "/moved");
    std::filesystem::create_directory(path);
    pages.open(root + "pages/season.txt");
    device.turn();
    EXPECT_EQ(test::readFile(above.path() + "/moved/pages/season.txt"), "The season");
    EXPECT_FALSE(std::filesystem::exists(path + "/pages"));
}

}  // namespace
}  // namespace platform
