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
    // Replaces the record whole, or logs why not and leaves the previous one.
    void write(const PlayerState& state);

private:
    Ref<PlayerState> read();
    void setAside();

    platform::Platform& _platform;
    std::string _deviceId;
    std::unique_ptr<platform::SqlConnection> _sqlConnection;
};

}  // namespace skv
