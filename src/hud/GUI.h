#pragma once

#include "hud/ElevatorPanel.h"

namespace skv {

class NewRequestsEvent;
class NotificationBadge;
class ToDoManager;

// The controls at the bottom of the screen: those of the current game mode, and none while a window is open.
// It decides nothing itself, and sends NEW_WINDOW, ELEVATOR_ACTION_BUTTON_CLICKED, ELEVATOR_BUTTON_PRESSED, _RELEASED
// and _SHOWED, ELEVATOR_MODE_OFF, BUY_ELEVATOR_BUTTON_CLICKED, LEAVE_TUNNEL and TRAINING_ABANDONED.
class GUI : public SkelSprite {
public:
    // `friendManager` sends SET_NEW_REQUESTS, for the badge on the menu button.
    GUI(IContext& context, ToDoManager& todoManager, EventDispatcher& friendManager);

    // The y at which the controls place themselves.
    static double top(const IContext& context) { return context.bounds().height - 135; }

    void standardMode(bool queueEmpty = true);
    void elevatorMode();
    void closeElevatorMode();
    // These two change the controls only: the game sets the mode.
    void tunnelMode();
    void leaveTunel();
    void startTrainingMode();
    void onKeeplingToTrainChosen();

    // A ride that has been paid for runs by itself, and cannot be closed.
    void onMoveInPremiumKeplFromQueue();
    void elevatorUp() { _elevatorPanel->pointUp(); }
    void elevatorDown() { _elevatorPanel->pointDown(); }
    // The elevator's call button, which takes one tap each time it is shown.
    void setShowElevatorActionMarker(bool show);
    void hideControls();
    void showControls();
    // The controls stay through a lesson, over its windows too. A lesson that ends with a window still open takes
    // them off, as that window's opening would have done outside it, and the last window's closing brings them back.
    void onTutorialOver();

    SkelButton* menuBtn() const { return _menuBtn; }
    SkelButton* getElevatorActionButton() const { return _elevatorActionButton; }
    SkelSprite* getElevatorButton() const { return _elevatorPanel->downArrow(); }

private:
    void buildMenuStrip();
    void buildElevatorControls();
    void buildTrainingBar();

    // The second stages of the mode changes, once the old controls have slid away.
    void raiseMenuStrip();
    void raiseElevatorPanel();
    void raiseTunnelButton();
    void takeOffMenuStrip();
    bool windowIsUp() const;

    void onWindowModeOn();
    void onWindowModeOff();
    void showCallButton() { setShowElevatorActionMarker(true); }
    void onNewRequests(NewRequestsEvent& event);
    void onMenuTap();
    void onCallTap() { dispatch(SkelEvents::ELEVATOR_ACTION_BUTTON_CLICKED); }
    void onBuyElevatorTap() { dispatch(SkelEvents::BUY_ELEVATOR_BUTTON_CLICKED); }
    void onPanelRaised() { dispatch(SkelEvents::ELEVATOR_BUTTON_SHOWED); }
    void onCancelTrainingTap();

    Ref<ToDoManager> _todoManager;
    Ref<SkelButton> _todoMarker;
    Ref<SkelSprite> _menuBtnBackground;
    Ref<SkelButton> _menuBtn;
    Ref<NotificationBadge> _notificationBadge;
    Ref<SkelButton> _elevatorActionButton;
    Ref<ElevatorPanel> _elevatorPanel;
    Ref<SkelButton> _tunnelButton;
    Ref<SkelSprite> _trainingHud;
    bool _showElevatorActionMarker = false;
    bool _keeplingToTrainChosen = false;
    bool _paidRide = false;
    // From the friends' arrival until the way back is taken.
    bool _backToShelterOffered = false;
};

}  // namespace skv
