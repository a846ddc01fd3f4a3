/*
 * Runs HTTP transfers on curl's multi interface without a thread of its own. send() leads to
 * begin(), which checks the address and queues a transfer; pump(), polled by the loop, moves the
 * transfers along and gives each one that ends to finish(). That either begins again at a
 * redirect's address or posts the response through answer(). Requests under the local server's
 * root go over a Unix socket, with checks on its folder and on the user behind it.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/desktop/LocalServer.h"
#include "platform/desktop/TrustedFolder.h"

namespace platform {

namespace {

constexpr int MAX_REDIRECTS = 5;
constexpr const char* LOOPBACK_HOSTS = "127.0.0.1,localhost,::1";
// Joined to the checked folder to make the path that curl connects to. `_localSocket` supplies
// only that folder and the text of a message, so its last part has to be this same name.
constexpr std::string_view LOCAL_SOCKET_NAME = "server.sock";

// Gives the part in lower case, so callers can compare it directly, or empty when the address
// lacks it. Curl allocates the text, hence the copy and curl_free.
std::string urlPart(CURLU* url, CURLUPart part) {
    char* found = nullptr;
    if (curl_url_get(url, part, &found, 0) != CURLUE_OK) return {};
    const std::string text = asciiLower(found);
    curl_free(found);
    return text;
}

// Lets https through to any host, and plain http to this machine alone. Curl's own parser takes
// the address apart, so the host checked here is read as the transfer will read it. An IPv6 host
// keeps its brackets, and an address without a scheme fails to parse.
bool isAllowed(const std::string& address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return false;
    const std::string scheme = urlPart(url.get(), CURLUPART_SCHEME);
    const std::string host = urlPart(url.get(), CURLUPART_HOST);
    return scheme == "https" || (scheme == "http" && (host == "127.0.0.1" || host == "localhost" || host == "[::1]"));
}

}  // namespace

struct CurlHttp::Transfer {
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* owner) {
        auto& transfer = *static_cast<Transfer*>(owner);
        // Cannot wrap below zero, as `received` does not grow past `maxBytes`. With a limit of 100
        // and 90 bytes held, a block of 30 leaves room for 10: these are kept if `truncate` is
        // set, otherwise the whole transfer fails.
        const std::size_t room = transfer.request.maxBytes - transfer.received.size();
        if (count > room) {
            // Curl ends a transfer whose receiver takes less than it was given.
            if (transfer.request.truncate) transfer.received.append(bytes, room);
            transfer.truncated = transfer.request.truncate;
            return 0;
        }
        transfer.received.append(bytes, count);
        return count;
    }

    HttpRequest request;
    Handler handler;
    int redirects;
    std::string received;
    bool truncated = false;
    // Curl does not copy this list, so it has to last as long as the handle. Members are destroyed
    // in reverse order, which puts `easy` before the list and the request body that it points to.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    // Of a transfer to the local server, and its socket once made.
    CurlHttp* local = nullptr;
    // Kept with the transfer because curl connects from a later pump(), after begin() has
    // returned.
    std::unique_ptr<TrustedFolder> localFolder;
    curl_socket_t socket = CURL_SOCKET_BAD;
};

// Curl's callbacks on a transfer to the local server, whose socket's folder was checked when it began: who listens on
// the socket once it has connected is checked before anything is sent.
struct CurlHttp::LocalSocket {
    static int beforeConnecting(void* owner, curl_socket_t socket, curlsocktype);
    static int beforeSending(void* owner, char*, char*, int, int);
};

CurlHttp::CurlHttp(Loop& loop, Millis timeout)
    : _loop(loop),
      _timeout(timeout),
      _localRoot(localServerRoot()),
      _localSocket(localServerSocket()),
      _localFolder(std::filesystem::path(_localSocket).parent_path()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    _poller = _loop.poll([this] { pump(); });
}

CurlHttp::~CurlHttp() {
    // Polling stops first, since pump() uses everything torn down below. The handles then leave
    // the multi handle before they are freed, and the multi handle goes before curl's global
    // state. Handlers of transfers still under way are dropped without a call.
    _loop.cancel(_poller);
    for (const Transfer& transfer : _transfers) curl_multi_remove_handle(_multi, transfer.easy.get());
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void CurlHttp::send(HttpRequest request, Handler handler) {
    begin(std::move(request), std::move(handler), 0);
}

// Blocks until no transfer is left, including those that redirects begin during a pump. The wait
// ends early when there is network activity. The handlers have not run by then: their answers are
// posted and need a turn of the loop.
void CurlHttp::finishTransfers() {
    constexpr int WAIT_MILLIS = 10;
    for (pump(); !_transfers.empty(); pump()) curl_multi_poll(_multi, nullptr, 0, WAIT_MILLIS, nullptr);
}

// Starts one transfer, for a new request or for a redirect. Refusals go through answer() too, so a
// handler is not called from inside send().
void CurlHttp::begin(HttpRequest request, Handler handler, int redirects) {
    if (!isAllowed(request.url)) {
        return answer(std::move(handler), {.failure = HttpFailure::SECURITY, .error = "the address is not allowed"});
    }
    std::unique_ptr<TrustedFolder> localFolder;
    if (request.url.starts_with(_localRoot)) {
        // A folder that is not there is a server that does not run, and the transfer fails as it always has.
        try {
            localFolder = std::make_unique<TrustedFolder>(_localFolder, TrustedFolder::Privacy::PRIVATE,
                                                          TrustedFolder::Missing::REFUSE);
        } catch (const TrustedFolder::NotThere& missing) {
            return answer(std::move(handler), {.failure = HttpFailure::IO, .error = missing.what()});
        } catch (const std::runtime_error& fault) {
            // Unlike a missing folder, one that fails its check is also logged.
            refuseLocal(fault.what());
            return answer(std::move(handler), {.failure = HttpFailure::IO, .error = fault.what()});
        }
    }
    // The transfer is put in its place before curl learns its address. From then on it must not
    // move, as the callbacks below get that pointer.
    Transfer& transfer = _transfers.emplace_back(Transfer{std::move(request), std::move(handler), redirects});
    const HttpRequest& sent = transfer.request;
    CURL* easy = transfer.easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, sent.url.c_str());
    if (localFolder) {
        // Through the folder that was checked, wherever its path leads by now.
        transfer.localFolder = std::move(localFolder);
        curl_easy_setopt(easy, CURLOPT_UNIX_SOCKET_PATH, transfer.localFolder->inside(LOCAL_SOCKET_NAME).c_str());
        // On a connection of its own, so that the one checked is the one that carries the request.
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        transfer.local = this;
        curl_easy_setopt(easy, CURLOPT_SOCKOPTFUNCTION, &LocalSocket::beforeConnecting);
        curl_easy_setopt(easy, CURLOPT_SOCKOPTDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &LocalSocket::beforeSending);
        curl_easy_setopt(easy, CURLOPT_PREREQDATA, &transfer);
    }
    curl_easy_setopt(easy, CURLOPT_NOPROXY, LOOPBACK_HOSTS);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Limits one transfer, not a chain: each redirect starts a new one with the full time.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_timeout));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    if (sent.method != "GET") {
        // An empty "Expect" keeps curl from asking leave before it sends a long body.
        transfer.headers.reset(curl_slist_append(nullptr, "Expect:"));
        curl_slist_append(transfer.headers.get(), ("Content-Type: " + sent.contentType).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
        // POSTFIELDS makes curl send a POST, and this replaces the method's name, for example with
        // PUT.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, sent.method.c_str());
        // Given explicitly because a body may hold zero bytes, where curl would otherwise stop
        // counting.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sent.body.size()));
        // Curl keeps the pointer and does not copy the body, so it must point into the transfer's
        // own request, not the moved-from parameter.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, sent.body.data());
    }
    curl_multi_add_handle(_multi, easy);
}

// Curl calls this between making the socket and connecting it. The socket is noted here because
// beforeSending() is not given it.
int CurlHttp::LocalSocket::beforeConnecting(void* owner, curl_socket_t socket, curlsocktype) {
    static_cast<Transfer*>(owner)->socket = socket;
    return CURL_SOCKOPT_OK;
}

// Runs once connected and before the request goes out. The kernel reports the user at the other
// end of the socket, who must be the one this process runs as. Aborting makes the transfer end
// with an error, which finish() reports as IO.
int CurlHttp::LocalSocket::beforeSending(void* owner, char*, char*, int, int) {
    auto& transfer = *static_cast<Transfer*>(owner);
    CurlHttp& http = *transfer.local;
    ucred peer{};
    socklen_t size = sizeof(peer);
    if (getsockopt(transfer.socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != geteuid()) {
        http.refuseLocal(concat("the server on ", http._localSocket, " runs as another user"));
        return CURL_PREREQFUNC_ABORT;
    }
    // Forgets the last refusal, so that the same reason is logged again if it returns after a
    // working connection.
    http._localRefusal.clear();
    return CURL_PREREQFUNC_OK;
}

// Logs a reason once while it repeats, since a game may send many requests to a server that is
// refused each time.
void CurlHttp::refuseLocal(const std::string& why) {
    if (why == _localRefusal) return;
    _localRefusal = why;
    logInfo("Nothing is sent to the local server, and the game plays without it:", why);
}

void CurlHttp::pump() {
    if (_transfers.empty()) return;
    int remaining = 0;
    curl_multi_perform(_multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
        const auto transfer =
            std::ranges::find_if(_transfers, [&](const Transfer& t) { return t.easy.get() == message->easy_handle; });
        // Read before the handle is removed, because removal makes the message invalid.
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(_multi, transfer->easy.get());
        finish(*transfer, code);
        // Erased after finish(), which moves the handler and perhaps the request out of it. A
        // redirect adds a transfer in the meantime, and the iterator has to outlast that.
        _transfers.erase(transfer);
    }
}

void CurlHttp::finish(Transfer& transfer, int code) {
    // receive() stopped this transfer on purpose once it had enough, so the error counts as
    // success and the shortened body is delivered.
    if (code == CURLE_WRITE_ERROR && transfer.truncated) code = CURLE_OK;
    if (code != CURLE_OK) {
        const HttpFailure failure = code == CURLE_PEER_FAILED_VERIFICATION ? HttpFailure::SECURITY : HttpFailure::IO;
        return answer(std::move(transfer.handler),
                      {.failure = failure, .error = curl_easy_strerror(static_cast<CURLcode>(code))});
    }

    // Redirects are followed here rather than by curl, so that each new address is checked like the first.
    const char* location = nullptr;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_REDIRECT_URL, &location);
    // After five redirects a sixth is not followed, and its 3xx response goes to the handler as it
    // is. The same happens to a redirect of anything but a GET.
    if (location && transfer.redirects < MAX_REDIRECTS && transfer.request.method == "GET") {
        // Copies the address out of memory that belongs to the easy handle, which is freed when
        // pump() erases this transfer.
        transfer.request.url = location;
        return begin(std::move(transfer.request), std::move(transfer.handler), transfer.redirects + 1);
    }

    long status = 0;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    answer(std::move(transfer.handler),
           HttpResponse::withStatus(static_cast<int>(status), std::move(transfer.received)));
}

// The posted call owns both the handler and the response and does not use this object, so the
// transfer can be erased at once.
void CurlHttp::answer(Handler handler, HttpResponse response) {
    _loop.post([handler = std::move(handler), response = std::move(response)] { handler(response); });
}

}  // namespace platform
