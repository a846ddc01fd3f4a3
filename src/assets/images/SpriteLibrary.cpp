/*
 * Finds sprites by name through one frame table and three kinds of texture. `getSprite` tries a
 * compressed file, kept once loaded, and falls back to `getNormalSprite`, which uses a big atlas's
 * texture or a PNG file. PNG files load in the background: sprites wait in the file's entry,
 * decoded pictures queue up, and each `uploadOne` makes one texture and fills its waiting sprites.
 * Their users are counted, and a texture is disposed of when the count is 0 at a check.
 */
#include "assets/images/SpriteLibrary.h"

#include <algorithm>
#include <pugixml.hpp>
#include <utility>

#include "assets/FileUrlParser.h"
#include "assets/IImageManager.h"
#include "com/ririvevizevoz/utils/Loaders.h"
#include "com/ririvevizevoz/utils/Utils.h"
#include "context/IContext.h"
#include "platform/Random.h"
#include "ui/SkelSprite.h"
#include "utils/Utils.h"
#include "vantor/Vantor.h"
#include "vantor/render/ColorManager.h"
#include "vantor/render/VantorTexture.h"

namespace skv {
namespace {

constexpr std::string_view ATLASES[] = {"floors", "farm", "house", "desert", "goods", "premiumfloors", "achievements"};
// The loading bar is up before anything else has been read.
constexpr std::string_view LOADING_BAR[] = {"progress_border_left", "progress_border_1px", "progress_fill"};
// Added to a random number below 0xFFFFFF, this keeps the top byte full: 0x123456 becomes
// 0xFF123456.
constexpr std::uint32_t OPAQUE = 0xFF000000;
constexpr int COLOURS = 0xFFFFFF;

std::string pngPath(std::string_view name) {
    return FileUrlParser::parseStrinsToImageUrl(IImageManager::IMAGES_FOLDER, name);
}

}  // namespace

SpriteLibrary::SpriteLibrary(IContext& context) : _context(context) {
    // The order matters where pages share a frame name, since the later description replaces the
    // earlier frame.
    for (const std::string_view atlas : ATLASES) addAtlasDescription(atlas);
    for (const std::string_view name : LOADING_BAR) {
        const std::string path = pngPath(name);
        if (const auto picture = Bitmap::openPng(native::Utils::loadFile(context.platform(), path).value_or(""))) {
            // Stored with no users. The texture stays all the same, because the count is only
            // checked after a disposal or an upload.
            _pngFiles[path].texture = context.engine().createTexture(*picture);
        }
    }
}

void SpriteLibrary::addAtlasDescription(std::string_view name) {
    const std::string path = concat("textures_xml/", name, ".xml");
    pugi::xml_document description;
    // A failed load is logged and the game goes on; frames parsed before an error are still added.
    if (!description.load_string(native::Utils::loadFile(_context.platform(), path).value_or("").c_str())) {
        logError("Missing or malformed atlas description:", path);
    }
    for (const pugi::xml_node sprite : description.child("spritesheet").children("sprite")) {
        addFrame({sprite.attribute("name").value(), sprite.attribute("page").value(), dimensionOf(sprite)});
    }
}

// The pointer stays good as more frames are added, since a map does not move its entries.
// Replacing a frame changes it in place.
SpritesheetFrame* SpriteLibrary::findFrame(std::string_view name) {
    const auto found = _spritesheets.find(name);
    return found == _spritesheets.end() ? nullptr : &found->second;
}

Ref<SkelSprite> SpriteLibrary::newSprite(std::string_view asset, std::string_view spritesheet) const {
    auto sprite = makeRef<SkelSprite>(_context);
    sprite->setAsset(asset);
    sprite->spritesheet = spritesheet;
    return sprite;
}

Ref<SkelSprite> SpriteLibrary::getSprite(std::string_view name, std::string_view folder) {
    const std::string lastPart = Utils::getBasename(name);
    const SpritesheetFrame* frame = findFrame(lastPart + ".png");
    // The name's folders are kept and its last part becomes the page. "a/chair" with a frame on
    // page "goods" gives "a/goods.atf", and without a frame "a/chair.atf".
    const std::string file =
        concat(name.substr(0, name.size() - lastPart.size()), frame ? frame->spritesheet : lastPart, ".atf");

    // The key leaves out `folder`, so a file already loaded from one folder also serves a request
    // for another.
    auto cached = _compressedTextures.find(file);
    if (cached == _compressedTextures.end()) {
        auto bytes = native::Utils::loadFile(_context.platform(), concat(folder, file));
        if (!bytes) return getNormalSprite(name, true);
        cached = _compressedTextures.emplace(file, _context.engine().createCompressedTexture(std::move(*bytes))).first;
    }
    const auto sprite = newSprite(name, frame ? frame->spritesheet : name);
    sprite->setBitmap(frame ? cutFrame(cached->second, frame->region) : makeRef<Frame>(cached->second));
    return sprite;
}

Ref<SkelSprite> SpriteLibrary::getNormalSprite(std::string_view name, bool scaleEnabled) {
    std::string key = concat(name, ".png");
    // Frame names are flat: "goods/chair" is looked up as "goods_chair.png". Without such a frame
    // the name keeps its slashes and stands for a file of its own.
    std::ranges::replace(key, '/', '_');
    const SpritesheetFrame* frame = findFrame(key);
    const auto sprite = frame ? newSprite(key, frame->spritesheet) : newSprite(name, name);
    // A big atlas already has its texture, so its sprites are filled at once and not counted. The
    // pivot takes up the trimmed margin.
    if (frame && frame->atlas) {
        sprite->setPivotX(frame->offset.x);
        sprite->setPivotY(frame->offset.y);
        sprite->setBitmap(cutFrame(frame->atlas, frame->region));
        return sprite;
    }

    const std::string path = pngPath(sprite->spritesheet);
    PngFile& file = _pngFiles[path];
    // Counted at the request, not at the upload, so that a file still loading has its users when
    // `uploadOne` checks.
    ++file.users;
    // One request without scaling settles it for the file, as nothing sets it back. It takes
    // effect at the next upload.
    if (!scaleEnabled) file.scaleEnabled = false;
    if (file.texture) {
        fill(*sprite, file.texture);
    } else if (!file.waiting.empty() || native::Utils::fileExists(_context.platform(), path)) {
        if (file.waiting.empty()) startLoading(path);
        file.waiting.push_back(sprite);
    } else {
        logError("Missing picture:", name);
        fill(*sprite, ColorManager::getColor(OPAQUE + _context.random().below(COLOURS)));
    }
    return sprite;
}

void SpriteLibrary::startLoading(const std::string& path) {
    const auto loader = makeRef<native::ImageLoader>(_context.platform());
    loader->name = path;
    loader->addEventListener(native::Loader::LOADED, this, &SpriteLibrary::onDecoded);
    loader->load(path);
}

void SpriteLibrary::onDecoded(Event& event) {
    const auto& loader = *as<native::ImageLoader>(event.currentTarget);
    logInfo(">>> " + loader.name);
    _textureQueue.push_back({loader.name, loader.content});
}

void SpriteLibrary::fill(SkelSprite& sprite, VantorTexture* texture) {
    // Equal names mark a picture with a file to itself, so the whole texture is shown.
    if (sprite.spritesheet == sprite.asset()) return sprite.setBitmap(makeRef<Frame>(texture));
    // The lookup finds its frame: a sprite whose sheet differs from its asset was made from one,
    // and frames are not removed.
    SpritesheetFrame& frame = *findFrame(sprite.asset());
    // The shared cut is made anew when the page has a new texture, such as after a release and a
    // second load.
    if (!frame.shared || frame.shared->texture() != texture) frame.shared = cutFrame(texture, frame.region);
    // Each sprite has a copy of the cut, since a destroyed sprite takes the texture out of its frame.
    sprite.setBitmap(makeRef<Frame>(*frame.shared));
}

bool SpriteLibrary::uploadOne() {
    if (_textureQueue.empty()) return false;
    const Decoded decoded = std::move(_textureQueue.back());
    _textureQueue.pop_back();

    PngFile& file = _pngFiles[decoded.url];
    const auto texture = _context.engine().createTexture(decoded.bmp, file.scaleEnabled);
    file.texture = texture;
    // Taken out before the sprites are filled, so `loading` no longer counts this file. The loop
    // then serves the latest request first.
    const auto waiting = std::exchange(file.waiting, {});
    for (auto sprite = waiting.rbegin(); sprite != waiting.rend(); ++sprite) {
        if (!(*sprite)->destroyed()) fill(**sprite, texture);
    }
    // All users may have gone while the picture was loading; their disposals found no texture to
    // release, so it is checked again here.
    releaseIfUnused(decoded.url);
    return true;
}

bool SpriteLibrary::loading() const {
    return std::ranges::any_of(_pngFiles, [](const auto& entry) { return !entry.second.waiting.empty(); });
}

void SpriteLibrary::disposeSprite(const SkelSprite& sprite) {
    if (sprite.asset().empty()) return;
    const std::string path = pngPath(sprite.asset());
    const auto file = _pngFiles.find(path);
    // Sprites of files that were not counted end here, and a count does not go below 0.
    if (file == _pngFiles.end() || file->second.users == 0) return;
    --file->second.users;
    releaseIfUnused(path);
}

void SpriteLibrary::releaseIfUnused(const std::string& path) {
    PngFile& file = _pngFiles[path];
    if (file.users > 0 || !file.texture) return;
    logInfo("dispocing " + path);
    // Cleared in the entry as it is disposed of, so the next request sees no texture and loads the
    // file again.
    std::exchange(file.texture, nullptr)->dispose();
}

}  // namespace skv
