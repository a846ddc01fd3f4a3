/*
 * Builds cut-out character clips from a sheet picture, an XML description of its parts and motion
 * tables. A request gives its clip back at once; if the category's files are not in yet, the clip
 * waits and is filled when they arrive. Building picks the sprites that belong to the clip,
 * matches each to a motion by a key and lists them from back to front. Each build counts as one
 * user of the category, and the sheet is released when the last user is removed.
 */
#include "assets/characters/CharacterClips.h"

#include <algorithm>
#include <pugixml.hpp>
#include <utility>

#include "com/ririvevizevoz/utils/Loaders.h"
#include "com/ririvevizevoz/utils/Utils.h"
#include "context/IContext.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

using platform::join;
using platform::split;

// Besides marking the body, this is the name under which the couriers' motion table is read, so it
// must agree with that file.
constexpr std::string_view COURIER = "courier";
// Between a courier's two legs, so that his load is behind his body and in front of his far arm.
constexpr int COURIER_PROP_PLACE = 6;

bool mentions(std::string_view name, std::string_view word) {
    return name.find(word) != name.npos;
}

// A body part is keyed by the kind and what follows the clip's name in its own.
std::string partKey(std::string_view sprite, const std::string& kind, bool courier) {
    // Props and sprites that do not mention the kind keep their full name. Otherwise the clip's
    // words are cut: with the kind "idle1", "female_yellow_idle1_008_head" becomes "idle1_head",
    // and with "walk", "courier1_walk_leg" becomes "walk_leg". The minimum below keeps a name with
    // too few words from being erased past its end.
    if (!mentions(sprite, kind) || mentions(sprite, "prop")) return std::string(sprite);
    std::vector<std::string> words = split(sprite, "_");
    words.erase(words.begin(), words.begin() + std::min(count(words), courier ? 2 : 4));
    return concat(kind, '_', join(words, "_"));
}

Ref<GPUMovieClip> makePart(const pugi::xml_node& sprite, const GPUMovieClipDescription& sheet,
                           const PartMotion& motion) {
    const Rectangle region = dimensionOf(sprite);
    const auto part = makeRef<GPUMovieClip>();
    part->name = sprite.attribute("name").value();
    part->texture = sheet.texture;
    // Position and size are stored as fractions of the sheet: a region at x 64 and 32 wide on a
    // sheet of 256 gives 0.25 and 0.125.
    part->uvs[0] = static_cast<float>(region.x / sheet.width);
    part->uvs[1] = static_cast<float>(region.y / sheet.height);
    part->uvs[2] = static_cast<float>(region.width / sheet.width);
    part->uvs[3] = static_cast<float>(region.height / sheet.height);
    part->setScale(region.width, region.height);
    part->bitmapScaleX = region.width;
    part->bitmapScaleY = region.height;
    // The sprite's own offset is taken off the motion's: (30, 40) less (10, 5) leaves (20, 35).
    // Without a motion offset the part keeps its default.
    if (motion.offset) part->offset = *motion.offset - pointOf(sprite, "offset");
    part->frames = motion.frames;
    return part;
}

// A part of its own for another clip, which shows the same picture and moves the same way. It is as the part was
// when it was made: drawing writes into the rest of the block.
Ref<GPUMovieClip> copyOf(const GPUMovieClip& part) {
    // Whatever makePart sets on a part has to be carried over here as well, or the second clip of
    // a name would look different from the first.
    constexpr int MADE_FLOATS = 8;
    const auto copy = makeRef<GPUMovieClip>();
    copy->name = part.name;
    copy->texture = part.texture;
    std::copy_n(part.uvs.begin(), MADE_FLOATS, copy->uvs.begin());
    copy->bitmapScaleX = part.bitmapScaleX;
    copy->bitmapScaleY = part.bitmapScaleY;
    copy->offset = part.offset;
    copy->frames = part.frames;
    return copy;
}

// A part whose place is taken goes behind the one that is there.
void placePart(std::vector<Ref<GPUMovieClip>>& list, const Ref<GPUMovieClip>& part, int place) {
    // Growing the list leaves null gaps: place 4 in a list of two makes it five long, with 2 and 3
    // empty. Parts can thus arrive in any order.
    if (place >= count(list)) list.resize(place + 1);
    if (list[place]) {
        // Everything from this place on moves up by one: a new part at 1 in A, B, C gives A, new,
        // B, C.
        list.insert(list.begin() + place, part);
    } else {
        list[place] = part;
    }
}

}  // namespace

// The word for the action is dropped, so all actions of a character share one sheet. With three
// words it is the second, so "keepling_idle_008" gives "keepling_008"; with four it is the third,
// and words after the fourth are ignored.
std::string CharacterClips::categoryOf(std::string_view clipName) {
    const std::vector<std::string> words = split(clipName, "_");
    if (words.size() <= 2) return words[0];
    return words.size() == 3 ? join({words[0], words[2]}, "_") : join({words[0], words[1], words[3]}, "_");
}

Ref<GPUMovieClip> CharacterClips::getGPUMovieClip(std::string_view clipName) {
    const auto clip = makeRef<GPUMovieClip>();
    // The name must be set before building, which takes the body, the kind and the clip's own
    // motions from it.
    clip->animationName = clipName;
    const std::string name = categoryOf(clipName);
    Category& category = _categories[name];
    if (category.description) {
        build(*clip, category);
        return clip;
    }
    // An empty queue means that no load is under way, so only the first request starts one and
    // later ones just join the queue.
    if (category.waiting.empty()) {
        const auto picture = makeRef<native::ImageLoader>(_context.platform());
        // The loader carries the category's name to onPictureLoaded, which has no other way to
        // tell whose picture came in.
        picture->name = name;
        picture->addEventListener(native::Loader::LOADED, this, &CharacterClips::onPictureLoaded);
        picture->load(animationFile(name, ".png"));
    }
    category.waiting.push_back(clip);
    return clip;
}

