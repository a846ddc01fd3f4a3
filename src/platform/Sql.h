#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// NULL, INTEGER, REAL, or the bytes of a TEXT or BLOB.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

struct SqlResult {
    std::vector<std::string> columns;
    std::vector<std::vector<SqlValue>> rows;
};

class SqlError : public std::runtime_error {
public:
    SqlError(const std::string& message, bool damaged) : std::runtime_error(message), _damaged(damaged) {}

    // The file's content is at fault, as opposed to a lock, a permission or a full disk.
    bool damaged() const { return _damaged; }

private:
    bool _damaged;
};

// One open database. It answers inside the call; whoever wants a later answer posts the call to the Loop.
class SqlConnection {
public:
    virtual ~SqlConnection() = default;

    // Runs one statement with the values bound to its parameters, in order. Throws SqlError.
    virtual SqlResult execute(std::string_view statement, const std::vector<SqlValue>& values = {}) = 0;

    // Keeps all that the work executes, or nothing of it if it throws.
    template <class Work>
    void transaction(Work&& work) {
        execute("BEGIN IMMEDIATE");
        try {
            work();
            execute("COMMIT");
        } catch (...) {
            rollBack();
            throw;
        }
    }

protected:
    // Undoes the open transaction, if the failure has left one.
    virtual void rollBack() noexcept = 0;
};

enum class SqlMode {
    READ_ONLY,   // the file may come from outside, so its schema is not trusted
    READ_WRITE,  // a missing file is made, owner-only
};

class Sql {
public:
    virtual ~Sql() = default;

    // Opens the file at a path from Files::path. Throws SqlError; a damaged file may only fail its first statement.
    virtual std::unique_ptr<SqlConnection> open(const std::string& path, SqlMode mode) = 0;
};

}  // namespace platform
