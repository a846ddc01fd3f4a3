/*
 * Hands out sprites, animations and character clips by name, passing most requests on to a sprite
 * library, a frame animation store and a character clip store that share one context. Some
 * pictures are put together here: stretchable strips from named pieces, floor fronts, movie
 * sprites and pictures fetched from the web. Big atlases load in the background, and their frames
 * join the sprite library as each one completes; BIG_LOADED goes out after the last. The caller
 * has to keep calling tick, which moves the waiting uploads and builds forward a step at a time.
 */
#include "assets/ImageManager.h"

#include "assets/characters/CharacterClips.h"
#include "assets/images/AssetLoader.h"
#include "assets/images/FrameAnimations.h"
#include "assets/images/SpriteLibrary.h"
#include "assets/movie/SwfLoader.h"
#include "context/IContext.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "ui/SkelSprite.h"
#include "utils/Utils.h"
#include "vantor/Vantor.h"
#include "vantor/render/ColorManager.h"
#include "vantor/render/VantorTexture.h"

namespace skv {
namespace {

// Atlases are numbered from 1, so raising a count makes loadBigAssets ask for the next number: at
// 3 it would also request big103.
constexpr int PNG_ATLASES = 2;
constexpr int COMPRESSED_ATLASES = 7;
constexpr std::size_t LARGEST_REMOTE_PICTURE = 2 * platform::HttpRequest::MEGABYTE;
// Both sides may be up to this many pixels: 1024 by 1024 is accepted, 1025 by 10 is not.
constexpr int LONGEST_REMOTE_SIDE = 1024;

}  // namespace

ImageManager::ImageManager(IContext& context)
    : _context(context),
      _sprites(makeRef<SpriteLibrary>(context)),
      _animations(makeRef<FrameAnimations>(context)),
      _characters(makeRef<CharacterClips>(context)) {}

Ref<SkelSprite> ImageManager::getSprite(std::string_view name, std::string_view folder) {
    return _sprites->getSprite(name, folder);
}

Ref<SkelSprite> ImageManager::getNormalSprite(std::string_view name, bool scaleEnabled) {
    return _sprites->getNormalSprite(name, scaleEnabled);
}

// Atlas frames are looked up with their extension, so the caller passes the bare name: "door" is
// looked for as "door.png".
bool ImageManager::hasAtlasPicture(std::string_view name) const {
    return _sprites->hasFrame(concat(name, ".png"));
}

void ImageManager::disposeSprite(const SkelSprite& sprite) {
    _sprites->disposeSprite(sprite);
}

// The piece is returned although the strip already holds it, because callers read its width to
// place the next one or flip it.
Ref<SkelSprite> ImageManager::addPiece(SkelSprite& strip, std::string_view name, std::string_view suffix, double x) {
    const auto piece = getSprite(concat(name, suffix));
    piece->setX(x);
    strip.addChild(piece);
    return piece;
}

// The width is that of the fill alone. With an edge 10 wide and a width of 100, the fill starts at
// 10 and the whole strip measures 120.
Ref<SkelSprite> ImageManager::getTwoPieces(std::string_view name, double width) {
    const auto strip = makeRef<SkelSprite>(_context);
    const double edgeWidth = addPiece(*strip, name, "_edge", 0)->width();
    const auto fill = addPiece(*strip, name, "_fill", edgeWidth);
    fill->setScaleX(width / fill->width());
    // The same edge picture serves both ends. A scale of -1 draws it leftwards from its x, so it
    // is placed at the far end: at 120 in the example it covers 110 to 120.
    addPiece(*strip, name, "_edge", edgeWidth + width + edgeWidth)->setScaleX(-1);
    return strip;
}

// Neighbouring pieces overlap by one unit so that no gap shows at the joins. With a left piece 10
// wide and a fillWidth of 100, the fill starts at 9 and the right piece at 9 + 100 - 1 = 108.
Ref<SkelSprite> ImageManager::getThreePieces(std::string_view name, double fillWidth) {
    const auto strip = makeRef<SkelSprite>(_context);
    const auto left = addPiece(*strip, name, "_left", 0);
    const auto fill = addPiece(*strip, name, "_fill", left->width() - 1);
    fill->setWidth(1);
    fill->setScaleX(fillWidth);
    addPiece(*strip, name, "_right", fill->x() + fillWidth - 1);
    return strip;
}

Ref<SkelSprite> ImageManager::getFloorFront(std::string_view path) {
    const std::string name = Utils::getBasename(path);
    // The loader is made on the first request and kept by basename, so paths that differ only in
    // their folders share one.
    const FloorFrontLoader& loader = _floorFronts.try_emplace(name, _context, name).first->second;
    const auto front = makeRef<SkelSprite>(_context);
    for (const Ref<SkelSprite>& piece : loader.getElements()) front->addChild(piece);
    return front;
}

void ImageManager::getSpriteFromUrl(std::string_view url, std::function<void(SkelSprite&)> callback) {
    const std::string lowerCase = platform::asciiLower(url);
    if (!lowerCase.starts_with("http://") && !lowerCase.starts_with("https://")) {
        // A refused address ends here and the callback is not called.
        return logInfo("Refused a picture whose address is not a web address");
    }
    auto request = platform::HttpRequest::get(std::string(url));
    request.maxBytes = LARGEST_REMOTE_PICTURE;
    _context.platform().http->send(std::move(request),
                                   weakCall(this, &ImageManager::onRemotePicture, std::move(callback)));
}

void ImageManager::onRemotePicture(const std::function<void(SkelSprite&)>& callback,
                                   const platform::HttpResponse& response) {
    // The picture is opened for its dimensions before it is decoded, because a small PNG can
    // unpack to a very large bitmap; the byte limit on the request does not bound that.
    const auto header = response.ok() ? Bitmap::openPng(response.body) : std::nullopt;
    const bool bearable = header && std::max(header->width(), header->height()) <= LONGEST_REMOTE_SIDE;
    const auto picture = bearable ? Bitmap::decodePng(response.body) : std::nullopt;
    // A failed request, an unreadable picture and an oversized one all end here, again without a
    // call to the callback.
    if (!picture) return logInfo("A remote picture could not be had", response.error);
    const auto sprite = makeRef<SkelSprite>(_context);
    sprite->setBitmap(makeRef<Frame>(_context.engine().createTexture(*picture)));
    callback(*sprite);
}

Ref<DisplayObject> ImageManager::getSpriteFromSwf(std::string_view path) {
    // This is a reference to the map's own slot, so the loader assigned below stays cached for
    // later requests with the same path.
    Ref<SwfLoader>& movie = _movies[std::string(path)];
    if (!movie) movie = makeRef<SwfLoader>(path, _context);
    return movie->getSprite();
}

Ref<Frame> ImageManager::emptyTexture() {
    return makeRef<Frame>(ColorManager::getMask());
}

Ref<MovieClip> ImageManager::getAnimation(std::string_view name) {
    return _animations->getAnimation(name);
}

bool ImageManager::isAnimationReady(std::string_view name) const {
    return _animations->isReady(name);
}

void ImageManager::clearTextureAtlas(std::string_view name) {
    _animations->clearTextureAtlas(name);
}

Ref<SkelSprite> ImageManager::getAvatar(std::string_view name) {
    return _animations->getAvatar(name);
}

Ref<GPUMovieClip> ImageManager::getGPUMovieClip(std::string_view animationName) {
    return _characters->getGPUMovieClip(animationName);
}

void ImageManager::setCelebritySex(std::string_view animationName, SexType sex) {
    _characters->setCelebritySex(animationName, sex);
}

void ImageManager::removeAnimation(std::string_view name) {
    // A name that the frame animations do not count is passed on to the characters, which expect a
    // category there and not a full clip name.
    if (!_animations->removeUser(name)) _characters->removeUser(name);
}

void ImageManager::loadBigAssets() {
    for (int i = 1; i <= PNG_ATLASES; ++i) {
        _assetsLoaders.emplace_back(makeRef<AssetLoaderNoCompressed>(_context, concat("big10", i)));
    }
    for (int i = 1; i <= COMPRESSED_ATLASES; ++i) {
        _assetsLoaders.emplace_back(makeRef<AssetLoaderCompressed>(_context, concat("big20", i)));
    }
    // Listeners are added once all nine loaders are in the list, so an empty list can only mean
    // that every one has completed.
    for (const Ref<AssetLoader>& loader : _assetsLoaders) {
        loader->addEventListenerOnce(Event::COMPLETE, this, &ImageManager::onBigAtlasLoaded);
    }
}

void ImageManager::onBigAtlasLoaded(Event& event) {
    AssetLoader* loader = as<AssetLoader>(event.currentTarget);
    const auto texture = loader->texture();
    // Each frame is copied, so setting its atlas leaves the loader's own frames as they were.
    for (SpritesheetFrame frame : loader->frames()) {
        frame.atlas = texture;
        _sprites->addFrame(frame);
    }
    // The list shrinks only after the frames are in the library. An atlas that never completes
    // keeps the list from emptying, and then BIG_LOADED is not sent.
    removeFirst(_assetsLoaders, loader);
    if (!_assetsLoaders.empty()) return;
    _bigAssLoaded = true;
    dispatch(BIG_LOADED);
}

void ImageManager::tick() {
    // Animations get their turn only in a tick where uploadOne answers false, so waiting sprite
    // uploads go first.
    if (!_sprites->uploadOne()) _animations->buildOne();
}

// Big atlases and web pictures still on their way are not counted; bigAssLoaded answers for the
// atlases.
bool ImageManager::isThereWaitingToBeCreatedData() const {
    return _sprites->loading() || _animations->loading();
}

}  // namespace skv
