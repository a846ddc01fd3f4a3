#pragma once

#include "events/CancelEvent.h"
#include "meta/Achievement.h"
#include "ui/SkelSprite.h"
#include "vantor/events/TouchEvent.h"

namespace skv {

struct AchievementRow;

// The banner that announces an achievement. It sends TOUCH_FAP for a tap, and CANCEL for a touch that moved.
class AchievementUnlockedPopup : public SkelSprite {
public:
    AchievementUnlockedPopup(IContext& context, const Ref<Achievement>& achievement);

private:
    void slideIn(const AchievementRow& row);
    void onTouch(TouchEvent& event);
    void hide() { setVisible(false); }
    void show() { setVisible(true); }

    Ref<Achievement> _achievement;
    bool _isTap = false;
    CancelEvent::Direction _direction = CancelEvent::Direction::UP;
};

}  // namespace skv
