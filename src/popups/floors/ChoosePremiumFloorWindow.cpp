#include "popups/floors/ChoosePremiumFloorWindow.h"

#include "popups/floors/PremiumFloorSlot.h"
#include "ui/ScrollContainer.h"
#include "vantor/Numbers.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

constexpr int CARDS_THAT_FIT = 3;
constexpr double PITCH = 230;
constexpr Box VIEW{0, 92, Window::WIDTH, 683};
constexpr std::string_view SHADE = "windows_elements/grey/grey_blende_horizontal";
constexpr double SHADE_INSET = 24;

}  // namespace

void ChoosePremiumFloorWindow::init(const std::vector<std::shared_ptr<const FloorPremiumRow>>& premiumFloors) {
    addBackground(Skin::GREY, FULL_HEIGHT);
    addTitle(text::ChoosePremiumFloorTitle);

    SkelSprite* cards = addGroup({VIEW.x, VIEW.y});
    for (int i = 0; i < count(premiumFloors); ++i) {
        cards->addNew<PremiumFloorSlot>({(WIDTH - PremiumFloorSlot::WIDTH) / 2, PITCH * i}, premiumFloors[i])
            ->addEventListener(SkelEvents::CREATE_NEW_FLOOR, this, &ChoosePremiumFloorWindow::choose);
    }
    if (count(premiumFloors) > CARDS_THAT_FIT) {
        _scroller = addNew<ScrollContainer>({VIEW.x, VIEW.y});
        _scroller->init(cut(VIEW.width), cut(VIEW.height));
        cards->setY(0);
        _scroller->addChild(cards);
        cards->addEventListener(TouchEvent::TOUCH, _scroller.get(), &ScrollContainer::onTouch);

        const double shadeWidth = WIDTH - 2 * SHADE_INSET;
        addStretched(SHADE, {SHADE_INSET, VIEW.y}, shadeWidth)->setTouchable(false);
        SkelSprite* lowerShade = addStretched(SHADE, {SHADE_INSET, VIEW.y + VIEW.height}, shadeWidth);
        lowerShade->setScaleY(-1);
        lowerShade->setTouchable(false);
    }
    addCloseButton();
}

void ChoosePremiumFloorWindow::tick(double /*elapsedMillis*/) {
    if (_scroller) _scroller->tick();
}

}  // namespace skv
