/*
 * Tests two update checks against a test server or canned answers: ContentUpdater fetches a
 * content database, and UpdateManager offers a newer version of the program. A content check spans
 * several runs: checkContent starts the device, asks once and returns the events, and a database
 * fetched in one run is put to use at the next start. The stored files carry that state between
 * runs. A version check reports through a callback, and the test answers the prompt itself.
 */
#include "Device.h"
#include "data/net/UpdateManager.h"
#include "support/TestServer.h"

using namespace skv;
using test::Device;
using Texts = std::vector<std::string>;

namespace {

std::string packagedDatabase(const Device& device) {
    return device.platform.files->read(platform::Folder::APPLICATION, "content.s3db").value();
}

// The events of one check, in a fresh run.
Texts checkContent(Device& device) {
    device.start();
    ContentUpdater& updater = device.context->contentUpdater();
    const auto events = test::recordEvents(updater, {SkelEvents::CONTENT_UPDATED, SkelEvents::CONTENT_ERROR});
    updater.checkForContent();
    device.settle();
    return events->types;
}

bool usesDownload(const Device& device) {
    return device.context->contentUpdater().getFile() == device.storedPath("content.s3db");
}

TEST(ContentUpdates, ADownloadServesFromTheNextStartUntilThePackageIsNewer) {
    test::TestServer server;
    Device device;
    server.serve(device.platform);
    EXPECT_EQ(checkContent(device), Texts{"CONTENT_UPDATED"});
    EXPECT_FALSE(device.stored("contentVersion"));

    server.publish("130.48.08/content_version.txt", "16\n");
    server.publish("130.48.08/skelvane_content.s3db", packagedDatabase(device));
    EXPECT_EQ(checkContent(device), Texts{"CONTENT_UPDATED"});
    EXPECT_EQ(device.stored("contentVersion"), "16");
    EXPECT_EQ(device.game().contentVersion, 16);
    // The download is stored and its number recorded without the line feed, yet the current run
    // keeps the packaged database; the next start switches over.
    EXPECT_FALSE(usesDownload(device));

    checkContent(device);
    EXPECT_TRUE(usesDownload(device));
    EXPECT_FALSE(device.stored("newcontent.s3db"));

    device.network().connectTo("");
    // Lowering the recorded number to 14 is enough to make the package win again, so the choice
    // between the two rests on that number.
    device.platform.files->write("contentVersion", "14");
    EXPECT_EQ(checkContent(device), Texts{"CONTENT_ERROR"});
    EXPECT_FALSE(usesDownload(device));
}

TEST(ContentUpdates, OnlyAWholeContentDatabaseIsKept) {
    Device device;
    device.start();
    const std::string whole = packagedDatabase(device);
    // The answers fail in different ways: a good body with status 500, no body, a page instead of
    // a database, a file cut in half, and a SQLite database that holds a saved game instead of
    // content.
    const std::pair<std::string, int> answers[] = {
        {whole, 500},
        {"", 200},
        {"<html>Sorry</html>", 200},
        {whole.substr(0, whole.size() / 2), 200},
        {*device.stored("state.db"), 200},
    };
    device.network().answer("content_version", "16");
    for (const auto& [body, status] : answers) {
        device.network().answer(".s3db", body, status);
        EXPECT_EQ(checkContent(device), Texts{"CONTENT_ERROR"});
        for (const char* file : {"newcontent.s3db", "newcontent.download", "contentVersion"})
            EXPECT_FALSE(device.stored(file)) << file;
    }
}

TEST(ContentUpdates, AGameThatNeedsNewerContentAsksToTryAgain) {
    Device device;
    device.start();
    device.game().contentVersion = 17;
    device.saves().save(device.game());
    EXPECT_EQ(checkContent(device), Texts{});

    // The better answers are in place before the prompt is answered, since that answer sets off
    // the second try.
    device.network().answer("content_version", "17");
    device.network().answer(".s3db", packagedDatabase(device));
    device.prompts->answer();
    device.settle();
    EXPECT_EQ(device.stored("contentVersion"), "17");
    EXPECT_EQ(device.prompts->shown, Texts{"content error"});
}

TEST(VersionCheck, ComparesThreeNumbers) {
    // The numbers are compared from the left as integers: 09 beats 08, and 131.0.0 wins on its
    // first number alone. A final line feed is accepted, while a text with two or four numbers, or
    // with a letter for a number, does not count as newer.
    for (const char* newer : {"130.48.09", "130.49.0", "131.0.0", "130.48.9\n"}) {
        EXPECT_TRUE(UpdateManager::isNewer(newer, "130.48.08")) << newer;
    }
    for (const char* other : {"130.48.8", "129.99.99", "131.48", "131.48.08.1", "x.49.0", ""}) {
        EXPECT_FALSE(UpdateManager::isNewer(other, "130.48.08")) << other;
    }
}

TEST(VersionCheck, ANewerVersionIsOfferedWithItsFeatures) {
    test::TestServer server;
    server.publish("game_version_ios.txt", "131.0.0");
    server.publish("features_PL_PL.txt", "Winda\nTunel\n");
    Device device;
    server.serve(device.platform);
    device.start();
    const auto updates = makeRef<UpdateManager>(*device.context, device.prompts);
    const auto events = test::recordEvents(*updates, {SkelEvents::UPDATE_WINDOW_CLOSED});
    // No version file is published for android, so that round shows nothing and the one prompt
    // comes from ios.
    for (const char* store : {"android", "ios"}) {
        updates->checkForUpdates(store, "130.48.08", "PL_PL", [&](auto&&...) { updates->showUpdateWindow(); });
        device.settle();
    }
    ASSERT_EQ(device.prompts->shown, Texts{"update 131.0.0"});
    // The line feed that ends the list leaves an empty last entry.
    EXPECT_EQ(updates->newFeatures(), (Texts{"Winda", "Tunel", ""}));
    device.prompts->answer();
    EXPECT_EQ(events->types.size(), 1u);
}

// Each feature line becomes a label in the window, so a runaway answer of line feeds must not
// build the window at all.
TEST(VersionCheck, AnOversizedFeatureListOffersNothing) {
    test::TestServer server;
    server.publish("game_version_ios.txt", "131.0.0");
    server.publish("features_PL_PL.txt", std::string(64 * 1024, '\n'));
    Device device;
    server.serve(device.platform);
    device.start();
    const auto updates = makeRef<UpdateManager>(*device.context, device.prompts);
    bool offered = false;
    updates->checkForUpdates("ios", "130.48.08", "PL_PL", [&](auto&&...) { offered = true; });
    device.settle();
    EXPECT_FALSE(offered);
    EXPECT_FALSE(updates->newFeatures());
}

}  // namespace
