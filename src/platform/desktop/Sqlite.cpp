#include "platform/desktop/Sqlite.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <map>
#include <string_view>

namespace platform {

namespace {

// Another reader, such as a backup, may hold the file for a moment: a save waits that long for it rather than fail.
constexpr int LOCK_WAIT_MILLIS = 2000;

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

constexpr std::size_t MOST_STATEMENTS_KEPT = 16;
// As many links as the system itself follows in one path.
constexpr int MAX_LINKS = 40;

int bindValue(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *whole);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value)) {
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

SqlValue columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default:
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
    }
}

// The system's files as SQLite knows them, but for one thing: the folders of a path are taken as they are given.
// SQLite would follow every link in it, and then reach the file and its journals by where the links led at that
// moment, where a path through a trusted folder's descriptor is to reach the folder that was checked, wherever it is
// now. The file itself, which SQLite opens only once it is no link, is followed as long as it leads to another name
// in the same folder, so that its journals lie beside the file that it names; a link that leads anywhere else would
// put the database and its journals out of the folder, and is not followed at all.
class NamedAsGiven {
public:
    static const char* name() {
        static const NamedAsGiven registered;
        return registered._vfs.zName;
    }

private:
    NamedAsGiven() : _vfs(*sqlite3_vfs_find(nullptr)) {
        // The rest, the system's own data too, is the system's.
        _vfs.zName = "skelvane-named-as-given";
        _vfs.xFullPathname = fullPathname;
        _system = sqlite3_vfs_find(nullptr);
        sqlite3_vfs_register(&_vfs, 0);
    }

    static int fullPathname(sqlite3_vfs*, const char* name, int size, char* full) {
        if (name[0] != '/') return _system->xFullPathname(_system, name, size, full);
        std::string path = name;
        std::string target(PATH_MAX, '\0');
        for (int links = 0; links < MAX_LINKS; ++links) {
            const ssize_t length = readlink(path.c_str(), target.data(), target.size());
            if (length <= 0) break;
            const std::string_view step(target.data(), length);
            if (step.find('/') != std::string_view::npos) return SQLITE_CANTOPEN;
            path = path.substr(0, path.rfind('/') + 1).append(step);
        }
        if (static_cast<int>(path.size()) >= size) return SQLITE_CANTOPEN;
        std::strcpy(full, path.c_str());
        return SQLITE_OK;
    }

    sqlite3_vfs _vfs;
    static inline sqlite3_vfs* _system = nullptr;
};

class Connection final : public SqlConnection {
public:
    Connection(const std::string& path, int flags) {
        sqlite3* opened = nullptr;
        const int code = sqlite3_open_v2(path.c_str(), &opened, flags, NamedAsGiven::name());
        _database.reset(opened);
        check(code);
        check(sqlite3_busy_timeout(opened, LOCK_WAIT_MILLIS));
        check(sqlite3_db_config(opened, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr));
        check(sqlite3_db_config(opened, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr));
    }

    SqlResult execute(std::string_view text, const std::vector<SqlValue>& values) override {
        sqlite3_stmt* prepared = this->prepared(text);
        // Left ready for the next run, whatever becomes of this one.
        const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> ready(prepared, [](sqlite3_stmt* statement) {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
        });
        int index = 0;
        for (const SqlValue& value : values) check(bindValue(prepared, ++index, value));

        SqlResult result;
        const int columns = sqlite3_column_count(prepared);
        for (int i = 0; i < columns; ++i) result.columns.emplace_back(sqlite3_column_name(prepared, i));
        while (check(sqlite3_step(prepared)) == SQLITE_ROW) {
            auto& row = result.rows.emplace_back();
            for (int i = 0; i < columns; ++i) row.push_back(columnValue(prepared, i));
        }
        return result;
    }

private:
    // A statement that runs again is not compiled again: a save runs the same few each time. The few that a
    // connection keeps are forgotten all at once when it meets more.
    sqlite3_stmt* prepared(std::string_view text) {
        const auto known = _statements.find(text);
        if (known != _statements.end()) return known->second.get();
        if (_statements.size() >= MOST_STATEMENTS_KEPT) _statements.clear();
        sqlite3_stmt* made = nullptr;
        check(sqlite3_prepare_v2(_database.get(), text.data(), static_cast<int>(text.size()), &made, nullptr));
        Statement statement(made, sqlite3_finalize);
        return _statements.emplace(std::string(text), std::move(statement)).first->second.get();
    }

    void rollBack() noexcept override { sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

    int check(int code) const {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
        throw SqlError(sqlite3_errmsg(_database.get()), code == SQLITE_CORRUPT || code == SQLITE_NOTADB);
    }

    Database _database{nullptr, sqlite3_close};
    // Finalised before the database closes.
    std::map<std::string, Statement, std::less<>> _statements;
};

}  // namespace

std::vector<std::string> Sqlite::filesOf(const std::string& name) {
    return {name, name + "-journal", name + "-wal", name + "-shm"};
}

std::unique_ptr<SqlConnection> Sqlite::open(const std::string& path, SqlMode mode) {
    if (mode == SqlMode::READ_ONLY) return std::make_unique<Connection>(path, SQLITE_OPEN_READONLY);

    // SQLite would make the file readable by all. Its journals take the file's own permissions.
    const int created = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (created >= 0) close(created);
    return std::make_unique<Connection>(path, SQLITE_OPEN_READWRITE);
}

}  // namespace platform
