// The local server's request handlers, reached over a real connection.

#include <nlohmann/json.hpp>

#include "context/Config.h"
#include "fuzz/Target.h"
#include "platform/Digest.h"
#include "platform/Text.h"
#include "support/TestServer.h"
#include "utils/Base64.h"

namespace fuzz {
namespace {

using nlohmann::json;
using platform::HttpRequest;

// The envelope of a game request. The player is 7 in all of them; the device decides whose secret
// has to sign.
std::string call(const std::string& action, const json& data, const std::string& device = "phone") {
    return json{{"action", action}, {"playerID", "7"}, {"deviceID", device}, {"data", data}}.dump();
}

// As it stands, but for what would end the address.
std::string asPath(const std::string& text) {
    std::string path;
    for (const char letter : text) {
        // A percent sign passes, so "%2e%2e" arrives as written, while "#" becomes "%23". Bytes
        // above 127 are encoded whether char is signed or not.
        path += letter > ' ' && letter <= '~' && letter != '#' ? std::string{letter}
                                                               : platform::urlEncode(std::string{letter});
    }
    return path;
}

// One server with its data serves all inputs, so friends, logins and saved games from earlier ones
// are still there.
class Requests final : public Switchboard {
public:
    Requests() {
        // Comes first, as adding the ways already registers devices and logs in over the
        // connection.
        _server.serve(_platform);
        addGameServer();
        addForms();
        // The last two seeds spell the step to the parent folder as "%2e%2e", which asPath leaves
        // alone.
        add({"products.csv", "pages/terms.txt", "1.0/get_current_content_version.php", "social/picture/100001.png",
             "get_current_game_version.php?platform=pc", "get_new_features.php?language=DE_DE", "post.php",
             "crosspromotion2.php?language=%2e%2e", "%2e%2e/server.db"},
            [this](const std::string& path) {
                // A SQLite file starts with these letters, so the reply gives it away under
                // whatever address it was asked for.
                if (fetch(HttpRequest::get(asPath(path))).starts_with("SQLite")) {
                    throw std::logic_error("a database was served");
                }
            });
    }

private:
    // Bodies are signed here, since no mutation would hit on a signature.
    void addGameServer() {
        const std::string key = *skv::Config().getParam(skv::Config::REGISTRATION_KEY);
        // Registers a device and gives the secret that its later requests are signed with. A reply
        // without one throws, and the target is not built.
        const auto secretOf = [&](const std::string& device) -> std::string {
            return signAndPost(call("register", {{"random", "1"}}, device), key).at("data").at("registered");
        };
        const std::string secret = secretOf("phone");
        // The second device signs with its own secret to learn its code, which the phone's
        // requests then name as a friend's.
        const json otherCode =
            signAndPost(call("requests", "", "tablet-2"), secretOf("tablet-2")).at("data").at("code");
        // The proof is made from the phone's secret, so it can be given only after the phone has
        // registered.
        _server.game().vouchFor("7", "phone", server::GameServer::loginProof("phone", secret));

        const json game = {{"playerState", skv::Base64::encode(savedGame())}, {"playerInfo", "AAAA"}};
        // One id of each kind: a device, a player and a friend code.
        const json ids = json::array({"tablet-2", "7", otherCode});
        // These two are signed with the registration key, the ones below with the phone's secret.
        // The way fixes the key, so a body whose action is mutated is still signed by that way's
        // key.
        add({call("register", {{"random", "1"}}, "new"), call("friendInfo", ids)},
            [this, key](const std::string& body) { signAndPost(body, key); });
        add({call("partnerConnect", game), call("store", game), call("get", ""), call("friendAdd", otherCode),
             call("requests", ""), call("friendAccept", "tablet-2"), call("friendReject", "tablet-2"),
             call("friendConfirm", ids), call("partnerAccept", "8"), call("partnerConfirm", ids)},
            [this, secret](const std::string& body) { signAndPost(body, secret); });
    }

    // An input is an address, and on the next line the form, to which a login is added.
    void addForms() {
        const std::string login = "name=Ann+Lee&password=pw&button=ok&device=phone";
        // Logs in once, for a token that the way adds to its forms.
        const std::string token = json::parse(post("social/dialog/login", login)).at("finished").at("access_token");
        add({"post.php\nname=game&data=AAAA", "social/dialog/login\n" + login, "social/me\ndevice=phone",
             "social/people\nexcept=1&name=100001", "social/crop/100001\n", "social/delete/1\n",
             "social/logout\naccess_token=other", "social/dialog/feed\nname=a&caption=b&picture=c&link=d&button=ok",
             "social/dialog/apprequests\ntitle=a&filters=app_non_users&exclude_ids=1,2",
             "social/dialog/apprequests\nto=100001&recipient=100001&button=ok"},
            [this, token](const std::string& input) {
                // An input without a line break is all address: end is then its size and the form
                // is empty. In "social/delete/1" with its line break, end is 15 and the form
                // starts at 16, the size, so it is empty too.
                const std::size_t end = std::min(input.find('\n'), input.size());
                const std::string path = asPath(input.substr(0, end));
                // The token is left off when logging out, as it would end the login that the later
                // inputs share.
                const bool keepsLogin = path.find("logout") == path.npos;
                post(path,
                     input.substr(std::min(end + 1, input.size())) + (keepsLogin ? "&access_token=" + token : ""));
            });
    }

    // Throws unless the reply is JSON, which it must be whatever was asked.
    json signAndPost(const std::string& body, const std::string& secret) {
        // The address is the MD5 of the body followed by the secret. An empty reply is no JSON
        // either, so a lost connection throws as well.
        return json::parse(post(platform::md5Hex(body + secret), body));
    }

    std::string post(const std::string& path, const std::string& body) {
        return fetch(HttpRequest::post(path, "text/plain", body));
    }

    std::string fetch(HttpRequest request) {
        request.url = _server.address() + request.url;
        std::string body;
        // The handler writes into a local, so the answer has to come within the turn below. If
        // none does, the body stays empty.
        _platform.http->send(request, [&](const platform::HttpResponse& response) { body = response.body; });
        _platform.turn();
        // The platform notes each request, and the list would grow with every input.
        _platform.testHttp().requests.clear();
        return body;
    }

    // Declared before the platform, so that it goes after it: the client's side is gone before the
    // server.
    test::TestServer _server;
    test::TestPlatform _platform;
};

}  // namespace

std::unique_ptr<Target> requests() {
    return std::make_unique<Requests>();
}

}  // namespace fuzz
