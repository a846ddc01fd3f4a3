/*
 * Stacks a card for each premium floor and passes the chosen card's event on through choose, which
 * closes the window. Up to three cards stand directly in the window; a longer list is moved into a
 * scroller, which tick then has to drive.
 */
#include "popups/floors/ChoosePremiumFloorWindow.h"

#include "popups/floors/PremiumFloorSlot.h"
#include "popups/meta/EdgeFade.h"
#include "vantor/Numbers.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

constexpr int CARDS_THAT_FIT = 3;
constexpr double PITCH = 230;
constexpr Box VIEW{0, 86, Window::WIDTH, 683};
// Keeps the first and the last card clear of the shading.
constexpr double MARGIN = 18;
constexpr double FRAME = 24;

}  // namespace

void ChoosePremiumFloorWindow::init(const std::vector<std::shared_ptr<const FloorPremiumRow>>& premiumFloors) {
    addBackground(Skin::GREY, FULL_HEIGHT);
    onPaper(addTitle(text::ChoosePremiumFloorTitle));

    SkelSprite* cards = addGroup({VIEW.x, VIEW.y});
    for (int i = 0; i < count(premiumFloors); ++i) {
        cards->addNew<PremiumFloorSlot>({(WIDTH - PremiumFloorSlot::WIDTH) / 2, MARGIN + PITCH * i}, premiumFloors[i])
            ->addEventListener(SkelEvents::CREATE_NEW_FLOOR, this, &ChoosePremiumFloorWindow::choose);
    }
    // A fourth card would start at 18 + 3 * 230 = 708, beyond the view's height of 683.
    if (count(premiumFloors) > CARDS_THAT_FIT) {
        _scroller = addNew<ScrollContainer>({VIEW.x, VIEW.y}, 0, MARGIN);
        _scroller->init(cut(VIEW.width), cut(VIEW.height));
        // The scroller already stands at VIEW.y, so keeping the group's own offset would push the
        // cards down by 86 twice.
        cards->setY(0);
        _scroller->addChild(cards);
        cards->addEventListener(TouchEvent::TOUCH, _scroller.get(), &ScrollContainer::onTouch);
        addEdgeFades(*this, {FRAME, VIEW.y, WIDTH - 2 * FRAME, VIEW.height}, ScrollContainer::Orientation::VERTICAL);
    }
    addCloseButton();
}

void ChoosePremiumFloorWindow::tick(double /*elapsedMillis*/) {
    if (_scroller) _scroller->tick();
}

}  // namespace skv
