#pragma once

#include "platform/Sql.h"

namespace platform {

class Sqlite final : public Sql {
public:
    std::unique_ptr<SqlConnection> open(const std::string& path, SqlMode mode) override;
};

}  // namespace platform