void CharacterClips::onPictureLoaded(Event& event) {
    const auto& picture = *as<native::ImageLoader>(event.currentTarget);
    const auto xml = makeRef<native::XmlLoader>(_context.platform());
    if (!xml->load(animationFile(picture.name, ".xml"))) return;

    Category& category = _categories[picture.name];
    category.description = makeRef<GPUMovieClipDescription>();
    category.description->width = picture.content.width();
    category.description->height = picture.content.height();
    category.description->texture = _context.engine().createTexture(picture.content, /*scaleEnabled=*/false);
    category.description->xml = xml->content;
    // The description must be complete by now, since build reads the texture, the size and the XML
    // from it.
    for (const Ref<GPUMovieClip>& clip : std::exchange(category.waiting, {})) build(*clip, category);
}

void CharacterClips::removeUser(std::string_view name) {
    const auto category = _categories.find(name);
    // Users are counted only in build, so a category that is still loading has none and returns
    // here before its null description is touched. With two clips built, the first removal leaves
    // one user and the second goes on to release the sheet.
    if (category == _categories.end() || category->second.users == 0 || --category->second.users > 0) return;
    category->second.description->destroy();
    _categories.erase(category);
}

// The views returned all point to constants, so they stay valid as keys in a category's map of
// read clips.
std::string_view CharacterClips::bodyOf(std::string_view clipName) const {
    // "female" first, since it holds "male".
    for (const std::string_view body : {"female", "male"}) {
        if (mentions(clipName, body)) return body;
    }
    if (!mentions(clipName, "keepling")) return COURIER;
    // The sex is looked up by the full clip name and has to be set before the clip is built; a
    // keepling without an entry counts as female.
    const auto sex = _celebritySex.find(clipName);
    return sex != _celebritySex.end() && sex->second == SexType::MALE ? "male" : "female";
}

const Motions& CharacterClips::motionTable(std::string_view body) {
    if (const auto known = _motionTables.find(body); known != _motionTables.end()) return known->second;
    const std::string file = animationFile(body, ".motion");
    const auto bytes = native::Utils::loadFile(_context.platform(), file);
    auto table = bytes ? readMotionTable(*bytes) : std::nullopt;
    if (!table) logError("Missing or malformed motion table:", file);
    // A table that could not be read is kept as an empty one, so the error is logged once and the
    // clips of that body find only their own motions.
    return _motionTables.emplace(body, std::move(table).value_or(Motions{})).first->second;
}

void CharacterClips::build(GPUMovieClip& clip, Category& category) {
    ++category.users;
    const GPUMovieClipDescription& sheet = *category.description;
    clip.baseTexture = sheet.texture;

    const std::string_view body = bodyOf(clip.animationName);
    // The body is part of the key because a keepling's sex may be changed between two clips of the
    // same name, and parts read for one body would move wrongly on the other.
    Weak<GPUMovieClip>& earlier = category.read[body][clip.animationName];
    if (earlier && !earlier->list.empty()) {
        for (const Ref<GPUMovieClip>& part : earlier->list) clip.list.push_back(copyOf(*part));
        return;
    }
    readParts(clip, body, sheet);
    // Only a clip that was read is remembered, not one made of copies. The link is weak, so once
    // that clip is gone the next of its name is read afresh and takes over.
    earlier = &clip;
    if (clip.list.empty()) logError("No parts for the clip", clip.animationName);
}

void CharacterClips::readParts(GPUMovieClip& clip, std::string_view body, const GPUMovieClipDescription& sheet) {
    const bool courier = body == COURIER;
    std::vector<std::string> words = split(clip.animationName, "_");
    // Padding to three words lets the next line read either index even when the name is shorter.
    words.resize(3);
    // For "courier1_walk" the kind is "walk", for "female_yellow_idle1_008" it is "idle1". This is
    // a reference into words, which must not change size from here on.
    const std::string& kind = words[courier ? 1 : 2];
    const pugi::xml_node root = sheet.xml->child("movieclip");
    const Motions& bodyMotions = motionTable(body);
    const Motions ownMotions =
        readOwnMotions(root.find_child_by_attribute("animation", "name", clip.animationName.c_str()));

    std::vector<Ref<GPUMovieClip>>& parts = clip.list;
    for (const pugi::xml_node sprite : root.child("spritesheet").children("sprite")) {
        const std::string_view name = sprite.attribute("name").value();
        // Sprites of other actions on the shared sheet are passed over; those named as an instance
        // are considered for every action.
        if (!mentions(name, kind) && !mentions(name, "instance")) continue;
        const std::string key = partKey(name, kind, courier);
        // The body's table is asked first, so the clip's own track counts only for keys the body
        // does not have. A sprite with neither is left out.
        if (const auto motion = bodyMotions.find(key); motion != bodyMotions.end()) {
            placePart(parts, makePart(sprite, sheet, motion->second), motion->second.index);
        } else if (const auto own = ownMotions.find(key); own != ownMotions.end()) {
            placePart(parts, makePart(sprite, sheet, own->second), courier ? COURIER_PROP_PLACE : own->second.index);
        }
    }
    // Gaps are closed only at the end, because places are indices until then. Parts at 0, 2 and 5
    // end up as a list of three in the same order.
    std::erase_if(parts, [](const Ref<GPUMovieClip>& part) { return !part; });
}

}  // namespace skv
