#pragma once

#include "ui/SkelSprite.h"

namespace skv {

// Lays the earth: a row of tiles for each floor and for the dig slot, and a block below them to scroll into.
// The tiles go on a layer; this sprite is never drawn.
class Background : public SkelSprite {
public:
    explicit Background(IContext& context);

    // Called before the context counts the new floor.
    void addFloor();
    // From the top of the sky down to where scrolling ends.
    double height() const override;

private:
    Ref<SkelSprite> randomTile() const;
    void addRow(int row);
    void layBottomBlock();
    void lay(SkelSprite* piece, Point at);

    Ref<SkelSprite> _bottom;
};

}  // namespace skv
