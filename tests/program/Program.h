#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "play/SavedShelter.h"

namespace test {

class TestServer;
class UserTables;

// The game's program: the one beside the tests, or the one that SKELVANE_PROGRAM names.
std::string programPath();

// Polls by the real clock, and throws when that has taken far too long.
void waitFor(const std::function<bool()>& condition, const std::string& what);

// Thrown when the game ends before it has loaded, with its wait status and what it said.
struct NotStarted : std::runtime_error {
    NotStarted(int status, const std::string& log)
        : std::runtime_error("the game did not start:\n" + log), status(status), log(log) {}

    int status;
    std::string log;
};

// A data folder for the real program.
class DataFolder : public TempFolder {
public:
    DataFolder();

    void save(const SavedShelter& shelter) const;
    // What a start would load, or null. It reads while the program may be saving, and leaves the mending of an
    // interrupted save to the program.
    vantor::Ref<skv::PlayerState> saved() const;
    bool has(const std::string& name) const;
};

// The game has been played once more on the save that was `before`, and has kept its floors. Only the tests have it.
void expectPlayedOnceMore(const DataFolder& data, const skv::PlayerState& before);

// The game as a process of its own: the one beside the tests, or the one that SKELVANE_PROGRAM names.
class Program {
public:
    // Returns once the game has loaded. It talks to the server given and to no other. The variables are "NAME=value".
    Program(const DataFolder& data, const TestServer& server, std::vector<std::string> variables = {});
    // Talks to the server that the build's own addresses lead to, as a player's game does; sees the tables given in
    // place of the machine's.
    Program(const DataFolder& data, std::vector<std::string> variables, const UserTables* tables = nullptr);
    // Returns at once, with the options given as well as the data folder.
    struct Unawaited {};
    Program(const DataFolder& data, std::vector<std::string> variables, const std::vector<std::string>& options,
            Unawaited);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    pid_t id() const { return _id; }
    bool hasOpen(const std::string& fileName) const;
    // Sends the signal, and answers with the wait status.
    int end(int signal);
    // Waits for the program to end by itself, and answers with the wait status.
    int awaitEnd();
    // The wait status once the program has ended by itself, without waiting for it.
    std::optional<int> endedWith();
    std::string log() const;

private:
    void start(const DataFolder& data, std::vector<std::string> variables, const std::vector<std::string>& options,
               const UserTables* tables = nullptr);
    void awaitLoad();

    TempFolder _output;
    pid_t _id = 0;
};

}  // namespace test
