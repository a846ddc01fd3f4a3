/*
 * Assembles the panel from fixed pictures and two stretched fills, with the slot's parts and the
 * tape added after the panel.
 */
#include "ui/windows/OrangeWindowBackground.h"

namespace skv {

OrangeWindowBackground::OrangeWindowBackground(IContext& context) : SkelSprite(context) {
    addPicture("production_tab_background_orange_left");
    addPicture("production_tab_background_orange_right", {580, 0});
    addStretched("production_tab_background_orange_fill", {50, 0}, 550);
    addPicture("production_tab_background_orange_slot_left", {180, 550});
    addPicture("production_tab_background_orange_slot_right", {420, 550});
    // This fill spans x 220 to 420, exactly where the slot's right end begins.
    addStretched("production_tab_background_orange_slot_fill", {220, 550}, 200);
    addPicture("production_tab_background_orange_tape");
}

}  // namespace skv
