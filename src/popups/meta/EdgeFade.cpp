/*
 * Lays two strips of a fade picture over the ends of a scrolling view. Both entry points put their
 * strips into one untouchable group, so that touches still reach the list underneath. They place
 * the strips in the window's coordinates, so the strips stay put while the content moves.
 */
#include "popups/meta/EdgeFade.h"

#include <numbers>

namespace skv {
namespace {

constexpr std::string_view ACROSS = "windows_elements/grey/grey_blende_horizontal";
constexpr std::string_view UPRIGHT = "windows_elements/grey/grey_blende";

SkelSprite* addFadeGroup(SkelSprite& window) {
    SkelSprite* fades = window.addGroup();
    fades->setTouchable(false);
    return fades;
}

}  // namespace

void addEdgeFades(SkelSprite& window, Box view, ScrollContainer::Orientation orientation) {
    SkelSprite* fades = addFadeGroup(window);
    if (orientation == ScrollContainer::Orientation::VERTICAL) {
        fades->addStretched(ACROSS, {view.x, view.y}, view.width);
        // Turned over, so that the strip's dark top edge lies along the bottom of the view.
        fades->addStretched(ACROSS, {view.x, view.bottom()}, view.width)->setScaleY(-1);
        return;
    }
    for (SkelSprite* fade :
         {fades->addPicture(UPRIGHT, {view.x, view.y}), fades->addMirrored(UPRIGHT, {view.right(), view.y})}) {
        fade->setScaleY(view.height / fade->height());
    }
}

void addTurnedEdgeFades(SkelSprite& window, Box view) {
    SkelSprite* fades = addFadeGroup(window);
    // A picture turns about its middle. The strip's dark edge is its top: a quarter turn one way puts it on the
    // left, the other way on the right.
    constexpr double QUARTER = std::numbers::pi / 2;
    for (const double side : {-1.0, 1.0}) {
        SkelSprite* fade = fades->addPicture(ACROSS);
        // Thickness and scale come from the picture's own size, so the placing waits until it has
        // loaded.
        fade->whenLoaded(fade, [fade, view, side] {
            const double thickness = fade->height();
            const Point middle{side < 0 ? view.x + thickness / 2 : view.right() - thickness / 2,
                               view.y + view.height / 2};
            fade->setScaleX(view.height / fade->width());
            // The position is that of the strip before its turn. With a view 300 high and a strip
            // 40 thick, it starts 150 left of the middle and 20 above it.
            fade->setPosition(middle - Point{view.height / 2, thickness / 2});
            fade->setRotation(-side * QUARTER);
        });
    }
}

}  // namespace skv
