#include "popups/meta/EdgeFade.h"

namespace skv {

void addEdgeFades(SkelSprite& window, Box view, ScrollContainer::Orientation orientation) {
    constexpr std::string_view ACROSS = "windows_elements/grey/grey_blende_horizontal";
    constexpr std::string_view UPRIGHT = "windows_elements/grey/grey_blende";
    SkelSprite* fades = window.addGroup();
    fades->setTouchable(false);
    if (orientation == ScrollContainer::Orientation::VERTICAL) {
        fades->addStretched(ACROSS, {view.x, view.y}, view.width);
        fades->addStretched(ACROSS, {view.x, view.bottom()}, view.width)->setScaleY(-1);
        return;
    }
    for (SkelSprite* fade :
         {fades->addPicture(UPRIGHT, {view.x, view.y}), fades->addMirrored(UPRIGHT, {view.right(), view.y})}) {
        fade->setScaleY(view.height / fade->height());
    }
}

}  // namespace skv
