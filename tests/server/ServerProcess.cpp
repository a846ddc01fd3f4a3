#include "ServerProcess.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "context/Config.h"
#include "data/records/PlayerState.h"
#include "data/records/RecordCodec.h"
#include "platform/Digest.h"
#include "platform/Text.h"
#include "platform/desktop/Sqlite.h"
#include "server/GameServer.h"

namespace test {

namespace {

constexpr const char* SANITIZER_OPTIONS = "ASAN_OPTIONS";

}  // namespace

SmallQuarantine::SmallQuarantine() {
    const char* options = std::getenv(SANITIZER_OPTIONS);
    _before = options ? std::optional<std::string>(options) : std::nullopt;
    setenv(SANITIZER_OPTIONS, platform::concat(_before.value_or(""), ":quarantine_size_mb=", KEPT_MB).c_str(), 1);
}

SmallQuarantine::~SmallQuarantine() {
    if (_before) {
        setenv(SANITIZER_OPTIONS, _before->c_str(), 1);
    } else {
        unsetenv(SANITIZER_OPTIONS);
    }
}

namespace {

constexpr int START_MILLIS = 20'000;
constexpr time_t CLIENT_SECONDS = 30;
// How long a raw connection waits for the server to take more of what it sends.
constexpr int SEND_MILLIS = 10'000;

// The first line that the program writes, which names its address.
std::string firstLine(int output) {
    std::string line;
    char c = 0;
    pollfd wanted{output, POLLIN, 0};
    while (poll(&wanted, 1, START_MILLIS) > 0 && read(output, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

}  // namespace

ServerProcess::ServerProcess(const std::vector<std::string>& options,
                             const std::function<void(const std::string& folder)>& prepare) {
    if (prepare) prepare(path());
    // SKELVANE_TEST_SERVER runs these against another build of the program.
    const char* program = std::getenv("SKELVANE_TEST_SERVER");
    std::vector<std::string> words = {program && *program ? program : SKELVANE_SERVER_PROGRAM, "--port", "0",
                                      "--data-dir", path()};
    words.insert(words.end(), options.begin(), options.end());
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
    _pid = fork();
    if (_pid == 0) {
        // It ends with the test, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(pipe[1], STDOUT_FILENO);
        close(pipe[0]);
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    close(pipe[1]);
    const std::string line = firstLine(pipe[0]);
    close(pipe[0]);
    const std::size_t colon = line.rfind(':');
    if (!line.starts_with("Listening on http://127.0.0.1:") || colon == std::string::npos) {
        stop();
        throw std::runtime_error("the server did not start: " + line);
    }
    _port = std::stoi(line.substr(colon + 1));
}

ServerProcess::~ServerProcess() {
    stop();
}

void ServerProcess::stop() {
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    int status = 0;
    waitpid(_pid, &status, 0);
    _pid = -1;
    // It ends cleanly, with nothing that the sanitizers found on the way out.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the server ended with " << status;
}

std::uintmax_t ServerProcess::folderBytes() const {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path())) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return bytes;
}

std::int64_t ServerProcess::count(const std::string& query) const {
    const auto database = platform::Sqlite().open(path() + "/server.db", platform::SqlMode::READ_ONLY);
    const auto rows = database->execute(query).rows;
    const auto* number = rows.empty() ? nullptr : std::get_if<std::int64_t>(&rows.at(0).at(0));
    return number ? *number : 0;
}

std::unique_ptr<httplib::Client> ServerProcess::client() const {
    auto http = std::make_unique<httplib::Client>("127.0.0.1", _port);
    http->set_read_timeout(CLIENT_SECONDS);
    http->set_write_timeout(CLIENT_SECONDS);
    // As the game's own client does.
    http->set_tcp_nodelay(true);
    return http;
}

GameClient::GameClient(const ServerProcess& server, std::string device)
    : http(server.client()),
      device(std::move(device)),
      secret(*skv::Config().getParam(skv::Config::REGISTRATION_KEY)) {}

std::string GameClient::body(const std::string& action, const Json& data) const {
    return Json{
        {"action", action}, {"playerID", player}, {"deviceID", device}, {"version", "130.48.08"}, {"data", data}}
        .dump();
}

GameClient::Json GameClient::sendBody(const std::string& text, const std::string& key) const {
    const auto answer = http->Post("/" + platform::md5Hex(text + key), text, "application/json");
    if (!answer) return {{"status", "unanswered"}};
    return Json::parse(answer->body, nullptr, false);
}

GameClient::Json GameClient::ask(const std::string& action, const Json& data, const std::string& key) const {
    return sendBody(body(action, data), key.empty() ? secret : key);
}

GameClient& GameClient::registered() {
    secret = ask("register", {{"random", "1"}}).at("data").at("registered");
    return *this;
}

GameClient::Json GameClient::social(const std::string& path, httplib::Params fields) const {
    fields.emplace("device", device);
    fields.emplace("proof", server::GameServer::loginProof(device, secret));
    if (!token.empty()) fields.emplace("access_token", token);
    const auto answer = http->Post("/social/" + path, fields);
    if (!answer) return {};
    return Json::parse(answer->body, nullptr, false);
}

GameClient::Json GameClient::logIn(const std::string& name, const std::string& password) {
    const Json page = social("dialog/login", {{"name", name}, {"password", password}, {"button", "ok"}});
    const Json& finished = page.value("finished", Json());
    if (finished.is_object()) {
        token = finished.at("access_token");
        player = finished.at("uid");
    }
    return page;
}

GameClient::Json GameClient::me() {
    return social("me", {});
}

std::string encodedGame(std::uint32_t time, const std::string& nickname) {
    // Records belong to one thread at a time, and are freed only when asked.
    static std::mutex records;
    const std::lock_guard lock(records);
    std::string encoded;
    {
        const auto game = skv::makeRef<skv::PlayerState>();
        game->save_timestamp = time;
        game->nickname = nickname;
        encoded = skv::encodeRecord(*game);
    }
    vantor::RefCounted::freeUnreferenced();
    return encoded;
}

SavedPlayer::SavedPlayer(const ServerProcess& server, const std::string& device, const std::string& name)
    : GameClient(server, device) {
    registered().logIn(name);
    EXPECT_EQ(status("partnerConnect", {{"playerState", encodedGame(100, name)}, {"playerInfo", PLAYER_INFO}}), "ok");
}

void duringAttack(int attackers, int rounds, const std::function<void(int thread, int round)>& attack,
                  const std::function<void()>& meanwhile) {
    std::atomic<bool> done = false;
    std::atomic<int> started = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < attackers; ++i) {
        threads.emplace_back([&, i] {
            for (int round = 0; round < rounds && !done; ++round) {
                attack(i, round);
                if (round == 0) {
                    ++started;
                    started.notify_all();
                }
            }
        });
    }
    for (int seen = started; seen < attackers; seen = started) started.wait(seen);
    meanwhile();
    done = true;
    for (std::thread& thread : threads) thread.join();
}

UnattackedTime::UnattackedTime(const GameClient& player, const nlohmann::json& game) {
    constexpr int TIMES = 3;
    for (int i = 0; i < TIMES; ++i) {
        for (const auto& [action, data] : {std::pair<std::string, nlohmann::json>{"store", game}, {"get", ""}}) {
            const auto asked = std::chrono::steady_clock::now();
            EXPECT_EQ(player.status(action, data), "ok") << action;
            _slowest = std::max(_slowest, std::chrono::steady_clock::now() - asked);
        }
    }
    std::cout << "without the attack, the player waited at most " << std::chrono::duration<double>(_slowest).count()
              << " s for an answer\n";
}

std::chrono::steady_clock::duration expectStoredAndGotInTime(const GameClient& player, const nlohmann::json& game,
                                                             std::chrono::steady_clock::duration bound) {
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::duration taken) { return std::chrono::duration<double>(taken).count(); };
    const Clock::time_point asked = Clock::now();
    EXPECT_EQ(player.status("store", game), "ok");
    const Clock::time_point stored = Clock::now();
    EXPECT_EQ(player.ask("get")["data"], game["playerState"]);
    const Clock::time_point got = Clock::now();
    std::cout << "the player's store took " << seconds(stored - asked) << " s, his get " << seconds(got - stored)
              << " s\n";
    EXPECT_LT(stored - asked, bound);
    EXPECT_LT(got - stored, bound);
    return std::max(stored - asked, got - stored);
}

double ServerProcess::megabytes(const std::string& field) const {
    std::ifstream status(platform::concat("/proc/", _pid, "/status"));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error("the server's status has no " + field);
}

void ServerProcess::forgetMostMemory() const {
    std::ofstream peak(platform::concat("/proc/", _pid, "/clear_refs"));
    peak << "5";
    peak.close();
    if (!peak) throw std::runtime_error("the server's most memory cannot be forgotten");
}

std::chrono::duration<double> ServerProcess::processorTime() const {
    std::ifstream stat(platform::concat("/proc/", _pid, "/stat"));
    const std::string line{std::istreambuf_iterator<char>(stat), {}};
    // The fields after the program's name, which ends in the last parenthesis: the user and system times are the
    // 12th and 13th of them.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skipped;
    for (int i = 0; i < 11; ++i) fields >> skipped;
    long user = 0, system = 0;
    if (!(fields >> user >> system)) throw std::runtime_error("the server's processor time cannot be read");
    return std::chrono::duration<double>(static_cast<double>(user + system) /
                                         static_cast<double>(sysconf(_SC_CLK_TCK)));
}

Trickle::Trickle(int port) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
}

Trickle::~Trickle() {
    close(_socket);
}

bool Trickle::send(std::string_view bytes) const {
    pollfd ready{_socket, POLLOUT, 0};
    while (!bytes.empty() && poll(&ready, 1, SEND_MILLIS) > 0) {
        const ssize_t sent = ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(sent, 0)));
    }
    return bytes.empty();
}

std::string Trickle::receive(std::chrono::milliseconds wait) const {
    pollfd wanted{_socket, POLLIN, 0};
    std::string said(4096, '\0');
    if (poll(&wanted, 1, static_cast<int>(wait.count())) <= 0) return "";
    said.resize(static_cast<std::size_t>(std::max<ssize_t>(recv(_socket, said.data(), said.size(), 0), 0)));
    return said;
}

bool Trickle::closedByServer() const {
    char c = 0;
    const ssize_t got = recv(_socket, &c, 1, MSG_DONTWAIT);
    return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

bool Trickle::hasSaid() const {
    pollfd wanted{_socket, POLLIN, 0};
    return poll(&wanted, 1, 0) > 0;
}

void Trickle::stopSending() const {
    shutdown(_socket, SHUT_WR);
}

}  // namespace test
