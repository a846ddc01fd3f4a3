/*
 * Keeps three tunnel segments in a row, each a back and a front sprite on separate layers, and
 * moves them as one. The array is kept in order from left to right, which first, last and showLast
 * depend on. The caller scrolls with moveBy and calls recycle when the first segment is to be used
 * again at the far end.
 */
#include "social/tunnel/TunnelPassage.h"

#include "assets/IImageManager.h"
#include "ui/Layers.h"
#include "vantor/display/MovieClip.h"

namespace skv {
namespace {

constexpr Point FRONT_OFFSET{65, 3};

struct Decoration {
    std::string_view animation;
    Point at;
};

// One row for each segment, picked by the segment's index, so there must be at least as many rows
// as segments.
constexpr Decoration DECORATIONS[][2] = {
    {{"water", {30, 120}}, {"cable", {300, 0}}},
    {{"trap", {30, 120}}, {"cable", {300, 0}}},
    {{"rock", {30, 0}}, {"can", {300, 120}}},
};

}  // namespace

TunnelPassage::TunnelPassage(IContext& context) {
    IImageManager& images = context.imageManager();
    for (int i = 0; i < count(_segments); ++i) {
        const Segment& segment = _segments[i] = {images.getSprite("tunel_back"), images.getSprite("tunel_front")};
        segment.back->setY(TOP);
        segment.front->setPosition(FRONT_OFFSET.x, TOP + FRONT_OFFSET.y);
        // The segments start at 0, 627 and 1254.
        segment.moveBy(SEGMENT_WIDTH * i);
        for (const Decoration& decoration : DECORATIONS[i]) {
            segment.back->add(images.getAnimation(decoration.animation), decoration.at)->play();
        }
        // Only scenery: a drag across it belongs to the swipe surface behind.
        segment.back->setTouchable(false);
        segment.front->setTouchable(false);
        context.layers().addToLayer(segment.back, LayerId::TUNNEL_BACK);
        context.layers().addToLayer(segment.front, LayerId::TUNNEL_FRONT);
    }
}

void TunnelPassage::Segment::moveBy(double distance) const {
    back->setX(back->x() + distance);
    front->setX(front->x() + distance);
}

void TunnelPassage::recycle() {
    // A first segment at -627 moves by 3 * 627 = 1881 to 1254, just past the others at 0 and 627.
    // The rotation then makes it the last in the array too.
    _segments.front().moveBy(count(_segments) * SEGMENT_WIDTH);
    std::rotate(_segments.begin(), _segments.begin() + 1, _segments.end());
}

void TunnelPassage::moveBy(double distance) {
    for (const Segment& segment : _segments) segment.moveBy(distance);
}

void TunnelPassage::showLast(bool visible) {
    // The visibility stays with the sprites: after a recycle, another segment is the last and this
    // one keeps what was set here.
    _segments.back().back->setVisible(visible);
    _segments.back().front->setVisible(visible);
}

void TunnelPassage::setHighlighted(bool highlighted) {
    for (const Segment& segment : _segments) {
        for (SkelSprite* sprite : {segment.back, segment.front}) highlighted ? sprite->highlight() : sprite->greyOut();
    }
}

}  // namespace skv
