/*
 * Runs the game as a child process on a temporary data folder, and reads its save from outside. A
 * Program forks, starts the game through env with its log going to a file, and in two of its
 * constructors polls that log until the game has loaded. The process id is the shared state: it
 * turns to zero once the child has been reaped, so that no later call signals it. DataFolder
 * writes a save before a run and reads it back from a copy, even while the game runs or after it
 * was killed.
 */
#include "program/Program.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "data/save/SaveFile.h"
#include "support/TestServer.h"
#include "support/UserTables.h"

namespace test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const std::string DEVICE_ID = "0123456789abcdef0123456789abcdef";
const std::string SAVE = "state.db";
const std::string JOURNAL = "state.db-journal";
// A read waits this long for a save of the program's to end.
constexpr int LOCK_WAIT_MILLIS = 60'000;

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

Database openDatabase(const std::string& path, int flags) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
    // SQLite can hand out a handle even when opening fails, so it gets its owner before the code
    // is checked. The message comes from the code alone and needs no handle.
    Database database(opened, sqlite3_close);
    if (code != SQLITE_OK) throw std::runtime_error("cannot open " + path + ": " + sqlite3_errstr(code));
    sqlite3_busy_timeout(opened, LOCK_WAIT_MILLIS);
    return database;
}

// Must follow the call it checks directly, since the message is that of the connection's latest
// failure.
void check(sqlite3* database, int code) {
    if (code != SQLITE_OK && code != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(database));
}

