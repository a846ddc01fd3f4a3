/*
 * Tests how a game gets to state.db and to the server and back, with a Device that can be started
 * repeatedly over the same stored files. A typical test saves a game under a telling nickname,
 * disturbs the file, the disk, the clock or the network, restarts and reads the nickname: if it is
 * gone, a new game has begun. Where the network holds its replies, the test itself decides when a
 * store is confirmed.
 */
#include <sqlite3.h>
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <thread>

#include "Device.h"
#include "platform/Sql.h"
#include "support/LogCapture.h"
#include "support/TestServer.h"

using namespace skv;
using test::Device;

namespace {

const auto STORE_OK = platform::HttpResponse::withStatus(200, R"({"action":"store","status":"ok"})");
constexpr std::uint32_t START_SECONDS = test::VirtualClock::START / 1000;

void saveAs(Device& device, const std::string& nickname) {
    device.game().nickname = nickname;
    device.saves().save(device.game());
}

std::string nicknameAfterRestart(Device& device) {
    device.start();
    return device.game().nickname;
}

auto openSave(const Device& device) {
    return device.platform.sql->open(device.storedPath("state.db"), platform::SqlMode::READ_WRITE);
}

void logIn(test::TestServer& server, Device& device, const std::string& player) {
    // random.txt holds a two-byte length and then the secret, so the first two bytes are cut off.
    // The fallback of two characters keeps substr within range when the file is absent and leaves
    // an empty secret.
    const std::string secret = device.stored("random.txt").value_or("??").substr(2);
    server.game().vouchFor(player, device.http().deviceID(),
                           server::GameServer::loginProof(device.http().deviceID(), secret));
    device.http().setPlayerID(player);
    device.http().connectedWithPartner = true;
    device.saves().loadOnline();
    device.settle();
}

// A registered device whose stores wait for the test to confirm them.
void startHolding(Device& device) {
    // The length is given because the text begins with a zero byte, at which a plain C string
    // would end. The file is written before start, so that the device comes up with the one-letter
    // secret s.
    device.platform.files->write("random.txt", std::string("\0\1s", 3));
    device.start();
    device.saves().loadOnline();
    device.network().holding = true;
}

TEST(Saving, ASaveBelongsToTheDeviceThatWroteIt) {
    Device device;
    device.start();
    saveAs(device, "'; DROP TABLE Secret; --");
    EXPECT_EQ(nicknameAfterRestart(device), "'; DROP TABLE Secret; --");
    EXPECT_EQ(device.newGames, 1);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(device.storedPath("state.db")).permissions(),
              perms::owner_read | perms::owner_write);

    device.platform.device->uid = "another";
    EXPECT_EQ(nicknameAfterRestart(device), "");
    EXPECT_EQ(device.newGames, 2);
    // The first device's file stays whole until this one saves, and is then kept under another name.
    const auto theirs = device.stored("state.db");
    EXPECT_EQ(nicknameAfterRestart(device), "");
    saveAs(device, "another's");
    EXPECT_EQ(device.stored("state.db.other-device-1"), theirs);
    EXPECT_EQ(nicknameAfterRestart(device), "another's");
    openSave(device)->execute("DELETE FROM Secret");
    EXPECT_NE(nicknameAfterRestart(device), "");
}

TEST(Saving, AFullDiskLeavesThePreviousSaveWhole) {
    Device device;
    device.start();
    saveAs(device, "before");

    const test::LogCapture log;
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, since an unprivileged process could not raise the hard one
    // again afterwards.
    const rlimit full{64 * 1024, usual.rlim_max};
    // A write past the limit raises SIGXFSZ, which by default ends the process. When it is
    // ignored, the write fails with an error instead, much as on a full disk. The nickname of
    // 100000 bytes cannot fit in the 65536 allowed.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    saveAs(device, std::string(100'000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_TRUE(log.hasError("Cannot save"));
    EXPECT_EQ(nicknameAfterRestart(device), "before");
}

