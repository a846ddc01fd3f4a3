#pragma once

#include "ui/SkelButton.h"

namespace skv {

// The part of the bottom controls that steers the elevator: an arrow between the upgrade and close buttons.
// It sends ELEVATOR_BUTTON_PRESSED when a touch on the arrow ends.
class ElevatorPanel : public SkelSprite {
public:
    explicit ElevatorPanel(IContext& context);

    SkelSprite* downArrow() const { return _down; }
    SkelButton* closeButton() const { return _closeButton; }
    SkelButton* buyButton() const { return _buyButton; }

    // The unpressed down arrow and both buttons.
    void reset();
    // The pressed down arrow alone, for a ride that runs by itself.
    void showRunning();
    void pointUp();
    void pointDown();

private:
    SkelSprite* addArrow(std::string_view name, double lift);
    SkelButton* addSideButton(std::string_view art, double x);
    void showArrow(const SkelSprite* shown);
    void onArrowTouch(TouchEvent& event);
    void onSideButtonTouch(TouchEvent& event);

    Ref<SkelSprite> _background;
    Ref<SkelSprite> _down;
    Ref<SkelSprite> _downPressed;
    Ref<SkelSprite> _up;
    Ref<SkelSprite> _upPressed;
    Ref<SkelButton> _closeButton;
    Ref<SkelButton> _buyButton;
};

}  // namespace skv
