#pragma once

#include <memory>
#include <string>

#include "enums/Prelude.h"

namespace platform {
class SqlConnection;
struct Platform;
}  // namespace platform

namespace skv {

class PlayerState;

// The local save: a small database that holds one record and the id of the device that wrote it.
class SaveFile {
public:
    explicit SaveFile(platform::Platform& platform);
    ~SaveFile();

    // This device's record, if there is one. A damaged file is set aside under another name, and counts as none.
    // Throws SqlError for a file that cannot be used just now, and leaves that as it is.
    Ref<PlayerState> open();
    // Replaces the record whole, or logs why not and leaves the previous one. Another device's record is first set
    // aside under another name, with the file that holds it.
    void write(const PlayerState& state);

    // Whether the last open found the file damaged, and so set it aside.
    bool setAsideDamaged() const { return _setAsideDamaged; }

private:
    Ref<PlayerState> read();
    // Renames the file to the first free name with the suffix and a number.
    void setAside(std::string_view suffix);

    platform::Platform& _platform;
    std::string _deviceId;
    std::unique_ptr<platform::SqlConnection> _sqlConnection;
    bool _setAsideDamaged = false;
    // The open file holds the record of another device.
    bool _foreign = false;
};

}  // namespace skv
