#pragma once

#include <optional>
#include <string>
#include <vector>

#include "enums/FloorType.h"
#include "platform/Sql.h"

namespace skv {

// Takes the cells of one row from left to right. The database may have been downloaded, so a cell may hold anything:
// one that is no number reads as 0, or as nothing where that can be said.
class RowReader {
public:
    explicit RowReader(const std::vector<platform::SqlValue>& cells) : _cells(cells) {}

    int whole() { return optionalWhole().value_or(0); }
    double real() { return optionalReal().value_or(0); }
    bool flag() { return real() != 0; }
    FloorType floorType() { return static_cast<FloorType>(whole()); }
    std::optional<int> optionalWhole();
    std::optional<double> optionalReal();
    std::string text();

private:
    const std::vector<platform::SqlValue>& _cells;
    std::size_t _next = 0;
};

}  // namespace skv
