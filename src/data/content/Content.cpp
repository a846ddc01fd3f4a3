/*
 * Runs the queries one by one on a single SQLite connection, from turns of the platform's loop.
 * Statements issued before the file has been tried wait in a list; later ones are posted at once.
 * Each of them goes through `succeeds`, which opens the connection on demand and falls back on the
 * packaged file.
 */
#include "data/content/Content.h"

#include "platform/Files.h"
#include "platform/Host.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Text.h"

namespace skv {

void Content::init(std::string path) {
    _path = std::move(path);
    _connection.reset();
    _platform.loop->post(strongCall(this, &Content::open));
}

void Content::issue(Statement statement) {
    if (_opened) {
        _platform.loop->post(strongCall(this, &Content::execute, std::move(statement)));
    } else {
        _waiting.push_back(std::move(statement));
    }
}

void Content::open() {
    // SQLite opens anything; only a statement shows whether it is a database.
    const bool usable = succeeds([](platform::SqlConnection& sql) { sql.execute("SELECT 1 FROM Parameters LIMIT 1"); });
    _opened = true;
    // `_opened` must be set by now, or the statements would go straight back to the waiting list.
    // Posting them before CONNECT is sent keeps them ahead of queries that its listeners issue.
    for (Statement& statement : std::exchange(_waiting, {})) issue(std::move(statement));
    if (usable) return dispatch(CONNECT);
    _platform.host->fail(platform::concat("The game's file ", FILE_NAME, " is missing or damaged."));
}

void Content::execute(const Statement& statement) {
    Table rows;
    const bool answered =
        succeeds([&](platform::SqlConnection& sql) { rows = sql.execute(statement.sql, statement.arguments).rows; });
    statement.deliver(answered ? &rows : nullptr);
}

bool Content::succeeds(const std::function<void(platform::SqlConnection&)>& work) {
    while (!_failed) {
        try {
            if (!_connection) _connection = _platform.sql->open(_path, platform::SqlMode::READ_ONLY);
            work(*_connection);
            return true;
        } catch (const platform::SqlError& error) {
            logError("Content: cannot read", _path, error.what());
        }
        _connection.reset();
        const std::string packaged = _platform.files->path(platform::Folder::APPLICATION, FILE_NAME).value();
        // The exchange returns the path that has just failed. If that was the packaged file
        // already, nothing is left to try; otherwise the loop runs `work` again from its start.
        _failed = std::exchange(_path, packaged) == packaged;
        if (_failed) _platform.host->fail("The game's data cannot be read. Please install Skelvane again.");
    }
    return false;
}

}  // namespace skv