TEST(Saving, ADamagedSaveIsSetAsideAndNeverOverwritten) {
    Device device;
    const test::LogCapture log;
    const std::string garbage(5000, 'g');
    device.platform.files->write("state.db", garbage);
    device.start();
    saveAs(device, "second");
    EXPECT_EQ(nicknameAfterRestart(device), "second");

    // The file stays a sound SQLite database but the record in it is cut short, so this tests the
    // decoding of the contents, where the garbage above already failed as a database.
    openSave(device)->execute("UPDATE PlayerState SET State = substr(State, 1, 400)");
    const auto undecodable = device.stored("state.db");
    EXPECT_EQ(nicknameAfterRestart(device), "");
    saveAs(device, "third");

    EXPECT_EQ(device.stored("state.db.damaged-1"), garbage);
    EXPECT_EQ(device.stored("state.db.damaged-2"), undecodable);
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST(Saving, ALockedSaveEndsTheProgramAndStaysAsItIs) {
    Device device;
    device.start();
    saveAs(device, "kept");
    {
        // The exclusive lock lasts until holder goes at the end of the block, so start meets a
        // locked file and the later restart does not.
        const auto holder = openSave(device);
        holder->execute("BEGIN EXCLUSIVE");
        device.start();
    }
    EXPECT_TRUE(device.platform.testHost().failure);
    saveAs(device, "lost");
    EXPECT_EQ(nicknameAfterRestart(device), "kept");
}

// Whoever else reads the file, such as a backup, takes a shared lock, which a save must wait out.
TEST(Saving, ASaveWaitsForAReaderToFinish) {
    Device device;
    device.start();
    saveAs(device, "before");
    const std::string path = device.storedPath("state.db");

    std::atomic<bool> reading = false;
    // Ends the reader's loop even when the save finishes without having waited, so that such a
    // failure shows in the checks and not as a test that hangs.
    std::atomic<bool> saved = false;
    std::atomic<bool> sawTheSaveWait = false;
    std::thread reader([&] {
        sqlite3* held = nullptr;
        sqlite3* probe = nullptr;
        sqlite3_open_v2(path.c_str(), &held, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_open_v2(path.c_str(), &probe, SQLITE_OPEN_READONLY, nullptr);
        // BEGIN alone takes no lock. The SELECT takes the shared one, and the open transaction
        // keeps it until COMMIT.
        sqlite3_exec(held, "BEGIN; SELECT count(*) FROM PlayerState", nullptr, nullptr, nullptr);
        reading = true;
        // Once the save wants the file to itself, no new reader gets in.
        while (!saved && !sawTheSaveWait) {
            sawTheSaveWait =
                sqlite3_exec(probe, "SELECT count(*) FROM PlayerState", nullptr, nullptr, nullptr) == SQLITE_BUSY;
        }
        sqlite3_exec(held, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(probe);
        sqlite3_close(held);
    });
    while (!reading) std::this_thread::yield();

    const test::LogCapture log;
    saveAs(device, "after");
    saved = true;
    reader.join();
    EXPECT_TRUE(sawTheSaveWait);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(nicknameAfterRestart(device), "after");
}

TEST(Saving, OnlyTheNewestWaitingStoreGoesOutAndTheStampNeverFalls) {
    Device device;
    startHolding(device);
    // The clock reads 60, 120 and then -3480 seconds from the start. The first store goes out and
    // is held; the third replaces the second while that one waits, which leaves two requests. The
    // stamp ends at 60: the replaced store leaves no mark on it, and the earlier time of the third
    // does not pull it back.
    for (const test::Millis step : {test::MINUTE, test::MINUTE, -test::HOUR}) {
        device.platform.virtualClock().epoch += step;
        saveAs(device, "game");
    }
    while (device.network().held() > 0) {
        device.network().release(STORE_OK);
        device.settle();
    }
    EXPECT_EQ(device.network().requests.size(), 2u);
    device.start();
    EXPECT_EQ(device.game().save_timestamp, START_SECONDS + 60);
}

TEST(Saving, ALateConfirmationDoesNotBringBackAReplacedGame) {
    for (const bool savingStaysOn : {true, false}) {
        Device device;
        startHolding(device);
        saveAs(device, "old");
        // The old store is still unconfirmed when the new game is saved offline, which sends no
        // second request. The confirmation then arrives, with saving on or off, and must not put
        // the old game over the new one.
        device.saves().setOnlyOffline(true);
        device.saves().save(*makeRef<PlayerState>(device.platform));
        device.saves().saveEnabled = savingStaysOn;
        device.network().release(STORE_OK);
        device.settle();
        EXPECT_EQ(device.network().requests.size(), 1u);
        EXPECT_EQ(nicknameAfterRestart(device), "");
    }
}

TEST(Saving, AGameMovesToASecondDeviceThroughTheServer) {
    test::TestServer server;
    Device phone("phone");
    Device tablet("tablet-2");
    for (Device* device : {&phone, &tablet}) {
        server.serve(device->platform);
        device->start();
        // Settling lets both devices register, which leaves in random.txt the secret that logIn
        // needs.
        device->settle();
    }
    logIn(server, phone, "ann");
    saveAs(phone, "from the phone");
    phone.settle();
    EXPECT_EQ(phone.game().save_timestamp, START_SECONDS);

    const auto loads = test::recordEvents(tablet.saves(), {SkelEvents::SAVE_LOADED});
    logIn(server, tablet, "ann");
    ASSERT_EQ(loads->types.size(), 1u);
    EXPECT_EQ(tablet.saves().loadedPlayerState()->save_timestamp, START_SECONDS);
    tablet.saves().setOnlyOffline(true);
    tablet.saves().save(*tablet.saves().loadedPlayerState());

    // From here on the tablet sends the phone's id with its own secret.
    EXPECT_EQ(nicknameAfterRestart(tablet), "from the phone");
    EXPECT_EQ(tablet.http().deviceID(), "phone");
    logIn(server, tablet, "ann");
    saveAs(tablet, "from the tablet");
    tablet.settle();
    phone.saves().loadOnline();
    phone.settle();
    EXPECT_EQ(phone.saves().loadedPlayerState()->nickname, "from the tablet");
}

}  // namespace
