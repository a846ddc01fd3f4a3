/*
 * Builds a floor's card from its data row and funnels a tap on the card's touch area and one on
 * its price button into the same event, which carries the row and its type.
 */
#include "popups/floors/PremiumFloorSlot.h"

#include "assets/IImageManager.h"
#include "data/content/Rows.h"
#include "events/NewFloorEvent.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowFactory.h"
#include "utils/Utils.h"
#include "vantor/display/Quad.h"
#include "vantor/events/TouchEvent.h"

namespace skv {

PremiumFloorSlot::PremiumFloorSlot(IContext& context, std::shared_ptr<const FloorPremiumRow> row)
    : SkelSprite(context), _row(std::move(row)) {
    add(context.windowFactory().getBtnPremiumFloor(_row->type), {});
    add(context.imageManager().getCompressedSprite(Utils::getBasename(_row->buttonImage),
                                                   context.texturesPath() + "/premiumfloors/"),
        {20, 18});
    addTouchArea({0, 0, 480, 212})->addEventListener(TouchEvent::TOUCH, this, &PremiumFloorSlot::onTouch);
    addLabel(_row->nameId, FontStyle::WINDOW_TITLE_SMALL, {20, 162, WIDTH - 40, 42});
    addPriceButton(concat(_row->cost, "  ", translate(text::Buy)), {256, 96})->onTap(this, &PremiumFloorSlot::choose);
}

void PremiumFloorSlot::onTouch(TouchEvent& event) {
    // The tracker comes first in the condition because it has to see every touch event to
    // recognise a tap; the window is asked only once a tap is complete.
    if (_tap.follow(event.getTouch(event.currentTarget)) && windowStillAnswers(*this)) choose();
}

void PremiumFloorSlot::choose() {
    dispatch<NewFloorEvent>(_row->type, _row);
}

}  // namespace skv
