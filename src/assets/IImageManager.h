#pragma once

#include <functional>
#include <string_view>

#include "enums/Prelude.h"
#include "enums/SexType.h"
#include "vantor/events/EventDispatcher.h"

namespace vantor {
class DisplayObject;
class Frame;
class GPUMovieClip;
class MovieClip;
}  // namespace vantor

namespace skv {

class SkelSprite;

// Where every picture comes from. A sprite is new and the caller's; it is either `loaded` already or sends
// IMAGE_LOADED when its picture arrives. A name that has no picture is logged and shows a stand-in colour.
class IImageManager : public EventDispatcher {
public:
    // Sent once, when the big atlases are in.
    static constexpr EventType BIG_LOADED = "big_loaded";
    static constexpr std::string_view IMAGES_FOLDER = "images_mobile/";

    // From a compressed texture in the folder, else as getNormalSprite.
    virtual Ref<SkelSprite> getSprite(std::string_view name, std::string_view folder = IMAGES_FOLDER) = 0;
    Ref<SkelSprite> getCompressedSprite(std::string_view name, std::string_view folder = IMAGES_FOLDER) {
        return getSprite(name, folder);
    }
    // From a big atlas, a PNG atlas page or a PNG file. Without `scaleEnabled` a small device keeps the full
    // resolution.
    virtual Ref<SkelSprite> getNormalSprite(std::string_view name, bool scaleEnabled = true) = 0;
    // "<name>_edge", "<name>_fill" stretched to the width, and the edge mirrored.
    virtual Ref<SkelSprite> getTwoPieces(std::string_view name, double width) = 0;
    // "<name>_left", "<name>_fill" stretched to the width, and "<name>_right", overlapping by one pixel.
    virtual Ref<SkelSprite> getThreePieces(std::string_view name, double fillWidth) = 0;
    // A container with the pieces of the front that the path's last part names.
    virtual Ref<SkelSprite> getFloorFront(std::string_view path) = 0;
    // The callback is never called when the picture cannot be had.
    virtual void getSpriteFromUrl(std::string_view url, std::function<void(SkelSprite&)> callback) = 0;
    // The first frame of a movie, filled in when the movie has loaded.
    virtual Ref<DisplayObject> getSpriteFromSwf(std::string_view path) = 0;
    // A frame that shows nothing.
    virtual Ref<Frame> emptyTexture() = 0;
    // Drops one user of the sprite's picture. Called by the sprite's `destroy`.
    virtual void disposeSprite(const SkelSprite& sprite) = 0;

    // A stopped frame animation. It sends ANIMATION_LOADED when its frames arrive, unless it is `ready` already.
    virtual Ref<MovieClip> getAnimation(std::string_view name) = 0;
    virtual bool isAnimationReady(std::string_view name) const = 0;
    virtual void clearTextureAtlas(std::string_view name) = 0;
    // The one shared sprite that shows frame 1 of a resident's frame animation.
    virtual Ref<SkelSprite> getAvatar(std::string_view name) = 0;

    // A character's clip, such as "female_yellow_walk_008". It draws nothing until the character's files are in.
    virtual Ref<GPUMovieClip> getGPUMovieClip(std::string_view animationName) = 0;
    // Which body an expert's clip uses; the female one unless told.
    virtual void setCelebritySex(std::string_view animationName, SexType sex) = 0;
    // Drops one user of a frame animation or of a character.
    virtual void removeAnimation(std::string_view name) = 0;

    // A missing atlas ends the program with an error.
    virtual void loadBigAssets() = 0;
    virtual bool bigAssLoaded() const = 0;
    // Whether an atlas that has loaded holds the picture. For names that come from outside.
    virtual bool hasAtlasPicture(std::string_view name) const = 0;

    // Turns at most one waiting picture into a texture. Called every frame.
    virtual void tick() = 0;
    virtual bool isThereWaitingToBeCreatedData() const = 0;
};

}  // namespace skv
