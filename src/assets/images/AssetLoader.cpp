/*
 * Loads one big atlas in two steps: the JSON description, which fills the frame list, then the
 * picture, which each subclass reads in its own form. The base class drives the order by calling
 * `onJSONComplete`, and the subclass ends it with `complete` or `fail`. The PNG form waits for a
 * loader's event, while the compressed form finishes within the same call. `texture` builds from
 * what that step stored, so it has to wait for COMPLETE.
 */
#include "assets/images/AssetLoader.h"

#include <nlohmann/json.hpp>

#include "com/ririvevizevoz/utils/Loaders.h"
#include "com/ririvevizevoz/utils/Utils.h"
#include "context/IContext.h"
#include "platform/CompressedTexture.h"
#include "platform/Host.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "vantor/Vantor.h"
#include "vantor/render/VantorTexture.h"

namespace skv {

AssetLoader::AssetLoader(IContext& context, std::string name) : _context(context), _name(std::move(name)) {
    // Posted because `onJSONComplete` is virtual and the subclass does not exist yet during this
    // constructor. It also gives the maker time to add a listener.
    context.loop().post(weakCall(this, &AssetLoader::readDescription));
}

void AssetLoader::readDescription() {
    const std::string file = concat("textures_xml/big/", _name, ".json");
    try {
        // A missing file becomes empty text, which the parser rejects, so it ends in the same
        // handler as a malformed one.
        const auto description = nlohmann::json::parse(native::Utils::loadFile(_context.platform(), file).value_or(""));
        for (const nlohmann::json& entry : description.at("frames")) {
            const nlohmann::json& box = entry.at("frame");
            const nlohmann::json& trim = entry.at("spriteSourceSize");
            // The trim is cut towards zero to whole pixels: 3.7 becomes 3 and -3.7 becomes -3.
            _frames.push_back({entry.at("filename"),
                               _name,
                               {box.at("x"), box.at("y"), box.at("w"), box.at("h")},
                               {std::trunc(trim.at("x").get<double>()), std::trunc(trim.at("y").get<double>())}});
        }
    } catch (const nlohmann::json::exception&) {
        return fail(file);
    }
    // Stands outside the `try`, so that only errors from the description are reported against its
    // file.
    onJSONComplete();
}

std::string AssetLoader::pictureFile(std::string_view extension) const {
    return concat(_context.texturesPath(), "/big/", _name, extension);
}

void AssetLoader::fail(const std::string& file) const {
    logError("Cannot load the atlas file", file);
    _context.platform().host->fail("The game's file " + file + " is missing or damaged.");
}

void AssetLoaderNoCompressed::onJSONComplete() {
    _picture = makeRef<native::ImageLoader>(_context.platform());
    _picture->addEventListener(native::Loader::LOADED, this, &AssetLoaderNoCompressed::complete);
    _picture->addEventListener(native::Loader::IO_ERROR, this, &AssetLoaderNoCompressed::onPictureFailed);
    _picture->load(pictureFile(".png"));
}

Ref<VantorTexture> AssetLoaderNoCompressed::texture() {
    return _context.engine().createTexture(_picture->content);
}

void AssetLoaderCompressed::onJSONComplete() {
    const std::string file = pictureFile(".atf");
    _bytes = native::Utils::loadFile(_context.platform(), file).value_or("");
    // Bytes without a readable size within the limit stop here, before COMPLETE can lead anyone to
    // ask for a texture.
    if (!platform::CompressedTexture::size(_bytes, Bitmap::MAX_SIDE)) return fail(file);
    complete();
}

Ref<VantorTexture> AssetLoaderCompressed::texture() {
    return _context.engine().createCompressedTexture(_bytes);
}

}  // namespace skv
