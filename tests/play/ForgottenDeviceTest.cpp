/*
 * Plays through what happens when the server's database loses a device that is still in use. Rows
 * are deleted directly in the database file, and the next save has to leave the device with a new
 * secret. A second player then logs in under the same name and loads the save, which proves that
 * the first one's later progress still reached the account.
 */
#include "data/net/HttpConnector.h"
#include "platform/desktop/Sqlite.h"
#include "play/Friends.h"
#include "popups/system/ExitNotificationPopup.h"
#include "popups/system/SaveChoiceWindow.h"
#include "social/FriendManager.h"
#include "support/TestServer.h"

namespace test {
namespace {

using namespace skv;

class ForgottenDeviceTest : public PlayTest {
protected:
    ForgottenDeviceTest() { server = &localServer; }

    static void startWithGold(Player& player, int gold) {
        const SavedShelter shelter = SavedShelter::small();
        shelter->currencies->gold = gold;
        player.start(shelter);
    }
    static void save(Player& player) {
        player.context().friendManager().dispatch(SkelEvents::SAVE_GAME);
        player.wait(200);
    }
    std::string secretFile() const { return platform().files->read(platform::Folder::STORAGE, "random.txt").value(); }

    // As the server does when it makes room: the device goes with its secrets and ties.
    void forgetDevice(const std::string& device) const {
        const auto database = platform::Sqlite().open(localServer.path() + "/server.db", platform::SqlMode::READ_WRITE);
        // Each entry gives a table and its key column, which completes the statement; the device
        // id is bound to the placeholder.
        for (const char* table :
             {"Devices WHERE Id", "Secrets WHERE Device", "OwnSecrets WHERE Device", "Ties WHERE Device"})
            database->execute(std::string("DELETE FROM ") + table + " = ?", {device});
    }

    TestServer localServer;
};

TEST_F(ForgottenDeviceTest, ADeviceThatTheServerPutOutRegistersAnewAndKeepsItsPlayer) {
    startWithGold(*this, 111);
    logIn(*this, "Ann");
    save(*this);
    // Read before the rows go, since the comparison below needs the secret that the server is
    // about to lose.
    const std::string secret = secretFile();
    forgetDevice(context().http().deviceID());

    save(*this);
    EXPECT_NE(secretFile(), secret);
    // The kept login proves the new secret at the next start.
    restart();
    // 444 differs from the 111 and 222 that the two games start with, so finding it in the second
    // game means that this save was loaded there.
    money().gold = 444;
    save(*this);

    Player second;
    second.server = server;
    startWithGold(second, 222);
    logIn(second, "Ann");
    second.window<SaveChoiceWindow>();
    second.tapText(text::SaveChoiceLoad);
    second.window<ExitNotificationPopup>();
    second.restart();
    EXPECT_EQ(second.money().gold, 444);
}

}  // namespace
}  // namespace test
