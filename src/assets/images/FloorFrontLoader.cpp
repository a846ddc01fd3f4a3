/*
 * Loads a floor front's texture and piece list in the constructor, then builds sprites from them
 * on request. The pieces sit in a map by index, which gives `getElements` its order whatever the
 * order in the file.
 */
#include "assets/images/FloorFrontLoader.h"

#include <pugixml.hpp>

#include "com/ririvevizevoz/utils/Loaders.h"
#include "context/IContext.h"
#include "ui/SkelSprite.h"
#include "vantor/Vantor.h"

namespace skv {

FloorFrontLoader::FloorFrontLoader(IContext& context, std::string_view name) : _context(context) {
    const auto picture = makeRef<native::RawDataLoader>(context.platform());
    const auto description = makeRef<native::XmlLoader>(context.platform());
    // Both files must load before anything is stored, so a failure of either leaves the piece map
    // empty.
    if (!picture->load(concat(context.texturesPath(), "/fronts/", name, ".atf")) ||
        !description->load(concat("textures_xml/fronts/", name, ".xml"))) {
        return;
    }
    _texture = context.engine().createCompressedTexture(std::move(picture->content));
    for (const pugi::xml_node sprite : description->content->child("spritesheet").children("sprite")) {
        const int index = sprite.child("position").attribute("index").as_int();
        // Two pieces with the same index do not both stay: the later one replaces the earlier.
        _piecesByIndex[index] = {dimensionOf(sprite), pointOf(sprite, "position")};
    }
}

std::vector<Ref<SkelSprite>> FloorFrontLoader::getElements() const {
    std::vector<Ref<SkelSprite>> elements;
    for (const auto& [index, piece] : _piecesByIndex) {
        // Each call makes its own sprites and frames, all cut from the one texture.
        elements.push_back(makeRef<SkelSprite>(_context));
        elements.back()->setPosition(piece.position);
        elements.back()->setBitmap(cutFrame(_texture, piece.dimension));
    }
    return elements;
}

}  // namespace skv
