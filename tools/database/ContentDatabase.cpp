/*
 * Builds an SQLite database in memory from SQL scripts and traces faulty rows back to the script
 * line that made them. Before each statement runs, its file and line go into _place; an update
 * hook copies that into _origins for every row the hook reports, and check looks it up for its
 * messages. SQLite errors are reported with the same _place. Helper tables are temporary, so
 * scripts can read them while bytes, which serialises only the main schema, leaves them out.
 */
#include "database/ContentDatabase.h"

#include "core/Faults.h"
#include "lang/TextSource.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

std::string textOf(const unsigned char* text) {
    // An SQL NULL becomes an empty string, which check and describeRow take to mean that no row id
    // was given.
    return text ? reinterpret_cast<const char*>(text) : "";
}

// text(name): the id of an English text.
void textId(sqlite3_context* call, int, sqlite3_value** arguments) {
    const auto& ids = *static_cast<const std::map<std::string, int>*>(sqlite3_user_data(call));
    const std::string name = textOf(sqlite3_value_text(arguments[0]));
    if (const auto found = ids.find(name); found != ids.end()) {
        sqlite3_result_int(call, found->second);
    } else {
        // The error makes the calling statement fail, so rowsOf throws with that statement's file
        // and line.
        sqlite3_result_error(call, ("there is no text named " + name).c_str(), -1);
    }
}

// nice(x): a whole number with two significant digits, as a price tag would have.
void nice(sqlite3_context* call, int, sqlite3_value** arguments) {
    const double value = sqlite3_value_double(arguments[0]);
    // The unit grows until fewer than three digits stand before it: 12480 gets unit 1000 and
    // becomes 12000, and 996 gets unit 10 and becomes 1000. Values below 100 are only rounded to
    // whole numbers.
    double unit = 1;
    while (std::isfinite(value) && value >= 100 * unit) unit *= 10;
    sqlite3_result_int64(call, std::llround(std::round(value / unit) * unit));
}

std::string_view withoutLeadingComments(std::string_view sql) {
    for (;;) {
        // Clearing the front before each statement makes the line number point at the statement
        // itself, and leaves an empty view after closing comments, which ends the loop in
        // runScript.
        sql.remove_prefix(std::min(sql.find_first_not_of(" \t\r\n"), sql.size()));
        if (!sql.starts_with("--")) return sql;
        sql.remove_prefix(std::min(sql.find('\n'), sql.size()));
    }
}

sqlite3* openInMemory() {
    sqlite3* connection = nullptr;
    sqlite3_open(":memory:", &connection);
    return connection;
}

}  // namespace

ContentDatabase::ContentDatabase(const Build& build) : _connection(openInMemory(), sqlite3_close) {
    std::vector<Row> texts;
    // The ids must be in place before any script runs, because text() looks names up in this map.
    for (const auto& [id, source] : readTexts(build, ENGLISH)) {
        _textIds[source.name] = id;
        texts.push_back({std::to_string(id), source.name, source.text});
    }
    // Added before the update hook exists, so these rows have no origin, and check names its own
    // script for a fault in them.
    addTable("Texts (id INTEGER PRIMARY KEY, name TEXT, text TEXT)", texts);
    addFunctions();

    const Path folder = build.content / "database";
    for (const Path& script : listFiles(folder, ".sql")) {
        // listFiles also goes into subfolders, and this test keeps those scripts, such as the
        // checks, from running here. The files come sorted, so their names decide which script
        // runs first.
        if (script.parent_path() == folder) runScript(script);
    }
}

void ContentDatabase::addFunctions() {
    // SQLite keeps the address of _textIds, and the hook below keeps this, so the object must stay
    // where it is while the connection is open.
    sqlite3_create_function(_connection.get(), "text", 1, SQLITE_UTF8, &_textIds, textId, nullptr, nullptr);
    sqlite3_create_function(_connection.get(), "nice", 1, SQLITE_UTF8, nullptr, nice, nullptr, nullptr);
    const auto noteOrigin = [](void* self, int, const char*, const char* table, sqlite3_int64 rowId) {
        auto& database = *static_cast<ContentDatabase*>(self);
        // The kind of change is ignored, so a row that a later statement updates is traced to that
        // later one.
        database._origins[table][rowId] = database._place;
    };
    sqlite3_update_hook(_connection.get(), noteOrigin, this);
}

