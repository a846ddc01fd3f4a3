#pragma once

#include <string>
#include <vector>

#include "platform/Sql.h"

namespace platform {

class Sqlite final : public Sql {
public:
    // The files that the database of this name keeps beside it: itself, its journal, its log and its shared memory.
    static std::vector<std::string> filesOf(const std::string& name);

    // A database whose file is a link that leads out of its folder is not opened.
    std::unique_ptr<SqlConnection> open(const std::string& path, SqlMode mode) override;
};

}  // namespace platform
