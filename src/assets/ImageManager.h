/*
 * Declares the image manager behind the IImageManager interface, which the rest of the game uses
 * to get its pictures and clips. It owns three specialised stores and its own caches of floor
 * fronts and movies, and it tracks the big atlases until they have arrived.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "assets/IImageManager.h"
#include "assets/images/FloorFrontLoader.h"

namespace platform {
struct HttpResponse;
}

namespace skv {

class AssetLoader;
class CharacterClips;
class FrameAnimations;
class IContext;
class SpriteLibrary;
class SwfLoader;

// Make it once the engine has its GPU context.
class ImageManager final : public IImageManager {
public:
    explicit ImageManager(IContext& context);

    Ref<SkelSprite> getSprite(std::string_view name, std::string_view folder = IMAGES_FOLDER) override;
    Ref<SkelSprite> getNormalSprite(std::string_view name, bool scaleEnabled = true) override;
    Ref<SkelSprite> getTwoPieces(std::string_view name, double width) override;
    Ref<SkelSprite> getThreePieces(std::string_view name, double fillWidth) override;
    Ref<SkelSprite> getFloorFront(std::string_view path) override;
    // The callback runs later and only on success, so a caller that needs a picture in any case
    // should show a placeholder first.
    void getSpriteFromUrl(std::string_view url, std::function<void(SkelSprite&)> callback) override;
    Ref<DisplayObject> getSpriteFromSwf(std::string_view path) override;
    Ref<Frame> emptyTexture() override;
    void disposeSprite(const SkelSprite& sprite) override;

    Ref<MovieClip> getAnimation(std::string_view name) override;
    bool isAnimationReady(std::string_view name) const override;
    void clearTextureAtlas(std::string_view name) override;
    Ref<SkelSprite> getAvatar(std::string_view name) override;

    Ref<GPUMovieClip> getGPUMovieClip(std::string_view animationName) override;
    void setCelebritySex(std::string_view animationName, SexType sex) override;
    void removeAnimation(std::string_view name) override;

    void loadBigAssets() override;
    // Turns true just before BIG_LOADED is dispatched, so a listener already sees it set and finds
    // all the big frames in the library.
    bool bigAssLoaded() const override { return _bigAssLoaded; }
    bool hasAtlasPicture(std::string_view name) const override;

    void tick() override;
    bool isThereWaitingToBeCreatedData() const override;

private:
    // Adds the sprite called name plus suffix to the strip at x.
    Ref<SkelSprite> addPiece(SkelSprite& strip, std::string_view name, std::string_view suffix, double x);
    void onBigAtlasLoaded(Event& event);
    void onRemotePicture(const std::function<void(SkelSprite&)>& callback, const platform::HttpResponse& response);

    IContext& _context;
    Ref<SpriteLibrary> _sprites;
    Ref<FrameAnimations> _animations;
    Ref<CharacterClips> _characters;
    // Keyed by basename. The loaders are held by value, which is why their header is included
    // above instead of a forward declaration.
    ByName<FloorFrontLoader> _floorFronts;
    // Keyed by the whole path as given, so two spellings of one path make two loaders. Nothing in
    // this class removes an entry.
    ByName<Ref<SwfLoader>> _movies;
    // Those that are not in yet.
    std::vector<Ref<AssetLoader>> _assetsLoaders;
    bool _bigAssLoaded = false;
};

}  // namespace skv
