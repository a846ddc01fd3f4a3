/*
 * Runs the real game on a test platform and acts on it as a person with a device would. Every
 * launch builds a new platform and a new Main, while the storage folder, the wall clock and the
 * number of starts stay with the Player, so saves and time carry over. Touches and keys are
 * followed by a frame so that the game can react, and verbs that need something on the screen play
 * frames until it is there. When it does not come, giveUp throws with the texts in sight. Most
 * verbs need a launched game; saved() does not.
 */
#include "play/Player.h"

#include "data/save/SaveFile.h"
#include "lang/Language.h"
#include "shelter/floors/Floor.h"
#include "support/TestServer.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "vantor/Vantor.h"
#include "vantor/render/Layer.h"
#include "vantor/text/TextField.h"

namespace test {

using namespace skv;

namespace {

// Loading is mostly waiting, so it is played in long frames.
constexpr Millis LOADING_FRAME = 50;

// Climbs from the part to the root. Null, which is also what lies above the root, ends the climb
// with false.
bool isWithin(const DisplayObject* part, const DisplayObject& whole) {
    return part && (part == &whole || isWithin(part->parent(), whole));
}

// The bounds are in the field's own units, so they are scaled before the position is added: a
// field at 100 with its centre at 40 and a scale of 0.5 gives 120.
Point centreOf(const TextField& field) {
    const Point centre = field.textBounds().centre();
    return {field.globalX() + centre.x * field.scaleX(), field.globalY() + centre.y * field.scaleY()};
}

void collectTexts(DisplayObject& object, const Box& screen, std::vector<TextField*>& fields) {
    // Hiding a parent hides its whole branch, so the walk stops here and does not look at the
    // children.
    if (!object.visible() || object.destroyed() || object.baseAlpha() == 0) return;
    if (auto* field = as<TextField>(&object)) {
        // The centre decides: a field half off the screen counts as long as its middle is on it.
        if (!field->text().empty() && screen.contains(centreOf(*field).x, centreOf(*field).y)) fields.push_back(field);
        return;
    }
    for (const auto& child : object.children()) collectTexts(*child, screen, fields);
}

// Each "^" of the pattern stands for any words.
bool matches(std::string_view text, const std::string& pattern) {
    // "You have ^ coins" gives the pieces "You have " and " coins", so "You have 12 coins"
    // matches. Without a "^" the text has to be equal; a piece in the middle need only occur
    // somewhere.
    const auto pieces = platform::split(pattern, "^");
    if (pieces.size() == 1) return text == pattern;
    if (!text.starts_with(pieces.front()) || !text.ends_with(pieces.back())) return false;
    return std::ranges::all_of(pieces, [&](const std::string& piece) { return text.find(piece) != text.npos; });
}

}  // namespace

Player::Player() {
    // Shared by all players of the process, so that each gets an id of its own.
    static int devices = 0;
    device.uid = concat("test-device-", ++devices);
}

Player::~Player() {
    kill();
}

void Player::launch() {
    // Ending the old game comes first, because that stores the time which the new clock takes over
    // below. The random numbers differ from start to start but can be repeated: seed 1 gives 1000,
    // then 1001.
    kill();
    _platform = std::make_unique<TestPlatform>(_storage.path(), device);
    _platform->virtualClock().epoch = _epoch;
    *_platform->random = platform::Random(seed * 1000 + _starts++);
    if (server) server->serve(*_platform);
    if (prepare) prepare(*_platform);
    // Built last, so that the clock, the server and the test's own preparations are in place when
    // the game first looks at them.
    _main = std::make_unique<Main>(*_platform, Config(settings));
}

void Player::start() {
    launch();
    // Allows about 400 frames of 50 ms, some 20 seconds of game time. A failure that the game
    // reports is thrown at once with its own message.
    for (int frames = 0; !context().gameStarted; ++frames) {
        if (const auto& failure = _platform->testHost().failure) throw std::runtime_error(*failure);
        if (frames > 400) giveUp("the game does not finish loading");
        _platform->frameAfter(LOADING_FRAME);
    }
    _platform->frame(2);
}

void Player::start(const SavedShelter& shelter) {
    kill();
    {
        // A temporary platform on the same folder writes the save. It is gone before the game
        // starts, as the block ends first.
        TestPlatform idle(_storage.path(), device);
        shelter->deviceId = device.uid.value();
        SaveFile file(idle);
        file.open();
        file.write(*shelter);
    }
    start();
}

void Player::quit() {
    // The callback is empty if the game has not set it, and calling an empty one would throw.
    if (const auto deactivate = _platform->host->onDeactivate) deactivate();
    kill();
}

void Player::kill() {
    // The time has to be read while the platform exists. Main goes before the platform it was
    // built on. A second call finds nothing and leaves the time alone.
    if (_platform) _epoch = _platform->clock->epochMillis();
    _main = nullptr;
    _platform = nullptr;
}

void Player::restart(Millis away) {
    // Quitting sets the time to that of the old clock, so the time away can only be added
    // afterwards.
    if (_platform) quit();
    _epoch += away;
    start();
}

void Player::minimise(Millis away) {
    // The game is told before the clocks move and again after, so it sees the whole gap. With
    // minus one hour the wall clock goes back an hour while the monotonic one goes on by an hour.
    _platform->host->onDeactivate();
    // A clock can be set back, but time passes all the same.
    _platform->virtualClock().epoch += away;
    _platform->virtualClock().monotonic += std::abs(away);
    _platform->host->onActivate();
    _platform->frame(2);
}

Ref<PlayerState> Player::saved() {
    // Reads through the running platform if there is one, and otherwise through a temporary one on
    // the same folder.
    if (_platform) return SaveFile(*_platform).open();
    TestPlatform idle(_storage.path(), device);
    return SaveFile(idle).open();
}

Floor& Player::floor(int number) const {
    return *level().floors()->at(number - 1);
}

void Player::wait(Millis time) {
    _platform->play(time);
}

void Player::skip(Millis time) {
    _platform->frameAfter(time);
    _platform->frame(3);
}

void Player::waitUntil(const std::function<bool()>& condition, std::string_view what, Millis limit) {
    // The condition is tried before any frame is played, so nothing moves if it already holds. The
    // limit is measured on the monotonic clock, which setting the wall clock back does not
    // disturb.
    for (const Millis end = _platform->clock->monotonicMillis() + limit; !condition(); _platform->frame()) {
        if (_platform->clock->monotonicMillis() > end) giveUp(concat("waited in vain for ", what));
    }
}

Window& Player::window(WindowName name) {
    int stillFrames = 0;
    double lastY = 0;
    waitUntil(
        [&] {
            if (windows().getWindowAtTopType() != name || !windows().areAnyOfWindowsUp({name})) return false;
            const double y = windows().getWindowAtTop()->y();
            // Counts the frames in a row at the same height and begins again at 0 whenever the
            // window moves; it takes 13 to count as at rest.
            stillFrames = y == std::exchange(lastY, y) ? stillFrames + 1 : 0;
            return stillFrames > 12;
        },
        name);
    return *windows().getWindowAtTop();
}

void Player::waitForNoWindow() {
    waitUntil([&] { return !windows().getWindowAtTop(); }, "the windows to close");
}

Point Player::onDevice(Point point) const {
    // One factor serves both directions. On a stage twice as wide as the design, (100, 215)
    // becomes (200, 430).
    const double scale = context().engine().stageWidth() / context().bounds().width;
    return {point.x * scale, point.y * scale};
}

void Player::press(Point point) {
    _platform->testStage().press(onDevice(point));
    _platform->frame();
}

void Player::release(Point point) {
    _platform->testStage().release(onDevice(point));
    _platform->frame();
}

void Player::tapAt(Point point) {
    press(point);
    release(point);
}

// Fewer frames make a faster swipe: 300 pixels in 10 frames move 30 each, in 5 frames 60. The
// press and the release play one frame more each.
void Player::drag(Point from, Point to, int frames) {
    press(from);
    for (int i = 1; i <= frames; ++i) {
        const double way = 1.0 * i / frames;
        _platform->testStage().moveTo(onDevice({std::lerp(from.x, to.x, way), std::lerp(from.y, to.y, way)}));
        _platform->frame();
    }
    release(to);
}

DisplayObject* Player::hitAt(Point point) const {
    return context().engine().hitTest(point.x, point.y);
}

std::optional<Point> Player::reach(DisplayObject& object) const {
    const Box screen{0, 0, context().bounds().width, context().bounds().height};
    // A resident's body stands above its position, and has no picture of its own to be measured by.
    for (const Box& box : {screenBoxOf(object), Box{object.globalX() - 25, object.globalY() - 90, 50, 90}}) {
        // Tries up to 25 spots in each box from the middle outwards, so that something partly
        // covered can still be hit. A width of 100 is tried at 50, 30, 70, 10 and 90.
        for (const double down : {0.5, 0.3, 0.7, 0.1, 0.9}) {
            for (const double across : {0.5, 0.3, 0.7, 0.1, 0.9}) {
                const Point point{box.x + box.width * across, box.y + box.height * down};
                if (screen.contains(point.x, point.y) && isWithin(hitAt(point), object)) return point;
            }
        }
    }
    return std::nullopt;
}

void Player::tap(DisplayObject& object) {
    // Frames are played while waiting, and the game may drop the object in one of them; this
    // reference keeps it alive.
    const Ref<DisplayObject> held = &object;
    waitUntil([&] { return reach(object).has_value(); }, concat("a ", typeid(object).name(), " to be within reach"),
              3 * SECOND);
    tapAt(*reach(object));
}

void Player::tap(DisplayObject* object) {
    if (!object) giveUp("there is nothing to tap");
    tap(*object);
}

void Player::tapText(const Caption& caption) {
    waitUntil([&] { return sees(caption); }, concat('"', caption.words(context()), '"'), 3 * SECOND);
    tapAt(centreOf(*findText(caption)));
}

void Player::scrollToFloor(int number) {
    // The middle of the floor in the level's own coordinates: half a tile below the house for
    // floor 1, two and a half for floor 3.
    const double middle = IContext::HOUSE_HEIGHT + IContext::TILE_SIZE * (number - 0.5);
    // Stopped first, or a scroll still under way would carry the level on from its new place.
    level().setVelocity(0);
    level().setY(context().bounds().height / 2 - middle);
    wait(SECOND / 2);
}

void Player::tapFloor(int number) {
    // Worked out anew at each call, since scrolling changes the level's position. A spot within
    // 200 pixels of the top or bottom edge counts as out of view.
    const auto spot = [&] { return Point{context().offset() + 420, level().y() + floor(number).y() + 70}; };
    if (spot().y < 200 || spot().y > context().bounds().height - 200) scrollToFloor(number);
    tapAt(spot());
}

void Player::pressBack() {
    _platform->testStage().pressKey(platform::Key::BACK);
    _platform->frame();
}

void Player::type(std::string_view text) {
    _platform->testStage().sendText(text);
    _platform->frame();
}

std::vector<TextField*> Player::textFields() const {
    std::vector<TextField*> fields;
    for (Layer* layer : context().engine().layers()) {
        collectTexts(*layer, {0, 0, context().bounds().width, context().bounds().height}, fields);
    }
    return fields;
}

TextField* Player::findText(const Caption& caption) const {
    // A field holds the line feeds that a text spells out.
    const std::string pattern = platform::join(platform::split(caption.words(context()), "\\n"), "\n");
    const auto fields = textFields();
    // Fields are listed from the bottom up, so searching backwards finds the topmost match.
    const auto found =
        std::find_if(fields.rbegin(), fields.rend(), [&](auto* field) { return matches(field->text(), pattern); });
    return found == fields.rend() ? nullptr : *found;
}

std::string Player::describeScreen() const {
    std::string description = concat("window: ", windows().getWindowAtTopType(), "; texts:");
    for (const TextField* field : textFields()) description += concat(" [", field->text(), ']');
    return description;
}

std::vector<std::string> Player::statistics(const std::vector<std::string>& words) const {
    std::vector<std::string> events;
    // Important events are listed before the others, so the result is not in order of time. No
    // words at all match every event.
    for (const bool important : {true, false}) {
        for (const StatValue& event : context().statistics().waiting(important)) {
            const auto mentioned = [&](const std::string& word) {
                return event.json().find(word) != std::string::npos;
            };
            if (std::ranges::all_of(words, mentioned)) events.push_back(event.json());
        }
    }
    return events;
}

void Player::saveScreenshot(const std::string& path) {
    _platform->testStage().useRealGpu();
    // Frames of no length draw the scene without moving the game on.
    for (int i = 0; i < 2; ++i) _platform->frameAfter(0);
    _platform->testStage().saveScreenshot(path);
    _platform->testStage().useNoGpu();
}

void Player::giveUp(std::string_view why) const {
    throw std::runtime_error(concat(why, " (", describeScreen(), ')'));
}

SkelButton& closeButtonOf(Window& window) {
    const auto buttons = findAll<SkelButton>(window);
    // The furthest right and highest button has the largest x minus y: (580, 100) gives 480 and
    // beats (300, 80) with 220. The window must have at least one button.
    return **std::ranges::max_element(buttons, {}, [](SkelButton* b) { return b->globalX() - b->globalY(); });
}

// Assigning one of these devices to a player also replaces its generated id with the fixed one
// given here.
platform::Device iPhone() {
    return {.operatingSystem = "iPhone OS 6.1 iPhone5,2",
            .manufacturer = "Maker iOS",
            .uid = "phone",
            .screenHeight = 1136,
            .dotsPerInch = 326};
}

platform::Device iPad() {
    return {.operatingSystem = "iPhone OS 6.1 iPad3,4",
            .manufacturer = "Maker iOS",
            .uid = "tablet-1",
            .screenWidth = 1536,
            .screenHeight = 2048,
            .dotsPerInch = 264};
}

platform::Device androidPhone() {
    return {.operatingSystem = "Linux 3.0",
            .manufacturer = "Android Linux",
            .uid = "android",
            .screenWidth = 480,
            .screenHeight = 800,
            .dotsPerInch = 240};
}

platform::Device kindleFire() {
    // Keeps the id, system and pixel density of the Android phone.
    platform::Device device = androidPhone();
    device.screenWidth = 600;
    device.screenHeight = 1024;
    device.androidManufacturer = "Amazon";
    device.androidModel = "KFOT";
    return device;
}

}  // namespace test
