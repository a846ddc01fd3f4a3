#pragma once

#include <httplib.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Limits.h"
#include "support/TestPlatform.h"

namespace test {

// The sanitizers' build keeps freed memory from being used again for a while, 256 MB of it by default; a server
// started while this lives keeps only a little, so that its resident memory is what it holds.
class SmallQuarantine {
public:
    // What it keeps of freed memory, in megabytes.
    static constexpr int KEPT_MB = 8;

    SmallQuarantine();
    ~SmallQuarantine();
    SmallQuarantine(const SmallQuarantine&) = delete;
    SmallQuarantine& operator=(const SmallQuarantine&) = delete;

private:
    std::optional<std::string> _before;
};

// The server's own program on a free loopback port, with a data folder of its own, as a player's machine runs it.
class ServerProcess : private TempFolder {
public:
    // `prepare` may put files into the data folder before the program starts.
    explicit ServerProcess(const std::vector<std::string>& options = {},
                           const std::function<void(const std::string& folder)>& prepare = {});
    ~ServerProcess();

    int port() const { return _port; }
    const std::string& folder() const { return path(); }
    // Bytes in the data folder, all files counted.
    std::uintmax_t folderBytes() const;
    // Ends the program, so that its database can be read.
    void stop();
    // Counts rows in the stopped server's database.
    std::int64_t count(const std::string& query) const;

    // A client of its own, for one thread.
    std::unique_ptr<httplib::Client> client() const;

    // Megabytes of the running program's memory: "VmRSS" what it holds now, "VmHWM" the most it has held.
    double megabytes(const std::string& field) const;
    // The processor time that the running program has taken so far, on all its threads; unlike the time it takes to
    // answer, it does not grow with what else the machine runs.
    std::chrono::duration<double> processorTime() const;
    // From now on, "VmHWM" is the most that it has held since.
    void forgetMostMemory() const;

private:
    pid_t _pid = -1;
    int _port = 0;
};

// What any client of the game server can do: sign with a secret it holds, or with the build's registration key.
struct GameClient {
    using Json = nlohmann::json;

    GameClient(const ServerProcess& server, std::string device);

    // The body as sent, and the reply.
    Json ask(const std::string& action, const Json& data = "", const std::string& secret = {}) const;
    Json sendBody(const std::string& body, const std::string& secret) const;
    std::string body(const std::string& action, const Json& data) const;
    std::string status(const std::string& action, const Json& data = "") const { return ask(action, data)["status"]; }
    // Registers the device, keeping the secret.
    GameClient& registered();

    // Logs in on the social network, showing proof of the secret; the token is kept.
    Json logIn(const std::string& name, const std::string& password = "pw");
    // What the game asks at every start with a kept login.
    Json me();
    Json social(const std::string& path, httplib::Params fields) const;

    std::unique_ptr<httplib::Client> http;
    std::string device;
    std::string secret;
    std::string player;
    std::string token;
};

// A saved game as the game encodes it, saved at `time` seconds, under a nickname that tells it apart.
std::string encodedGame(std::uint32_t time, const std::string& nickname);

// The public record that the suites' players store: "INFO" in Base64.
inline constexpr std::string_view PLAYER_INFO = "SU5GTw==";

// A player who has logged in and stored a game under his name, with PLAYER_INFO, whose copy on the server must
// come to no harm.
struct SavedPlayer : GameClient {
    SavedPlayer(const ServerProcess& server, const std::string& device, const std::string& name);

    std::string saved() const { return ask("get").value("data", ""); }
    std::string code() const { return ask("requests")["data"]["code"]; }
};

// The server works the requests that wait for a handler in turn until the oldest has waited this long; then the newest
// goes first.
inline constexpr std::chrono::seconds IN_TURN{1};

// A deadline for a server whose requests wait their turn behind heavy work: on a busy machine the default one can end
// a request before its turn has come. The attacks that use it are about what the work costs, not how soon it is done.
inline constexpr std::chrono::seconds PATIENT_DEADLINE{120};

// How long a player's store and get take while nobody attacks, in this run, on the machine as busy as it is then: the
// slowest answer of a few. While the server is attacked, a player may wait for a flood's requests in turn, but no
// longer than the server works them so, and for the work that the handlers are at; the attack's work shares the
// machine with his. Waiting for all that work, or for what it holds, takes far longer.
class UnattackedTime {
public:
    // The game is the one that he stores under attack, or an older one.
    UnattackedTime(const GameClient& player, const nlohmann::json& game);

    // How long each answer may take while the server is attacked.
    std::chrono::steady_clock::duration underAttack() const { return IN_TURN + ATTACKED_TIMES * _slowest; }

private:
    static constexpr int ATTACKED_TIMES = 50;
    std::chrono::steady_clock::duration _slowest{};
};

// Stores the game and gets it back, as a player does, each answer within the bound; says how long each took, and
// answers with the longer.
std::chrono::steady_clock::duration expectStoredAndGotInTime(const GameClient& player, const nlohmann::json& game,
                                                             std::chrono::steady_clock::duration bound);

// Runs the attack on threads of its own, `attackers` at once, each round after round up to `rounds`, and `meanwhile`
// once each attacker's first round has been answered; the attack stops when `meanwhile` is done.
void duringAttack(int attackers, int rounds, const std::function<void(int thread, int round)>& attack,
                  const std::function<void()>& meanwhile);

// A raw connection to the server, which sends as slowly as it likes.
class Trickle {
public:
    // The server's default deadline for a request, and time for it to be noticed.
    static constexpr std::chrono::seconds ANSWERED_BY{server::Limits{}.requestSeconds + 10};

    explicit Trickle(int port);
    ~Trickle();
    Trickle(const Trickle&) = delete;
    Trickle& operator=(const Trickle&) = delete;

    // Sends them all; false once the server has closed the connection, or has taken nothing for ten seconds.
    bool send(std::string_view bytes) const;
    // What the server says, once it has said something, or after the wait what it has said so far. By its default
    // deadline the server has answered or closed every connection, however long the work before took it.
    std::string receive(std::chrono::milliseconds wait = ANSWERED_BY) const;
    // Whether the server has closed or reset the connection; what it said before that must have been read.
    bool closedByServer() const;
    // Whether the server has said something or closed the connection, leaving what it said to be read.
    bool hasSaid() const;
    // Closes the sending half, as a sender who has gone does, and goes on reading.
    void stopSending() const;

private:
    int _socket;
};

}  // namespace test
