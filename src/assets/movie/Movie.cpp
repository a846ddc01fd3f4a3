/*
 * Parses an XML movie into symbols and works out which pictures show at a given frame, and where.
 * A `Movie` is one symbol together with the shared library that owns it, so inner movies are cheap
 * to make and keep the library alive. `childrenAt` finds each track's values between its keys, and
 * `poseAt` flattens the result; the two call each other down through nested symbols. This ends
 * because parsing links a symbol only to later ones.
 */
#include "assets/movie/Movie.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <pugixml.hpp>
#include <set>

#include "com/ririvevizevoz/utils/Utils.h"
#include "enums/Prelude.h"
#include "vantor/Geometry.h"

namespace skv {
namespace {

constexpr double USUAL_FRAME_RATE = 30;

struct Key {
    int frame = 0;
    // How the values move towards this key from the one before it, so the first key's ease has no
    // effect.
    std::string ease;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double degrees = 0;
    double alpha = 1;
};

// A child and its keys.
struct Track {
    std::string name;
    std::string className;
    // None for a picture.
    const Movie::Symbol* symbol = nullptr;
    // Both ends are shown: `to` is the last visible frame, not the one after it.
    int from = 0;
    int to = 0;
    Point pivot;
    std::vector<Key> keys;
};

// Values left out are taken over from the key passed in. The frame and ease are not: they fall
// back to 0 and to an even pace.
Key readKey(const pugi::xml_node& node, Key key) {
    const auto read = [&](const char* name, double& value) { value = node.attribute(name).as_double(value); };
    key.frame = node.attribute("frame").as_int();
    key.ease = node.attribute("ease").value();
    read("x", key.x);
    read("y", key.y);
    // The common scale is read first so that a single axis can override it: scale 2 with scale-y 3
    // gives 2 and 3.
    read("scale", key.scaleX);
    read("scale", key.scaleY);
    read("scale-x", key.scaleX);
    read("scale-y", key.scaleY);
    read("rotation", key.degrees);
    read("alpha", key.alpha);
    return key;
}

Track readTrack(const pugi::xml_node& node) {
    Track track;
    track.name = node.attribute("name").value();
    track.className = node.attribute("symbol").as_string(node.attribute("picture").value());
    track.from = std::max(node.attribute("from").as_int(), 0);
    track.to = node.attribute("to").as_int(INT_MAX);
    track.pivot = {node.attribute("pivot-x").as_double(), node.attribute("pivot-y").as_double()};
    // The child's own attributes are the base that its first key builds on.
    Key key = readKey(node, {});
    // Each key inherits from the one written before it, so this has to run in file order, ahead of
    // the sort by frame.
    for (const pugi::xml_node keyNode : node.children("key")) track.keys.push_back(key = readKey(keyNode, key));
    // A child without keys stands still on its base values. This also keeps the list from being
    // empty, which `keyAt` depends on.
    if (track.keys.empty()) track.keys.push_back(key);
    std::ranges::stable_sort(track.keys, {}, &Key::frame);
    return track;
}

// At half way, "in" gives 0.25, "out" 0.75 and "both" 0.5. "jump" holds the earlier key until the
// next one's frame; any other word moves evenly.
double eased(std::string_view ease, double t) {
    if (ease == "in") return t * t;
    if (ease == "out") return t * (2 - t);
    if (ease == "both") return t * t * (3 - 2 * t);
    return ease == "jump" ? 0 : t;
}

Key keyAt(const Track& track, int frame) {
    // Finds the first key after the frame. A frame before all keys takes the first key's values,
    // and one at or after the last key takes the last's.
    const auto next = std::ranges::upper_bound(track.keys, frame, {}, &Key::frame);
    if (next == track.keys.begin()) return *next;
    Key key = *std::prev(next);
    if (next == track.keys.end()) return key;
    const double start = key.frame;
    // The divisor is above 0, as the earlier key is at or before the frame and the next one after
    // it. With x 0 at frame 10 and 100 at frame 20, frame 15 and "in" give 0.5, eased to 0.25, so
    // x is 25.
    const double t = eased(next->ease, (frame - start) / (next->frame - start));
    for (const auto value : {&Key::x, &Key::y, &Key::scaleX, &Key::scaleY, &Key::degrees, &Key::alpha}) {
        // Degrees are mixed as plain numbers: from 350 to 10 turns back through 180, so a short
        // way round has to be written as 370.
        key.*value = std::lerp(key.*value, *next.*value, t);
    }
    return key;
}

}  // namespace

struct Movie::Symbol {
    std::string name;
    int frames = 1;
    double width = 0;
    double height = 0;
    std::vector<Track> tracks{};
};

struct Movie::Library {
    double frameRate = USUAL_FRAME_RATE;
    std::vector<Symbol> symbols;
};

std::optional<Movie> Movie::load(const platform::Platform& platform, std::string_view path) {
    // A missing file becomes empty text, which `parse` refuses, so it also gives none.
    return parse(native::Utils::loadFile(platform, concat(path, EXTENSION)).value_or(""));
}

std::optional<Movie> Movie::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    const pugi::xml_node root = document.child("movie");
    const auto library = std::make_shared<Library>();
    // At least one frame a second, whatever the file says.
    library->frameRate = std::max(root.attribute("rate").as_double(USUAL_FRAME_RATE), 1.0);
    std::vector<Symbol>& symbols = library->symbols;
    // All symbols are in place before the second pass takes pointers to them. The vector must not
    // grow afterwards, or `Track::symbol` would dangle.
    for (const pugi::xml_node node : root.children("symbol")) {
        symbols.push_back({node.attribute("name").value(), std::max(node.attribute("frames").as_int(), 1),
                           node.attribute("width").as_double(), node.attribute("height").as_double()});
    }
    if (symbols.empty()) return std::nullopt;

