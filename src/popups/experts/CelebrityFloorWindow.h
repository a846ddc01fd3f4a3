#pragma once

#include "enums/FloorType.h"
#include "ui/windows/Window.h"

namespace skv {

class AnimatedSlot;
class SetClockEvent;

// An expert who is preparing a training: the time left, a button that sends HURRY, and the expert's card.
class CelebrityFloorWindow : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::CELEBRITY_FLOOR_WINDOW;

    explicit CelebrityFloorWindow(IContext& context);

    // `readyAt` is in milliseconds since the epoch, and the price in diamonds.
    void init(const std::string& fullName, SkelSprite& avatar, FloorType speciality, std::int64_t readyAt,
              int biographyTextId, int hurryPrice);
    void onSetClock(SetClockEvent& event);
    void tick(double elapsedMillis) override;

private:
    void addHeader(std::string_view colour);
    void addStrip(int hurryPrice);
    void showCountdown(int seconds);
    void onHurry() { dispatch(SkelEvents::HURRY); }

    int _timeUntilReady = 0;
    Ref<AnimatedSlot> _strip;
    Ref<StyledTextField> _countdown;
    Ref<SkelButton> _hurryButton;
};

}  // namespace skv
