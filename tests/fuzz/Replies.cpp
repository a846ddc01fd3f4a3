// What the servers answer, given to the running game.

#include <deque>

#include "assets/IImageManager.h"
#include "data/net/ContentUpdater.h"
#include "data/net/HttpConnector.h"
#include "data/net/UpdateManager.h"
#include "fuzz/Target.h"
#include "play/Player.h"
#include "popups/meta/Teaser.h"
#include "popups/system/SystemPrompts.h"
#include "shop/stores/GoogleCSV.h"
#include "social/FacebookManager.h"
#include "social/FriendManager.h"
#include "utils/Base64.h"

namespace fuzz {
namespace {

using namespace skv;

// An input is the replies to one errand's requests, in turn, with this between them.
const std::string NEXT = "\n--\n";
// A game is kept for this many inputs, since starting one takes far longer than an errand.
constexpr int INPUTS_PER_GAME = 500;

// What stands between "<<" and ">>" is sent as Base64, so that a record can be mutated as the bytes that it is.
std::string withRecordEncoded(std::string reply) {
    // The outermost marks count, the first "<<" and the last ">>", since the record's bytes may
    // contain either pair themselves. A reply whose marks were lost or swapped by a mutation is
    // sent as it is.
    const std::size_t start = reply.find("<<");
    const std::size_t end = reply.rfind(">>");
    if (start == reply.npos || end == reply.npos || end < start) return reply;
    // For "<<AB>>" in quotes, start is 1 and end is 5: six characters from 1 give way to the
    // Base64 of the two from 3, which is QUI=.
    return reply.replace(start, end + 2 - start, Base64::encode(reply.substr(start + 2, end - start - 2)));
}

// The data goes in as it stands, so it has to be JSON already: a text brings its own quotes.
std::string ok(const std::string& action, const std::string& data) {
    return concat(R"({"action":")", action, R"(","status":"ok","data":)", data, '}');
}

// Hands out the replies as they are asked for, and is offline once they have run out.
class ScriptedHttp final : public platform::Http {
public:
    // The replies belong to the target and are refilled for each input, while this object lives as
    // long as its game.
    ScriptedHttp(platform::Loop& loop, std::deque<std::string>& replies) : _loop(loop), _replies(replies) {}

    void send(platform::HttpRequest request, Handler handler) override {
        platform::HttpResponse response{.failure = platform::HttpFailure::IO};
        // A request to post.php is answered as offline and uses up no reply, so that it cannot
        // take one meant for the errand.
        if (!_replies.empty() && !request.url.ends_with("post.php")) {
            response = platform::HttpResponse::withStatus(200, withRecordEncoded(_replies.front()));
            _replies.pop_front();
        }
        // Posted, not called here, so the sender is done with its own step before the answer
        // comes. The errand keeps turning the loop for as long as such tasks are waiting.
        _loop.post([handler, response] { handler(response); });
    }

private:
    platform::Loop& _loop;
    std::deque<std::string>& _replies;
};

// Each way is an errand that a running game goes on. The game outlives the input, so what one
// errand leaves in it is there for the next, until a new game is started.
class Replies final : public Switchboard {
public:
    Replies() {
        addGameServer();
        addStaticHost();
        addSocialNetwork();
    }

private:
    void addGameServer() {
        errand({ok("register", R"({"registered":"secret"})")}, [this] {
            // A new game is given this file by startGame; registering is tried without it.
            _player->platform().files->remove("random.txt");
            const auto connector = makeRef<HttpConnector>(context(), makeRef<SystemPrompts>(context()));
            connector->startServerCommunication("http://127.0.0.1/", "device");
            // The replies come after this function has returned, so the connector is held until
            // tidyUp destroys it.
            _held = connector;
        });
        errand({ok("get", "\"<<" + savedGame() + ">>\"")}, [this] {
            // Set at each run, as the game may be a new one since the last.
            context().http().connectedWithPartner = true;
            context().friendManager().dispatch(SkelEvents::TRY_TO_LOAD_ONLINE);
        });
        errand({ok("store", "\"\"")}, [this] { _player->level().dispatch(SkelEvents::SAVE_GAME); });

        const std::string info = ok("friendInfo", "{\"ann\":\"<<" + friendRecord() + ">>\"}");
        const std::string requests =
            ok("requests", R"({"code":"AB12","requests":["ann"],"pending":["bo"],"accepted":["ann"],"partner":["7"]})");
        errand({info}, [this] {
            FriendManager& friends = context().friendManager();
            friends.getFriendInfoByCode("AB12", [&friends](const FriendIds& ids) {
                for (const std::string& id : ids) {
                    // The ids come from the reply and need not have a record, hence the check. The
                    // picture is destroyed at once, since nothing shows it.
                    if (const FriendState* record = friends.getInfo(id)) friends.getAvatar(*record)->destroy();
                }
            });
        });
        // Replies are handed out by their order, not by address. One seed starts with the friends'
        // records and the other with the requests, so both can stand as the first answer.
        errand({info + NEXT + requests + NEXT + info, requests + NEXT + info}, [this] {
            context().friendManager().reloadFriendsData([](const FriendIds&) {}, [](const FriendRequests&) {});
        });
    }