    auto symbol = symbols.begin();
    for (const pugi::xml_node node : root.children("symbol")) {
        for (const pugi::xml_node child : node.children("child")) {
            Track& track = symbol->tracks.emplace_back(readTrack(child));
            // A picture needs no link; its track keeps a null symbol.
            if (!child.attribute("symbol")) continue;
            // Only later symbols, so that none can hold itself.
            const auto inner = std::ranges::find(symbol + 1, symbols.end(), track.className, &Symbol::name);
            // One unknown name, or a symbol that stands earlier in the file, rejects the whole
            // movie.
            if (inner == symbols.end()) return std::nullopt;
            track.symbol = &*inner;
        }
        ++symbol;
    }
    // The file's first symbol is the movie itself.
    return Movie(library, symbols.front());
}

int Movie::frameCount() const {
    return _symbol->frames;
}

double Movie::frameRate() const {
    return _library->frameRate;
}

double Movie::width() const {
    return _symbol->width;
}

double Movie::height() const {
    return _symbol->height;
}

std::vector<Movie::Child> Movie::childrenAt(int frame) const {
    // Frames past the end go round: 30 of 24 is frame 6. A negative frame stays negative and so
    // shows nothing, since no track starts below 0.
    frame %= frameCount();
    std::vector<Child> children;
    for (const Track& track : _symbol->tracks) {
        if (frame < track.from || frame > track.to) continue;
        const Key key = keyAt(track, frame);
        // The order matters: the pivot moves to the origin, scaling and rotation turn about it,
        // and then it is put at x and y. A pivot of (10, 10) thus lands on the key's position at
        // any scale. An inner symbol counts from its track's start: at frame 12, a track from 5
        // shows inner frame 7, which goes round by the symbol's own length.
        children.push_back({track.className,
                            Matrix::translation(-track.pivot.x, -track.pivot.y)
                                .then(Matrix::scaling(key.scaleX, key.scaleY))
                                .then(Matrix::rotation(key.degrees * std::numbers::pi / 180))
                                .then(Matrix::translation(key.x, key.y)),
                            key.alpha,
                            track.symbol ? Movie(_library, *track.symbol).poseAt(frame - track.from)
                                         : std::vector{PlacedPicture{track.className, {}}}});
    }
    return children;
}

std::vector<PlacedPicture> Movie::poseAt(int frame) const {
    std::vector<PlacedPicture> pose;
    for (const Child& child : childrenAt(frame)) {
        for (const PlacedPicture& placed : child.pictures) {
            // The inner placement applies before the child's, and alphas multiply: 0.5 within 0.5
            // gives 0.25.
            pose.push_back({placed.picture, placed.matrix.then(child.matrix), placed.alpha * child.alpha});
        }
    }
    return pose;
}

// Covers the whole library, not just this symbol, with each name once and in sorted order.
std::vector<std::string> Movie::pictures() const {
    std::set<std::string> names;
    for (const Symbol& symbol : _library->symbols) {
        for (const Track& track : symbol.tracks) {
            if (!track.symbol) names.insert(track.className);
        }
    }
    return {names.begin(), names.end()};
}

// Searches the whole library by symbol name, while `child` searches only this symbol's own tracks
// by their instance names.
std::optional<Movie> Movie::symbol(std::string_view className) const {
    const auto found = std::ranges::find(_library->symbols, className, &Symbol::name);
    if (found == _library->symbols.end()) return std::nullopt;
    return Movie(_library, *found);
}

std::optional<Movie> Movie::child(std::string_view name) const {
    const auto found = std::ranges::find(_symbol->tracks, name, &Track::name);
    // A picture is no movie, so a child that shows one gives none, as an unknown name does.
    if (found == _symbol->tracks.end() || !found->symbol) return std::nullopt;
    return Movie(_library, *found->symbol);
}

}  // namespace skv
