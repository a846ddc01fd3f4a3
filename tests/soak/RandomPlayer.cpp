#include "soak/RandomPlayer.h"

#include <array>

#include "data/save/SaveManager.h"
#include "enums/GameMode.h"
#include "platform/Overlay.h"
#include "platform/social/WebView.h"
#include "play/Pupil.h"
#include "play/SteadyShelter.h"
#include "presentation/Cutscene.h"
#include "residents/Keepling.h"
#include "shelter/floors/Floor.h"
#include "soak/Habits.h"
#include "soak/Starts.h"
#include "social/tunnel/Tunnel.h"
#include "tutorial/TutorialManager.h"

namespace test {

using namespace skv;

namespace {

const bool VERBOSE = std::getenv("SKELVANE_TEST_LOG");
constexpr std::size_t TRAIL_LENGTH = 25;
// 0 is a first run.
constexpr std::array SHELTER_SIZES = {0, 2, 4, 7, 9, 13, 17, 30};
constexpr std::array JUNK_REPLIES = {"",
                                     "<html>Bad gateway</html>",
                                     "[]",
                                     R"({"status":"error"})",
                                     R"({"status":"ok"})",
                                     R"({"status":"ok","data":[7,null]})"};

int settledResidents(const PlayerState& game) {
    return static_cast<int>(std::ranges::count_if(game.keeplings, [&](const KeeplingState* resident) {
        const int home = resident->homeFloor();
        return home > 0 && home <= count(game.floors) && game.floors[home - 1]->type == FloorType::SHELTER;
    }));
}

}  // namespace

const std::vector<RandomPlayer::Move> RandomPlayer::MOVES = {{"button", 330, &RandomPlayer::tapButton},
                                                             {"tap", 260, &RandomPlayer::tapSomething},
                                                             {"stray tap", 30, &RandomPlayer::tapAnywhere},
                                                             {"double tap", 70, &RandomPlayer::tapTwice},
                                                             {"two taps", 50, &RandomPlayer::tapTwoThings},
                                                             {"hold", 15, &RandomPlayer::hold},
                                                             {"swipe", 40, &RandomPlayer::swipe},
                                                             {"scroll", 70, &RandomPlayer::scroll},
                                                             {"escape", 60, &RandomPlayer::escape},
                                                             {"type", 15, &RandomPlayer::typeSomething},
                                                             {"linger", 10, &RandomPlayer::linger},
                                                             {"clock", 15, &RandomPlayer::jumpClock},
                                                             {"minimise", 12, &RandomPlayer::goAway},
                                                             {"restart", 3, &RandomPlayer::startAgain},
                                                             {"kill", 1, &RandomPlayer::crash},
                                                             {"server", 8, &RandomPlayer::troubleServer},
                                                             {"calm down", 20, &RandomPlayer::calmDown},
                                                             {"go to floor", 120, &RandomPlayer::goToFloor}};

RandomPlayer::RandomPlayer(int number)
    : _dice(number), _log([this](platform::LogLevel level, const std::string& line) {
          if (level == platform::LogLevel::ERROR) _errors.push_back(line);
          if (VERBOSE) std::puts(line.c_str());
      }) {
    seed = number;
    server = &_server;
    if (_dice.below(4) == 0) device = std::array{iPhone(), iPad(), androidPhone(), kindleFire()}[_dice.below(4)];
    device.uid = concat("random-device-", number);
    // Faults hide behind one another, so each player has moves that he favours and some that he rarely makes.
    static constexpr std::array LIKINGS = {1, 8, 8, 8, 24};
    for (const Move& move : MOVES) _tickets.insert(_tickets.end(), move.weight * _dice.pick(LIKINGS), &move);
}

RandomPlayer::~RandomPlayer() {
    kill();
}

void RandomPlayer::begin() {
    const int floors = SHELTER_SIZES[seed % SHELTER_SIZES.size()];
    std::vector<Ref<FriendState>> friends;
    for (const char* name : {"Ann", "Bo", "Cyd"}) {
        const Neighbour neighbour(_server, name);
        _friendCodes.push_back(neighbour.code);
        if (_dice.below(2)) friends.push_back(neighbour.record);
    }
    if (floors == 0) return start();
    const SavedShelter shelter = randomShelter(_dice, floors);
    shelter->friends = std::move(friends);
    start(shelter);
}

void RandomPlayer::play(std::int64_t frames) {
    RefCounted::freeUnreferenced();
    _objectsWithoutGame = RefCounted::liveObjects();
    begin();
    _spareObjectsAtStart = spareObjects();
    while (framesPlayed() < frames) {
        makeMove();
        checkLog();
        if (exited()) {
            note("the game exits");
            startGame(someTime());
        }
        checkShelter(*this);
    }
    calmDown();
    startAgain();
    checkLog();
}

void RandomPlayer::makeMove() {
    // Left to chance, he would stay in the menu's windows, and leave the game from there.
    const bool inMenu = windows().isWindowUpByType(SkelWindows::MENU_WINDOW) ||
                        windows().isWindowUpByType(SkelWindows::CASH_SHOP_WINDOW);
    if (inMenu && _dice.below(12) == 0) {
        note("leave the menu");
        return leaveWindows();
    }
    const Move& move = *_dice.pick(_tickets);
    note(concat(move.name, ' ', windows().getWindowAtTopType(), context().tutorial ? " (tutorial)" : ""));
    (this->*move.make)();
    // Half of the moves catch the last one's animations under way.
    idle(_dice.below(2) ? _dice.below(6) : _dice.below(50));
}

void RandomPlayer::note(std::string words) {
    _trail.push_back(concat("frame ", framesPlayed(), ": ", words));
    if (VERBOSE) std::puts(_trail.back().c_str());
    if (_trail.size() > TRAIL_LENGTH) _trail.pop_front();
}

std::string RandomPlayer::trail() const {
    return platform::join(std::vector(_trail.begin(), _trail.end()), "\n");
}

void RandomPlayer::checkLog() {
    if (!_errors.empty()) throw std::runtime_error("logged error: " + _errors.front());
    if (const auto& failure = platform().testHost().failure) throw std::runtime_error("gave up: " + *failure);
}

std::int64_t RandomPlayer::framesPlayed() const {
    return _earlierFrames + platform().framesRun();
}

void RandomPlayer::idle(int frames) {
    for (int i = 0; i < frames && !exited(); ++i) platform().frame();
}

// Aiming

Point RandomPlayer::anywhere() {
    return {_dice.next() * context().bounds().width, _dice.next() * context().bounds().height};
}

Point RandomPlayer::somethingToHit() {
    if (const platform::WebView* view = webView(*this); view && !view->page().controls.empty()) {
        const double scale = context().bounds().width / context().stage().stageWidth();
        const Point spot = view->origin() + _dice.pick(view->page().controls).area.centre();
        return {spot.x * scale, spot.y * scale};
    }
    // Each thing that is hit has the same chance, however small it is.
    std::vector<DisplayObject*> things;
    std::vector<Point> spots;
    for (int i = 0; i < 12; ++i) {
        const Point spot = anywhere();
        DisplayObject* thing = hitAt(spot);
        if (!thing || contains(things, thing)) continue;
        things.push_back(thing);
        spots.push_back(spot);
    }
    return spots.empty() ? anywhere() : _dice.pick(spots);
}

Point RandomPlayer::someButton() {
    if (game().tutorialManager->running() && _dice.below(4) > 0) {
        if (const auto spot = promptedSpot(*this)) return *spot;
    }
    // The controls around the shelter would otherwise lead away from it all the time.
    if (webView(*this) || (atRest(*this) && _dice.below(2))) return somethingToHit();
    const auto spots = buttonSpots(*this);
    return spots.empty() ? somethingToHit() : _dice.pick(spots);
}

// The hand

void RandomPlayer::tapTwice() {
    const Point spot = _dice.below(2) ? someButton() : somethingToHit();
    tapAt(spot);
    idle(_dice.below(12));
    if (!exited()) tapAt(spot);
}

void RandomPlayer::tapTwoThings() {
    const Point second = _dice.below(2) ? someButton() : somethingToHit();
    tapAt(someButton());
    if (!exited()) tapAt(second);
}

void RandomPlayer::hold() {
    const Point spot = _dice.below(2) ? someButton() : somethingToHit();
    press(spot);
    if (_dice.below(3) == 0) pressBack();
    idle(_dice.below(120));
    if (!exited()) release(spot);
}

void RandomPlayer::swipe() {
    const Point from = somethingToHit();
    drag(from, anywhere(), 1 + _dice.below(12));
}

void RandomPlayer::scroll() {
    const Point from = anywhere();
    drag(from, {from.x, anywhere().y}, 2 + _dice.below(8));
}

// From the street down to the dig slot.
void RandomPlayer::goToFloor() {
    if (context().tutorial || windows().getWindowAtTop() || game().tunnel->visible()) return tapButton();
    const int floors = count(*level().floors());
    const int number = std::min(_dice.below(floors + 4), floors + 1);
    if (!game().cutscene->isOn() && context().gameMode != GameMode::ELEVATOR_MODE) scrollToFloor(number);
    tapAt({anywhere().x, context().bounds().height / 2});
}

void RandomPlayer::leaveWindows() {
    for (int i = 0; i < 4 && windows().getWindowAtTop() && !exited(); ++i) {
        dismissWindow(*this);
        idle(_dice.below(40));
    }
}

void RandomPlayer::typeSomething() {
    if (!platform().overlay->wantsText()) return tapButton();
    std::vector<std::string> words = {"sprinkles", "strike"};
    words.insert(words.end(), _friendCodes.begin(), _friendCodes.end());
    words.insert(words.end(), {"Robin", " ", "'; --", "Zoë 🙂 日本", std::string(200, 'W')});
    platform().testStage().pressKey(platform::Key::SELECT_ALL);
    type(_dice.pick(words));
    if (_dice.below(2)) platform().testStage().pressKey(platform::Key::ENTER);
}

// The world

Millis RandomPlayer::someTime() {
    static constexpr std::array SPANS = {10 * SECOND, 3 * MINUTE, HOUR, 2 * DAY, 40 * DAY};
    const auto time = static_cast<Millis>(_dice.next() * static_cast<double>(_dice.pick(SPANS)));
    return _dice.below(4) == 0 ? -time : time;
}

void RandomPlayer::jumpClock() {
    const Millis time = someTime();
    // Either the machine stalls or sleeps, or its clock is set.
    if (time > 0 && _dice.below(2)) return platform().frameAfter(time);
    platform().virtualClock().epoch += time;
}

void RandomPlayer::goAway() {
    minimise(someTime());
}

void RandomPlayer::startGame(Millis away) {
    _earlierFrames = framesPlayed();
    kill();
    RefCounted::freeUnreferenced();
    const std::size_t leaked = RefCounted::liveObjects() - _objectsWithoutGame;
    restart(away);
    _spareObjectsAtStart = spareObjects();
    if (leaked > 0) throw std::runtime_error(concat(leaked, " objects outlive the game"));
}

void RandomPlayer::startAgain() {
    const bool saves = !context().tutorial && !context().saveManager().onlyOffline() && !exited();
    platform().host->onDeactivate();
    if (!saves) return startGame(someTime());

    const auto sumUp = [](const PlayerState& game) {
        return concat(game.floors.size(), " floors, ", settledResidents(game), " residents, ", game.currencies->gold,
                      " gold, ", game.currencies->social, " supplies, ", game.currencies->premium, " diamonds");
    };
    const std::string before = sumUp(state());
    if (!saved()) throw std::runtime_error("the save cannot be read");
    startGame(someTime());
    level().storeInto(state());
    if (sumUp(state()) != before)
        throw std::runtime_error(concat("left with ", before, ", came back to ", sumUp(state())));
}

void RandomPlayer::crash() {
    startGame(someTime());
}

void RandomPlayer::troubleServer() {
    TestHttp& http = platform().testHttp();
    http.forgetAnswers();
    http.holding = false;
    _server.serve(platform());
    while (http.held() > 0) {
        http.release(platform::HttpResponse::withStatus(_dice.below(2) ? 200 : 503, _dice.pick(JUNK_REPLIES)));
    }
    switch (_dice.below(8)) {
        case 0: return http.connectTo("");
        case 1: return http.answer("http", "", 500);
        case 2: return http.answer("http", _dice.pick(JUNK_REPLIES));
        case 3: http.holding = true;
    }
}

// The proofs

void RandomPlayer::calmDown() {
    // A real request is not left unanswered for ever: it times out.
    TestHttp& http = platform().testHttp();
    http.holding = false;
    while (http.held() > 0) http.release({.failure = platform::HttpFailure::IO, .error = "timed out"});

    comeToRest(*this);
    checkLog();
    if (exited()) return;
    checkControls();
    checkLiveObjects();
}

// The shelter can be dragged, and a tap on its first floor opens that floor's window. He goes about it as a person
// would: he drags the shelter itself, not a banner that stands over it; when a tap meets a friend's picture instead of
// the floor he taps another spot of it; and he gives a banner the time it needs to go before he calls the shelter
// stuck.
void RandomPlayer::checkControls() {
    // Spots of the first floor, from its top: above the residents' heads, then beside them.
    constexpr std::array<vantor::Point, 5> SPOTS{{{420, 35}, {250, 35}, {560, 60}, {180, 90}, {480, 110}}};
    // A banner stays five seconds; the attempts together wait longer than that.
    constexpr int FRAMES_BETWEEN_ATTEMPTS = 90;
    for (std::size_t attempt = 0; attempt < SPOTS.size(); ++attempt) {
        scrollToFloor(1);
        const double y = level().y();
        const std::optional<vantor::Point> grip = partOfLevelAt(context().offset() + 420);
        if (grip) drag(*grip, {grip->x, grip->y + 80}, 4);
        const bool scrolls = level().y() != y;
        level().setVelocity(0);
        tapAt({context().offset() + SPOTS[attempt].x, level().y() + floor(1).y() + SPOTS[attempt].y});
        if (scrolls && (context().tutorial || windows().isWindowUpByType(SkelWindows::RESIDENTIAL_FLOOR_WINDOW))) break;
        if (attempt == SPOTS.size() - 1) {
            throw std::runtime_error(scrolls ? "the floors take no taps" : "the shelter does not scroll");
        }
        comeToRest(*this);
        if (exited()) return;
        idle(FRAMES_BETWEEN_ATTEMPTS);
        if (exited()) return;
    }
    comeToRest(*this);
}

// A point down the column at x where the finger would hit the shelter, not what stands over it.
std::optional<vantor::Point> RandomPlayer::partOfLevelAt(double x) const {
    for (const double y : {400.0, 480.0, 560.0, 640.0, 720.0, 320.0}) {
        for (const vantor::DisplayObject* part = hitAt({x, y}); part; part = part->parent()) {
            if (part == &level()) return vantor::Point{x, y};
        }
    }
    return std::nullopt;
}

void RandomPlayer::checkLiveObjects() {
    // Pictures and clips are kept once they have been used. They level off below this however long he plays: the most
    // seen is about 2,850, by a player who went through the whole shop.
    constexpr int CACHES = 3500;
    if (const int growth = spareObjects() - _spareObjectsAtStart; growth > CACHES) {
        throw std::runtime_error(concat(growth, " more objects are alive than at the start"));
    }
}

// Those that the size of the shelter does not account for. A figure keeps the clip of each move it has made, up to six,
// which in a shelter of seventy is more than all the pictures: so he counts them as a long session has them, every
// figure with all its clips.
int RandomPlayer::spareObjects() {
    showEveryMove(level());
    constexpr int PER_FLOOR = 120;
    constexpr int PER_RESIDENT = 110;
    return static_cast<int>(RefCounted::liveObjects()) - PER_FLOOR * count(*level().floors()) -
           PER_RESIDENT * count(*level().keeplings());
}

}  // namespace test
