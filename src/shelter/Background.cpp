/*
 * Builds the earth from sprites placed on the background layer. The constructor lays one row per
 * counted floor and then the bottom block right under them. Both use rowY, so rows and block stay
 * aligned as long as addFloor moves the block by one tile height for each row it adds.
 */
#include "shelter/Background.h"

#include "assets/IImageManager.h"
#include "platform/Random.h"
#include "ui/Layers.h"

namespace skv {
namespace {

constexpr double TILE_WIDTH = 120;
constexpr double TILE_HEIGHT = IContext::TILE_SIZE;
constexpr int TILE_PICTURES = 6;
// The block's rows overlap by a pixel, so that no seam shows.
constexpr double BLOCK_ROW_SPACING = TILE_HEIGHT - 1;

double rowY(int row) {
    // Row 0 begins 15 above HOUSE_HEIGHT, and each further row lies one tile lower.
    return IContext::HOUSE_HEIGHT - 15 + row * TILE_HEIGHT;
}

}  // namespace

Background::Background(IContext& context) : SkelSprite(context), _bottom(makeRef<SkelSprite>(context)) {
    for (int row = 0; row < context.floorsCount; ++row) addRow(row);
    layBottomBlock();
}

void Background::addFloor() {
    // With 5 floors counted the block begins at row 5. Moving it down one tile frees that row for
    // the new tiles.
    _bottom->setY(_bottom->y() + TILE_HEIGHT);
    addRow(_context.floorsCount);
}

double Background::height() const {
    return IContext::HOUSE_HEIGHT + TILE_HEIGHT * _context.floorsCount + _context.END_HEIGHT();
}

// Any of the pictures, in any of four orientations.
Ref<SkelSprite> Background::randomTile() const {
    const auto tile =
        _context.imageManager().getSprite(concat("dirts_front_0", 1 + _context.random().below(TILE_PICTURES)));
    const double turn = _context.random().next();
    // One number picks both flips: 0.1 flips only vertically, 0.3 not at all, 0.6 only
    // horizontally, 0.8 both ways. The pivot goes to the far edge with each flip, so that the
    // mirrored tile covers the same area.
    if (turn > 0.5) {
        tile->setScaleX(-1);
        tile->setPivotX(TILE_WIDTH);
    }
    if (turn < 0.25 || turn > 0.75) {
        tile->setScaleY(-1);
        tile->setPivotY(TILE_HEIGHT);
    }
    return tile;
}

void Background::addRow(int row) {
    const double y = rowY(row);
    const int marginTiles = roundUp(_context.offset() / TILE_WIDTH);
    const double rightMargin = _context.bounds().width - 2 * _context.offset();
    // An offset of 200 needs two tiles, at -240 and -120, so that they end exactly at x = 0. The
    // right margin is filled outwards from its inner edge.
    for (int i = 0; i < marginTiles; ++i) lay(randomTile(), {(i - marginTiles) * TILE_WIDTH, y});
    for (int i = 0; i < marginTiles; ++i) lay(randomTile(), {rightMargin + i * TILE_WIDTH, y});
    lay(_context.imageManager().getSprite("dirts_06"), {0, y});
    lay(randomTile(), {IContext::DESIGN_WIDTH - TILE_WIDTH, y});
}

void Background::layBottomBlock() {
    // The viewport is measured on screen, so the tile width is scaled first: 1000 wide at scale 2
    // gives 1000 / 240, rounded up to 5 columns.
    const int columns = roundUp(_context.viewportWidth() / (TILE_WIDTH * _context.scale()));
    const int rows = roundUp(_context.END_HEIGHT() / BLOCK_ROW_SPACING);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            _bottom->add(randomTile(), {TILE_WIDTH * column - _context.offset() - 1, BLOCK_ROW_SPACING * row});
        }
    }
    lay(_bottom, {0, rowY(_context.floorsCount)});
}

void Background::lay(SkelSprite* piece, Point at) {
    _context.layers().place(piece, at, LayerId::BACKGROUND);
}

}  // namespace skv