// Copies the save as it stands between two of the program's saves, under SQLite's own lock. Answers false, and copies
// nothing, when a kill has left a save half done: then nothing writes, and reading the file would mend it.
bool copyBetweenSaves(const std::string& from, const std::string& to) {
    const Database source = openDatabase(from, SQLITE_OPEN_READONLY);
    // BEGIN alone takes no lock. The SELECT after it takes the shared one, and the open
    // transaction holds it until the source closes, so no save can change the file during the
    // copy.
    check(source.get(), sqlite3_exec(source.get(), "BEGIN", nullptr, nullptr, nullptr));
    const int read = sqlite3_exec(source.get(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    // A read-only connection cannot roll back a leftover journal and reports this code instead. It
    // is looked at before the check, which would throw on it.
    if (sqlite3_extended_errcode(source.get()) == SQLITE_READONLY_ROLLBACK) return false;
    check(source.get(), read);

    const Database target = openDatabase(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", source.get(), "main");
    if (!backup) throw std::runtime_error(sqlite3_errmsg(target.get()));
    // A step of -1 copies all the remaining pages at once; finishing then frees the backup and
    // gives the code to check.
    sqlite3_backup_step(backup, -1);
    check(target.get(), sqlite3_backup_finish(backup));
    return true;
}

}  // namespace

std::string programPath() {
    const char* given = std::getenv("SKELVANE_PROGRAM");
    // Swaps the last part of the assets path: /build/assets would give /build/skelvane.
    return given ? given : fs::path(assetsFolder()).replace_filename("skelvane");
}

void waitFor(const std::function<bool()>& condition, const std::string& what) {
    // The condition is tried at least once, and whatever it throws ends the wait at once and
    // reaches the caller.
    for (const auto end = std::chrono::steady_clock::now() + 3min; !condition(); std::this_thread::sleep_for(20ms)) {
        if (std::chrono::steady_clock::now() > end) throw std::runtime_error("waited in vain for " + what);
    }
}

DataFolder::DataFolder() {
    writeFile(path() + "/device-id", DEVICE_ID);
}

void DataFolder::save(const SavedShelter& shelter) const {
    TestPlatform idle(path(), {.uid = DEVICE_ID});
    shelter->deviceId = DEVICE_ID;
    skv::SaveFile file(idle);
    file.open();
    file.write(*shelter);
}

// Null means that there is no database file; other failures throw.
vantor::Ref<skv::PlayerState> DataFolder::saved() const {
    if (!has(SAVE)) return nullptr;
    const TempFolder copy;
    if (!copyBetweenSaves(path() + '/' + SAVE, copy.path() + '/' + SAVE)) {
        // The journal has to come along, since it holds the pages that undo the half-done save.
        // The target does not exist yet, as the refused copy returned before creating it.
        for (const std::string& name : {SAVE, JOURNAL}) fs::copy_file(path() + '/' + name, copy.path() + '/' + name);
    }
    // Opening may roll back the journal, which here changes only the copy.
    TestPlatform idle(copy.path(), {.uid = DEVICE_ID});
    return skv::SaveFile(idle).open();
}

bool DataFolder::has(const std::string& name) const {
    return fs::exists(path() + '/' + name);
}

Program::Program(const DataFolder& data, const TestServer& server, std::vector<std::string> variables) {
    start(data, std::move(variables), {"--server", server.address()});
    awaitLoad();
}

Program::Program(const DataFolder& data, std::vector<std::string> variables, const UserTables* tables) {
    start(data, std::move(variables), {}, tables);
    awaitLoad();
}

Program::Program(const DataFolder& data, std::vector<std::string> variables, const std::vector<std::string>& options,
                 Unawaited) {
    start(data, std::move(variables), options);
}

void Program::start(const DataFolder& data, std::vector<std::string> variables, const std::vector<std::string>& options,
                    const UserTables* tables) {
    // The GPU driver's own blocks would count as leaks.
    variables.insert(variables.end(), {"ASAN_OPTIONS=detect_leaks=0", "LANGUAGE=en"});
    // env replaces itself with the game, so the forked id stays the game's own. It sets the
    // variables in order, so the two added last win over the caller's. The game starts in the root
    // folder, where a relative path would lead elsewhere.
    std::vector<std::string> words = {"env", "--chdir=/"};
    words.insert(words.end(), variables.begin(), variables.end());
    words.insert(words.end(), {programPath(), "--data-dir", data.path()});
    words.insert(words.end(), options.begin(), options.end());
    // These pointers lead into the strings of words, which must not change from here on. The null
    // ends the list for execvp.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string logPath = _output.path() + "/log";
    // The child makes system calls alone, since the tests' own threads may hold what anything else would need.
    _id = fork();
    if (_id == 0) {
        const int output = open(logPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRWXU);
        // The duplicate loses the close-on-exec flag, so standard error survives the exec while
        // the first descriptor closes. Standard output is not redirected, so the log lacks it.
        if (output >= 0 && dup2(output, STDERR_FILENO) >= 0 && (!tables || tables->enter()))
            execvp("env", arguments.data());
        _exit(127);
    }
    if (_id < 0) throw std::runtime_error("cannot start " + programPath());
}

void Program::awaitLoad() {
    try {
        waitFor(
            [&] {
                int status = 0;
                // Zero means that the child still runs. Any other answer means it is gone, so the
                // id is cleared before the throw.
                if (waitpid(_id, &status, WNOHANG) == 0) return log().find("game started") != std::string::npos;
                _id = 0;
                throw NotStarted(status, log());
            },
            "the game to load");
    } catch (...) {
        // A constructor that throws gets no destructor call, so a game that is too slow to load is
        // killed here. After NotStarted the id is already zero and this does nothing.
        end(SIGKILL);
        throw;
    }
}

Program::~Program() {
    end(SIGKILL);
}

bool Program::hasOpen(const std::string& fileName) const {
    // A descriptor may close between the listing and the reading of its link. The error is then
    // swallowed, and the empty path matches no name.
    std::error_code closedMeanwhile;
    for (const auto& entry : fs::directory_iterator(platform::concat("/proc/", _id, "/fd"))) {
        if (fs::read_symlink(entry, closedMeanwhile).filename() == fileName) return true;
    }
    return false;
}

int Program::end(int signal) {
    int status = 0;
    // Taking the id out first makes a second call harmless: it sends nothing and answers 0.
    if (const pid_t id = std::exchange(_id, 0)) {
        // A traced child also reports its stops to waitpid, so the loop passes over those until
        // the real end.
        kill(id, signal);
        while (waitpid(id, &status, 0) == id && WIFSTOPPED(status)) continue;
    }
    return status;
}

int Program::awaitEnd() {
    std::optional<int> status;
    waitFor([&] { return (status = endedWith()).has_value(); }, "the game to end");
    return *status;
}

// The status is handed out once, by the call that reaps the child; awaitEnd keeps it for that
// reason.
std::optional<int> Program::endedWith() {
    int status = 0;
    if (waitpid(_id, &status, WNOHANG) != _id) return std::nullopt;
    _id = 0;
    return status;
}

std::string Program::log() const {
    // Read afresh from the file at each call, so it also works after the game has ended.
    return readFile(_output.path() + "/log");
}

}  // namespace test
