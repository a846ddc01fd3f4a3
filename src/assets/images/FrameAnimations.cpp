/*
 * Hands out clips at once and gives them their frames when the animation is built. The first
 * request for a name reads its description and starts its picture; the loaded picture is queued,
 * and `buildOne` turns one queued picture a call into a texture and a frame list. Clips asked for
 * in the meantime wait in the animation's entry and are served together. For residents, the build
 * also cuts an avatar from the same page.
 */
#include "assets/images/FrameAnimations.h"

#include <algorithm>
#include <pugixml.hpp>
#include <utility>

#include "com/ririvevizevoz/utils/Loaders.h"
#include "context/IContext.h"
#include "events/SkelEvents.h"
#include "ui/SkelSprite.h"
#include "utils/Utils.h"
#include "vantor/Vantor.h"
#include "vantor/render/VantorTexture.h"

namespace skv {
namespace {

constexpr int AVATAR_FRAME = 1;

bool showsResident(std::string_view name) {
    return name.starts_with("female") || name.starts_with("male") || name.starts_with("celebritie");
}

}  // namespace

Ref<MovieClip> FrameAnimations::getAnimation(std::string_view name) {
    const auto clip = makeRef<MovieClip>();
    Animation& animation = _animations[std::string(name)];
    if (animation.atlas) {
        // Here the event goes out before the caller has the clip to listen on, so the caller has
        // to look at `ready` as well.
        handOver(animation, *clip);
    } else {
        // Only the first request loads: the check has to come before the clip is added, and later
        // requests find the list filled.
        if (animation.waiting.empty()) load(std::string(name));
        animation.waiting.push_back(clip);
    }
    return clip;
}

void FrameAnimations::load(const std::string& name) {
    const auto description = makeRef<native::XmlLoader>(_context.platform());
    if (!description->load(animationFile(name, ".xml"))) return;
    std::vector<AnimationFrame>& frames = _animations[name].frames;
    for (const pugi::xml_node frame : description->content->child("animation").children("frame")) {
        frames.push_back({frame.attribute("index").as_int(), dimensionOf(frame), pointOf(frame, "offset")});
    }
    // Puts the list in index order, whatever the file's order; frames with equal indices keep the
    // file's order.
    std::ranges::stable_sort(frames, {}, &AnimationFrame::index);

    const auto picture = makeRef<native::ImageLoader>(_context.platform());
    // The name travels with the loader, since the event handler has no other way to tell which
    // animation the picture belongs to.
    picture->name = name;
    picture->addEventListener(native::Loader::LOADED, this, &FrameAnimations::onPictureLoaded);
    picture->load(animationFile(name, ".png"));
}

void FrameAnimations::onPictureLoaded(Event& event) {
    const auto& picture = *as<native::ImageLoader>(event.currentTarget);
    _animations[picture.name].bitmap = picture.content;
    _animationQueue.push_back(picture.name);
}

void FrameAnimations::buildOne() {
    if (_animationQueue.empty()) return;
    const std::string name = std::move(_animationQueue.back());
    _animationQueue.pop_back();

    Animation& animation = _animations[name];
    // Has to come before the next lines, which give away the page's bitmap and the frame list that
    // the avatar is cut from.
    if (showsResident(name)) cutAvatar(name, animation);
    const auto texture = _context.engine().createTexture(std::exchange(animation.bitmap, {}));
    animation.atlas = makeRef<FrameList>();
    for (const AnimationFrame& frame : std::exchange(animation.frames, {})) {
        animation.atlas->push_back(cutFrame(texture, frame.dimension));
        // The frame takes the opposite sign: a picture drawn at (5, -3) from the clip's position
        // gets the offset (-5, 3).
        animation.atlas->back()->offset = Point{} - frame.offset;
    }
    // The list is emptied before any event is sent, so a listener that asks for the same animation
    // gets the atlas and does not disturb this loop. Clips destroyed while waiting are skipped and
    // not counted as users.
    for (const Ref<MovieClip>& clip : std::exchange(animation.waiting, {})) {
        if (!clip->destroyed()) handOver(animation, *clip);
    }
}

void FrameAnimations::handOver(Animation& animation, MovieClip& clip) {
    ++animation.users;
    clip.setFrames(animation.atlas);
    clip.ready = true;
    clip.dispatch(SkelEvents::ANIMATION_LOADED);
}

void FrameAnimations::cutAvatar(std::string_view name, const Animation& animation) {
    const auto frame = std::ranges::find(animation.frames, AVATAR_FRAME, &AnimationFrame::index);
    // The avatar is cut once; a rebuild after `clearTextureAtlas` keeps the loaded one.
    if (frame == animation.frames.end() || getAvatar(name)->loaded()) return;
    const Rectangle& region = frame->dimension;
    // At least one pixel a side, so an empty region still gives a bitmap. Below, the page is
    // shifted back by the region's corner: a region at x 120 draws it at -120.
    Bitmap picture(std::clamp(cut(region.width), 1, Bitmap::MAX_SIDE),
                   std::clamp(cut(region.height), 1, Bitmap::MAX_SIDE));
    // Drawn from a decoded copy: the page itself goes on to its texture, which keeps it as its file alone.
    picture.draw(animation.bitmap.unpacked(), cut(-region.x), cut(-region.y));
    getAvatar(name)->setBitmap(makeRef<Frame>(_context.engine().createTexture(picture)));
}

// One sprite a keepling name, made empty on the first request from either side. Callers may hold
// it before its picture is in, since `cutAvatar` fills that same sprite later.
Ref<SkelSprite> FrameAnimations::getAvatar(std::string_view name) {
    Ref<SkelSprite>& avatar = _avatars[Utils::getKeeplingName(name)];
    if (!avatar) avatar = makeRef<SkelSprite>(_context);
    return avatar;
}

bool FrameAnimations::isReady(std::string_view name) const {
    const auto found = _animations.find(name);
    return found != _animations.end() && found->second.atlas;
}

void FrameAnimations::clearTextureAtlas(std::string_view name) {
    // The entry stays with its user count, but without an atlas, so the next `getAnimation` reads
    // the files again.
    if (isReady(name)) std::exchange(_animations.find(name)->second.atlas, nullptr)->clear();
}

bool FrameAnimations::removeUser(std::string_view name) {
    const auto found = _animations.find(name);
    // The count stops at 0, so an extra call does no harm to it.
    if (found == _animations.end() || found->second.users == 0) return false;
    --found->second.users;
    return true;
}

bool FrameAnimations::loading() const {
    return std::ranges::any_of(_animations, [](const auto& entry) { return !entry.second.waiting.empty(); });
}

}  // namespace skv