    void addStaticHost() {
        // The second reply is the beginning of a real database, 200 bytes of it, so the seed stays
        // short but has a sound header.
        errand({"7" + NEXT + test::readFile(test::assetsFolder() + "/content.s3db").substr(0, 200)},
               [this] { context().contentUpdater().checkForContent(); });
        errand({"999.0.0" + NEXT + "More floors\nFewer bugs"}, [this] {
            const auto updates = makeRef<UpdateManager>(context(), makeRef<SystemPrompts>(context()));
            // The callback takes a plain pointer: with a Ref, an object that keeps its callback
            // would keep itself alive. The local Ref and then _held make sure that the pointer
            // holds.
            updates->checkForUpdates("pc", "1.0.0", "EN_EN",
                                     [shown = updates.get()](auto&, auto&) { shown->showUpdateWindow(); });
            _held = updates;
        });
        errand({"teaser.png\nTitle\nSubtitle\nBody" + NEXT + picture()}, [this] {
            const auto teaser = makeRef<Teaser>(context());
            teaser->load();
            _held = teaser;
        });
        // Needs no game, so it is added directly and does not count towards a game's inputs.
        add({test::readFile(test::assetsFolder() + "/../static/products.csv").substr(0, 600)},
            [](const std::string& text) { GoogleCSV(text).price("a", "US"); });
    }

    void addSocialNetwork() {
        const std::string person = R"({"uid":"7","first_name":"Ann","last_name":"Lee","request_id":"1"})";
        const std::string login = R"({"finished":{"uid":"7","first_name":"Ann","access_token":"t"}})";
        // The first seed is logged in by the first answer; the second gets a form with each kind
        // of control, to be built and shown.
        errand({login, R"({"title":"Log in","text":"Hello","warning":"No","controls":[
{"kind":"text","name":"name","label":"Name","value":"A"},{"kind":"checkbox","name":"b","label":"B","ticked":true},
{"kind":"button","name":"button","label":"Log in","value":"ok"}]})"},
               [this] { context().facebookManager().login([](const FacebookLogin*) {}); });
        // One seed logs in first and the other does not, since an earlier errand in the same game
        // may have done so.
        errand({login + NEXT + R"({"finished":{"to[0]":"8"}})", R"({"finished":{"to[0]":"8"}})"},
               [this] { context().facebookManager().invite(); });
        // One person stands in all four places, so the lists overlap. The table is the target's
        // own and so outlasts the request.
        errand({concat("{\"me\":", person, ",\"friends\":[", person, "],\"requests\":[", person, "],\"named\":[",
                       person, "]}")},
               [this] { context().facebookManager().getFacebookData(_people, {}, {"7"}, [](const FacebookData&) {}); });
        errand({R"({"uri":"http://127.0.0.1/p.png","width":8,"height":8,"left":0,"right":1,"top":0.1,"bottom":0.9})" +
                NEXT + picture()},
               [this] { context().facebookManager().getAvatar("7", [](SkelSprite& avatar) { avatar.destroy(); }); });
    }

    // Wraps an errand into a way: the replies are laid out, the errand begins, and the loop is
    // turned until no task is left.
    void errand(std::vector<std::string> seeds, std::function<void()> begin) {
        add(std::move(seeds), [this, begin](const std::string& input) {
            // The count runs over all errands together: inputs 0, 500, 1000 and so on start a
            // game. The very first does, so begin finds a player.
            if (_inputs++ % INPUTS_PER_GAME == 0) startGame();
            std::ranges::copy(platform::split(input, NEXT), std::back_inserter(_replies));
            begin();
            while (_player->platform().loop->hasPostedTasks()) _player->platform().turn();
            // An errand may ask for fewer replies than the input has. The rest must not answer the
            // next input.
            _replies.clear();
            // Lets the game draw and update what the replies have put up, before it is cleared
            // away.
            _player->platform().frame();
            tidyUp();
        });
    }

    void startGame() {
        _people.clear();
        _player.emplace();
        // Set before start, so that the game has the scripted replies from its first request on.
        _player->prepare = [this](test::TestPlatform& platform) {
            platform.http = std::make_shared<ScriptedHttp>(*platform.loop, _replies);
            // The length is given because the text begins with a zero byte, at which a plain
            // literal would end.
            platform.files->write("random.txt", std::string("\0\1s", 3));
        };
        _player->start(test::SavedShelter::small());
    }

    void tidyUp() {
        // The member is emptied before the object is destroyed, so nothing that happens meanwhile
        // finds it still held.
        if (_held) std::exchange(_held, nullptr)->destroy();
        context().facebookManager().closeWebStage();
        _player->windows().removeAll();
    }

    static std::string picture() { return platform::Bitmap(8, 8).encodePng(); }
    // There is no player until the first errand has run, so this is for the errands and not for
    // the constructor.
    Context& context() const { return _player->context(); }

    int _inputs = 0;
    std::deque<std::string> _replies;
    std::optional<test::Player> _player;
    FacebookManager::FriendTable _people;
    Ref<EventDispatcher> _held;
};

}  // namespace

std::unique_ptr<Target> replies() {
    return std::make_unique<Replies>();
}

}  // namespace fuzz
