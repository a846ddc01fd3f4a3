/*
 * Lays a strip of dirt columns from randomly picked, randomly mirrored tiles and shifts or
 * discards it as a whole. The columns go onto a layer and into a list rather than becoming
 * children of this sprite, so whatever is done to the strip, moving and destroying included, has
 * to walk that list.
 */
#include "social/tunnel/TunnelBackground.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "ui/Layers.h"
#include "vantor/Numbers.h"

namespace skv {
namespace {

constexpr double COLUMN_WIDTH = 120;
// The length that one column is reckoned to cover.
constexpr double LENGTH_PER_COLUMN = 122;
// More than the view can be pulled past the row's start.
constexpr double LEFT_MARGIN = 225;
constexpr int TILE_KINDS = 6;

}  // namespace

TunnelBackground::TunnelBackground(IContext& context, double origin, double length) : SkelSprite(context) {
    // A length of 1000 gives 1000 / 122 = 8.2, so 9 columns: the first 225 left of the origin, the
    // others at steps of 120.
    for (int i = 0; i < roundUp(length / LENGTH_PER_COLUMN); ++i) {
        SkelSprite* column = _columns.emplace_back(makeColumn());
        column->setX(origin - LEFT_MARGIN + i * COLUMN_WIDTH);
        context.layers().addToLayer(column, LayerId::TUNNEL_BACKGROUND);
    }
}

Ref<SkelSprite> TunnelBackground::makeColumn() const {
    const auto column = makeRef<SkelSprite>(_context);
    column->setTouchable(false);
    platform::Random& random = _context.random();
    const int tiles = roundUp(_context.platform().device->screenHeight / IContext::TILE_SIZE) + 1;
    for (int i = 0; i < tiles; ++i) {
        SkelSprite* tile =
            column->addPicture(concat("dirts_front_0", 1 + random.below(TILE_KINDS)), {0, i * IContext::TILE_SIZE});
        if (random.next() < 0.5) continue;
        // Scaling by -1 mirrors the tile about its pivot. With the pivot left at 0 it would land
        // one slot higher; moving the pivot to the tile's bottom keeps it in its own slot.
        tile->setScaleY(-1);
        tile->setPivotY(IContext::TILE_SIZE);
    }
    return column;
}

void TunnelBackground::moveBy(double distance) {
    for (SkelSprite* column : _columns) column->setX(column->x() + distance);
}

void TunnelBackground::destroy() {
    for (SkelSprite* column : std::exchange(_columns, {})) _context.layers().discard(column);
    SkelSprite::destroy();
}

}  // namespace skv
