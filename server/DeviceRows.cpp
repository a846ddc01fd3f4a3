#include "server/DeviceRows.h"

#include <chrono>

#include "platform/Text.h"
#include "server/GameCall.h"

namespace server {

namespace {

// A table's rows that name a device, as ?1, and their columns as json_object takes them. Those that name its
// secrets come before the secrets themselves.
struct Naming {
    std::string_view table;
    std::string_view columns;
    std::string_view condition;
};

constexpr Naming NAMING[] = {
    {"Vouches", "'Secret', Secret, 'Player', Player", "Secret IN (SELECT Secret FROM Secrets WHERE Device = ?1)"},
    {"Secrets", "'Secret', Secret, 'Device', Device, 'Player', Player", "Device = ?1"},
    {"OwnSecrets", "'Device', Device, 'Secret', Secret", "Device = ?1"},
    {"Ties", "'Device', Device, 'Player', Player", "Device = ?1"},
    {"FriendRequests", "'Asker', Asker, 'Asked', Asked, 'Accepted', Accepted", "Asker = ?1 OR Asked = ?1"},
    {"Rejections", "'Asker', Asker, 'Asked', Asked, 'Until', Until", "Asker = ?1 OR Asked = ?1"},
    {"Devices", "'Id', Id, 'Code', Code, 'Info', Info, 'Registered', Registered, 'Used', Used", "Id = ?1"},
};

void removeDevice(Tables& tables, const std::string& device, bool keepAside) {
    for (const Naming& naming : NAMING) {
        if (keepAside) {
            tables.run(platform::concat("INSERT INTO SetAside SELECT '", naming.table, "', json_object(",
                                        naming.columns, ") FROM ", naming.table, " WHERE ", naming.condition),
                       {device});
        }
        tables.run(platform::concat("DELETE FROM ", naming.table, " WHERE ", naming.condition), {device});
    }
}

}  // namespace

std::int64_t nowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void prepareDevices(Database& database) {
    database.createTables({"SetAside (Kind TEXT NOT NULL, Row TEXT NOT NULL)"});
    database.transact([](Tables& tables) {
        // An older database knew nothing of these times: its devices count from now.
        if (!tables.text("SELECT name FROM pragma_table_info('Devices') WHERE name = 'Used'")) {
            tables.run("ALTER TABLE Devices ADD COLUMN Registered INTEGER NOT NULL DEFAULT 0");
            tables.run("ALTER TABLE Devices ADD COLUMN Used INTEGER NOT NULL DEFAULT 0");
            tables.run("UPDATE Devices SET Registered = ?1, Used = ?1", {nowMillis()});
        }
        // Registering took such ids once. Served, one would stand for a player or for another device's code.
        for (const std::string& id : tables.texts("SELECT Id FROM Devices")) {
            if (isSocialId(id) || isFriendCode(id)) removeDevice(tables, id, true);
        }
    });
    database.createIndexes({"DevicesByUse ON Devices (Used)"});
}

void noteDeviceUse(Tables& tables, const std::string& device) {
    tables.run("UPDATE Devices SET Used = ? WHERE Id = ?", {nowMillis(), device});
}

// A registration counts as a use, so that one device in use never goes for another that is merely new. A device
// depends on another while a friend request waits between them, but only while that one is in use, so that devices
// which ask one another do not hold their places for good.
bool dropLeastUsedDevice(Tables& tables, const Limits& limits) {
    const std::int64_t graceEnded = nowMillis() - limits.graceSeconds * 1000;
    const auto unused = tables.text(
        "SELECT Id FROM Devices AS d WHERE Used <= ?1 AND NOT EXISTS (SELECT 1 FROM FriendRequests AS f JOIN "
        "Devices AS o ON o.Id = iif(f.Asker = d.Id, f.Asked, f.Asker) WHERE (f.Asker = d.Id OR f.Asked = d.Id) AND "
        "o.Id != d.Id AND o.Used > ?1) ORDER BY Used, rowid LIMIT 1",
        {graceEnded});
    if (!unused) return false;
    removeDevice(tables, *unused, false);
    return true;
}

}  // namespace server
