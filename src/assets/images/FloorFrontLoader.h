#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "assets/images/Descriptions.h"

namespace skv {

class IContext;
class SkelSprite;

// The furniture in front of a floor's residents: one texture, and where its pieces go.
class FloorFrontLoader {
public:
    // A front whose files cannot be read has no pieces.
    FloorFrontLoader(IContext& context, std::string_view name);

    // New sprites, back to front.
    std::vector<Ref<SkelSprite>> getElements() const;

private:
    struct Piece {
        Rectangle dimension;
        Point position;
    };

    IContext& _context;
    Ref<VantorTexture> _texture;
    std::map<int, Piece> _piecesByIndex;
};

}  // namespace skv