void ContentDatabase::addTable(const std::string& declaration, const std::vector<Row>& rows) {
    run("CREATE TEMP TABLE " + declaration);
    for (const Row& row : rows) {
        // The table's name is what stands before the first space, so the declaration needs one
        // there. Three cells give "(?, ?, ?)", which must match the number of columns.
        std::string insert = "INSERT INTO " + declaration.substr(0, declaration.find(' ')) + " VALUES (?";
        for (std::size_t cell = 1; cell < row.size(); ++cell) insert += ", ?";
        run(insert + ")", row);
    }
}

void ContentDatabase::check(const Path& script) {
    Faults faults;
    // Each answered row needs at least three columns; at throws on a shorter one.
    for (const Row& fault : runScript(script)) {
        const std::string& table = fault.at(0);
        const std::string& rowId = fault.at(1);
        const auto& origins = _origins[table];
        // Without a row id the fault concerns the whole table, and the origin of its lowest
        // recorded row id stands in. If the table has no origins, the check script is named
        // instead.
        const auto origin = rowId.empty() ? origins.begin() : origins.find(std::stoll(rowId));
        faults.add(origin != origins.end() ? origin->second : script.string(),
                   describeRow(table, rowId) + ": " + fault.at(2));
    }
    faults.throwIfAny();
}

std::string ContentDatabase::bytes() const {
    sqlite3_int64 size = 0;
    // With flags 0 SQLite hands over a copy of its own allocation, which must go back through
    // sqlite3_free.
    const std::unique_ptr<unsigned char, void (*)(void*)> image(sqlite3_serialize(_connection.get(), "main", &size, 0),
                                                                sqlite3_free);
    if (!image) fail();
    return {image.get(), image.get() + size};
}

std::vector<ContentDatabase::Row> ContentDatabase::runScript(const Path& script) {
    const std::string source = readFile(script);
    std::vector<Row> answered;
    for (std::string_view rest = withoutLeadingComments(source); !rest.empty(); rest = withoutLeadingComments(rest)) {
        // Set before prepare, so that a syntax error is reported at this line too. rest is a view
        // into source, so the newlines before it give the line number.
        _place = script.string() + ":" + std::to_string(1 + std::count(source.data(), rest.data(), '\n'));
        // prepare moves rest past one statement, which runs to its end before the next is
        // prepared; a later statement can thus use a table made by an earlier one.
        for (Row& row : rowsOf(prepare(rest))) answered.push_back(std::move(row));
    }
    return answered;
}

ContentDatabase::Statement ContentDatabase::prepare(std::string_view& sql) {
    sqlite3_stmt* statement = nullptr;
    const char* end = nullptr;
    if (sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, &end) !=
        SQLITE_OK) {
        fail();
    }
    sql.remove_prefix(end - sql.data());
    return {statement, sqlite3_finalize};
}

std::vector<ContentDatabase::Row> ContentDatabase::run(std::string_view sql, const Row& parameters) {
    const Statement statement = prepare(sql);
    int index = 0;
    for (const std::string& value : parameters) {
        // SQLITE_STATIC means that SQLite makes no copy: the parameters must live until rowsOf has
        // stepped through the statement, as they do here.
        sqlite3_bind_text(statement.get(), ++index, value.c_str(), -1, SQLITE_STATIC);
    }
    return rowsOf(statement);
}

std::vector<ContentDatabase::Row> ContentDatabase::rowsOf(const Statement& statement) {
    std::vector<Row> rows;
    int status = SQLITE_DONE;
    // A piece of SQL with nothing to run, such as a block comment, prepares to a null statement
    // and answers no rows.
    while (statement && (status = sqlite3_step(statement.get())) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
            // Copied at once, because SQLite's pointer is good only until the next step.
            row.push_back(textOf(sqlite3_column_text(statement.get(), column)));
        }
    }
    if (status != SQLITE_DONE) fail();
    return rows;
}

// A row is known to its author by its first values rather than by its number.
std::string ContentDatabase::describeRow(const std::string& table, const std::string& rowId) {
    constexpr std::size_t VALUES_SHOWN = 4;
    if (rowId.empty()) return table;
    std::string values;
    // The table name is quoted as an identifier, since a parameter can stand only for a value. The
    // row id is bound as text and converted for the comparison with rowid.
    for (const Row& row : run("SELECT * FROM \"" + table + "\" WHERE rowid = ?", {rowId})) {
        for (std::size_t i = 0; i < std::min(row.size(), VALUES_SHOWN); ++i) values += (i ? ", " : "") + row[i];
    }
    return table + " row " + rowId + " (" + values + ")";
}

void ContentDatabase::fail() const {
    throw std::runtime_error(_place + ": " + sqlite3_errmsg(_connection.get()));
}

}  // namespace tools
