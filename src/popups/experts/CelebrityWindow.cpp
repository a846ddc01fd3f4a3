/*
 * Puts up the frame and the button in the constructor and leaves to init what depends on the
 * expert. init clears nothing first, so a second call would lay another set of labels and another
 * card over the first.
 */
#include "popups/experts/CelebrityWindow.h"

#include "ui/windows/WindowFactory.h"

namespace skv {

CelebrityWindow::CelebrityWindow(IContext& context) : ExpertWindow(context, 431) {
    addFrame();
    addOkButton()->onTap(this, &Window::closeWindow);
}

void CelebrityWindow::init(SkelSprite& avatar, FloorType speciality, const std::string& firstName, int hintTextId) {
    onPaper(addLabel(translate(text::ExpertIntroduction, firstName), FontStyle::WINDOW_TITLE_SMALL,
                     {40, 96, WIDTH - 80, 44}));

    SkelSprite* card = add(_context.windowFactory().getSmallSlot(), {SLOT_X, 150});
    card->addPortrait(avatar, {24, 17}, Facing::MIRRORED, 1.3);
    card->addLabel(hintTextId, FontStyle::PRODUCT_LABEL_2, {130, 12, 315, 140});
    // The icon name is optional, and without one the card goes without the picture.
    if (const auto icon = WindowFactory::getIconName(speciality)) card->addCentred(*icon, {492, 82});

    onPaper(addLabel(text::ExpertWaitsForFloor, FontStyle::WINDOW_TITLE_SMALL, {60, 322, WIDTH - 120, 80}));
}

}  // namespace skv
