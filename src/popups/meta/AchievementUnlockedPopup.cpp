#include "popups/meta/AchievementUnlockedPopup.h"

#include <cmath>
#include "data/content/Content.h"
#include "popups/meta/AchievementSlot.h"
#include "ui/windows/WindowFactory.h"
#include "vantor/Vantor.h"

namespace skv {

AchievementUnlockedPopup::AchievementUnlockedPopup(IContext& context, const Ref<Achievement>& achievement)
    : SkelSprite(context), _achievement(achievement) {
    context.content().getAchievementById(achievement->id())->then(this, &AchievementUnlockedPopup::slideIn);
    context.engine().addEventListener(Vantor::START_TUTORIAL, this, &AchievementUnlockedPopup::hide);
    context.engine().addEventListener(Vantor::STOP_TUTORIAL, this, &AchievementUnlockedPopup::show);
    // One that has waited for a window to close may be made after a tutorial has begun.
    if (context.tutorial) hide();
}

void AchievementUnlockedPopup::slideIn(const AchievementRow& row) {
    if (destroyed()) return;
    add(_context.windowFactory().getGreyBackground(150, WindowType::NO_BUTTON), {3, 0});
    // The group lifts the words above the background, since this layer draws by depth.
    SkelSprite* front = addGroup();
    front->addNew<AchievementSlot>({40, 50}, _achievement, false, false)->setTouchable(false);
    onPaper(front->addLabel(text::AchievementUnlocked, FontStyle::WINDOW_TITLE_SMALL, {145, 36, 467, 42}));
    onPaper(front->addLabel(row.nameId, FontStyle::WINDOW_TITLE_SMALL, {145, 78, 467, 42}));
    front->addLabel(text::TapToSee, FontStyle::PRODUCT_LABEL, {145, 124, 467, 36});
    addEventListener(TouchEvent::TOUCH, this, &AchievementUnlockedPopup::onTouch);

    setX(_context.bounds().width);
    _context.engine().tween(this, 0.8, Transitions::EASE_OUT_ELASTIC).x(0);
}

void AchievementUnlockedPopup::onTouch(TouchEvent& event) {
    using Direction = CancelEvent::Direction;
    const Touch* touch = event.getTouch(this);
    if (!touch) return;
    if (touch->isBegan()) {
        _isTap = true;
        _direction = Direction::UP;
    } else if (touch->isMoved()) {
        _isTap = false;
        const double across = touch->getHorizontalMovement();
        if (std::abs(across) > std::abs(touch->getVerticalMovement())) {
            _direction = across > 0 ? Direction::RIGHT : Direction::LEFT;
        }
    } else if (touch->isEnd() && _isTap) {
        dispatch(SkelEvents::TOUCH_FAP);
    } else if (touch->isEnd()) {
        dispatch<CancelEvent>(SkelEvents::CANCEL, _direction);
    }
}

}  // namespace skv
