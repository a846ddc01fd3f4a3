/*
 * Keeps the game as one encoded text in a database file, beside the id of the device that wrote
 * it. `open` loads it, and renames a damaged file to start a new one. `write` needs the connection
 * that a successful `read` leaves behind. A save from another device is not loaded, and stays in
 * place until the first `write` renames it.
 */
#include "data/save/SaveFile.h"

#include "context/DeviceInfo.h"
#include "data/records/PlayerState.h"
#include "data/records/RecordCodec.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Sql.h"

namespace skv {

using platform::Folder;
using platform::SqlError;

namespace {

constexpr std::string_view FILE_NAME = "state.db";
constexpr bool DAMAGED = true;
constexpr std::string_view DAMAGED_SUFFIX = ".damaged-";
constexpr std::string_view FOREIGN_SUFFIX = ".other-device-";

// The text in the only column of a table's first row.
std::optional<std::string> firstText(platform::SqlConnection& connection, std::string_view table,
                                     const std::string& column) {
    connection.execute(concat("CREATE TABLE IF NOT EXISTS ", table, " (", column, " TEXT)"));
    const platform::SqlResult result = connection.execute(concat("SELECT * FROM ", table));
    // SELECT * makes this check notice extra columns as well as a wrong name.
    if (result.columns != std::vector{column}) throw SqlError("a table has the wrong columns", DAMAGED);
    if (result.rows.empty()) return std::nullopt;
    const auto* text = std::get_if<std::string>(&result.rows.front().front());
    // A cell that holds no text gives an empty string, which still counts as a saved row, unlike
    // nullopt.
    return text ? *text : "";
}

}  // namespace

SaveFile::SaveFile(platform::Platform& platform)
    : _platform(platform), _deviceId(DeviceInfo::getDeviceId(*platform.device)) {}

SaveFile::~SaveFile() = default;

Ref<PlayerState> SaveFile::open() {
    _setAsideDamaged = false;
    try {
        return read();
    } catch (const SqlError& error) {
        // Other errors leave the file where it is and go to the caller.
        if (!error.damaged()) throw;
        logError("The saved game is damaged:", error.what());
        setAside(DAMAGED_SUFFIX);
        _setAsideDamaged = true;
        return read();
    }
}

Ref<PlayerState> SaveFile::read() {
    // If anything below throws, this stays empty and `write` refuses to save.
    _sqlConnection.reset();
    auto connection =
        _platform.sql->open(_platform.files->path(Folder::STORAGE, FILE_NAME).value(), platform::SqlMode::READ_WRITE);
    const auto encoded = firstText(*connection, "PlayerState", "State");
    const auto writer = firstText(*connection, "Secret", "Key");

    Ref<PlayerState> state;
    // A save without a device id counts as this device's own.
    _foreign = encoded && writer.value_or(_deviceId) != _deviceId;
    if (encoded && !_foreign) {
        state = decodeRecord<PlayerState>(*encoded);
        if (!state) throw SqlError("its record cannot be decoded", DAMAGED);
    }
    _sqlConnection = std::move(connection);
    return state;
}

void SaveFile::setAside(std::string_view suffix) {
    std::string name;
    // Takes the first free number: state.db.damaged-1, or state.db.damaged-2 if that exists.
    for (int number = 1; name.empty() || _platform.files->exists(Folder::STORAGE, name); ++number) {
        name = concat(FILE_NAME, suffix, number);
    }
    if (!_platform.files->rename(FILE_NAME, name)) throw SqlError("it cannot be set aside", DAMAGED);
    logInfo("The saved game is kept as", name);
}

void SaveFile::write(const PlayerState& state) {
    if (!_sqlConnection) return logError("Cannot save the game: the save is not open");
    try {
        // The open connection follows the file to its new name, and is then replaced by one on a new file.
        if (_foreign) {
            setAside(FOREIGN_SUFFIX);
            // The new file has no record, so this clears `_foreign` and the renaming happens once.
            read();
        }
        const std::string encoded = encodeRecord(state);
        // One transaction, so the record and the device id change together or not at all.
        _sqlConnection->transaction([&] {
            _sqlConnection->execute("DELETE FROM PlayerState");
            _sqlConnection->execute("DELETE FROM Secret");
            _sqlConnection->execute("INSERT INTO Secret (Key) VALUES (?)", {_deviceId});
            _sqlConnection->execute("INSERT INTO PlayerState (State) VALUES (?)", {encoded});
        });
    } catch (const SqlError& error) {
        // The failure is only logged; the caller gets no sign of it.
        logError("Cannot save the game:", error.what());
    }
}

}  // namespace skv
