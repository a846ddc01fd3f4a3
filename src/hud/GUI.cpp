/*
 * Swaps groups of controls in and out as the shared gameMode changes. A mode change usually has
 * two stages: the first records the mode and slides the old controls down, and the second, run
 * when that slide completes, detaches them and raises the new ones. While a window is up the first
 * stage stops after recording, and onWindowModeOff later brings up the controls for the recorded
 * mode. Controls are detached rather than destroyed, and the Ref members keep them for the next
 * use.
 */
#include "hud/GUI.h"

#include "enums/GameMode.h"
#include "events/NewRequestsEvent.h"
#include "events/WindowEvents.h"
#include "hud/NotificationBadge.h"
#include "hud/ToDoManager.h"
#include "ui/windows/WindowFactory.h"
#include "ui/windows/WindowManager.h"
#include "vantor/Vantor.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace skv {
namespace {

// The two heights between which a control slides.
struct Travel {
    // Both are y values inside the GUI, which itself sits 135 above the bottom edge. On a screen
    // 600 high it stands at 465, so the menu strip shows at 545 and lowers to 565. That is still
    // on screen, which is why the strip must also be detached, while the panel (665) and the
    // tunnel button (615) end below the edge.
    double shown;
    double lowered;
};

constexpr Travel MENU_STRIP{80, 100};
constexpr Travel ELEVATOR_PANEL{20, 200};
constexpr Travel TUNNEL_BUTTON{20, 150};
constexpr double STRIP_X = 155;
constexpr double STRIP_HEIGHT = 55;
constexpr double KINDLE_LIFT = 34;
constexpr double QUICK_SLIDE = 0.2;
constexpr double TUNNEL_SLIDE = 0.5;

}  // namespace

GUI::GUI(IContext& context, ToDoManager& todoManager, EventDispatcher& friendManager)
    : SkelSprite(context), _todoManager(&todoManager), _todoMarker(todoManager.getToDoMarker()) {
    setY(top(context));
    todoManager.setHidden(true);
    buildMenuStrip();
    buildElevatorControls();
    buildTrainingBar();
    _tunnelButton = addPictureButton("btn_back", "btn_back_on_click", {0, TUNNEL_BUTTON.lowered});
    centreAcross(*_tunnelButton, context.bounds().width);

    friendManager.addEventListener(SkelEvents::SET_NEW_REQUESTS, this, &GUI::onNewRequests);
    context.windowManager().addEventListener(SkelEvents::WINDOW_MODE_ON, this, &GUI::onWindowModeOn);
    context.windowManager().addEventListener(SkelEvents::WINDOW_MODE_OFF, this, &GUI::onWindowModeOff);
    // Slides and attaches the controls built above, so it has to follow the build calls.
    standardMode();
}

void GUI::buildMenuStrip() {
    _menuBtnBackground = addPicture("blende", {_context.offset() + STRIP_X, MENU_STRIP.lowered});
    const double lift = _context.isKindleHD() ? KINDLE_LIFT : 0;
    _menuBtn = _menuBtnBackground->addPictureButton("btn_menu", "btn_menu_on_click", {99, -32 - lift});
    _menuBtn->onTap(this, &GUI::onMenuTap);
    _notificationBadge = _menuBtnBackground->addNew<NotificationBadge>({rightOf(*_menuBtn) - 32, _menuBtn->y() - 16});
    // Built as a child to get its place, then taken off until raiseMenuStrip adds it.
    detach(_menuBtnBackground);
}

void GUI::buildElevatorControls() {
    _elevatorActionButton = addPictureButton("home_btn", "home_btn_on_click", {_context.offset() + 14, 16});
    _elevatorActionButton->setPlayButtonClick(false);
    detach(_elevatorActionButton);

    // Not added as a child here; raiseElevatorPanel does that.
    _elevatorPanel = makeRef<ElevatorPanel>(_context);
    _elevatorPanel->setPosition(_context.offset(), ELEVATOR_PANEL.lowered);
    _elevatorPanel->addEventListener(SkelEvents::ELEVATOR_BUTTON_PRESSED, this, &GUI::relay);
    _elevatorPanel->closeButton()->onTap(this, &GUI::closeElevatorMode);
    _elevatorPanel->buyButton()->onTap(this, &GUI::onBuyElevatorTap);
}

void GUI::buildTrainingBar() {
    constexpr double STAR_WIDTH = 84;
    // The negative y cancels the GUI's own, which puts the bar at the top of the screen.
    _trainingHud = addPicture("expert_bar", {_context.offset(), -top(_context)});
    const double width = _trainingHud->width();
    const double height = _trainingHud->height() - 10;
    _trainingHud->addCentred("celebrity_star", {0, 0, STAR_WIDTH, height});
    _trainingHud->addCentred("celebrity_star", {width - STAR_WIDTH, 0, STAR_WIDTH, height});
    _trainingHud->addLabel(text::TrainingBarTitle, FontStyle::WINDOW_TITLE_SMALL,
                           {STAR_WIDTH, 0, width - 2 * STAR_WIDTH, height});

    // Inside the bar, y counts from the top of the screen. At a height of 600 this gives 545, the
    // same place as the raised menu strip.
    SkelSprite* strip = _trainingHud->addPicture("blende", {STRIP_X, _context.bounds().height - STRIP_HEIGHT});
    SkelButton* cancel = strip->add(_context.windowFactory().getXBtn(), {0, -26});
    centreAcross(*cancel, strip->width());
    cancel->onTap(this, &GUI::onCancelTrainingTap);
    detach(_trainingHud);
}

bool GUI::windowIsUp() const {
    return _context.windowManager().windowIsUp();
}

void GUI::takeOffMenuStrip() {
    detach(_menuBtnBackground);
    detach(_todoMarker);
}

// With queueEmpty true the call button is left as it is, not hidden. Only false asks for it to be
// shown.
void GUI::standardMode(bool queueEmpty) {
    _paidRide = false;
    // Compared before gameMode is overwritten below, so the release is sent only when another mode
    // is really being left.
    if (_context.gameMode != GameMode::STANDARD_MODE) {
        dispatch(SkelEvents::ELEVATOR_BUTTON_RELEASED);
        _keeplingToTrainChosen = false;
    }
    if (!queueEmpty) showCallButton();
    _context.gameMode = GameMode::STANDARD_MODE;
    _context.zentraIntegrationManager().reportMode(ZentraStatisticsTypes::GENERAL);
    if (windowIsUp()) return;
    // An unfinished lowering of the strip would otherwise go on to raise the elevator panel or the
    // tunnel button.
    _context.engine().removeTweens(_menuBtnBackground);
    _context.engine()
        .tween(_elevatorPanel, QUICK_SLIDE, Transitions::EASE_OUT)
        .y(ELEVATOR_PANEL.lowered)
        .onComplete(this, &GUI::raiseMenuStrip);
}

void GUI::raiseMenuStrip() {
    addChild(_menuBtnBackground);
    addChild(_todoMarker);
    detach(_elevatorPanel);
    detach(_trainingHud);
    _context.engine().tween(_menuBtnBackground, QUICK_SLIDE, Transitions::EASE_IN).y(MENU_STRIP.shown);
}

void GUI::elevatorMode() {
    // The exchange stores the new mode and tests the old one in one step. A repeated call
    // therefore returns before reset() could turn the arrow back in mid-ride.
    if (std::exchange(_context.gameMode, GameMode::ELEVATOR_MODE) == GameMode::ELEVATOR_MODE) return;
    _context.zentraIntegrationManager().reportMode(ZentraStatisticsTypes::ELEVATOR_USE);
    setShowElevatorActionMarker(false);
    _todoManager->backToNormal();
    _elevatorPanel->reset();
    if (windowIsUp()) return;
    _context.engine()
        .tween(_menuBtnBackground, QUICK_SLIDE, Transitions::EASE_OUT)
        .y(MENU_STRIP.lowered)
        .onComplete(this, &GUI::raiseElevatorPanel);
}

void GUI::raiseElevatorPanel() {
    takeOffMenuStrip();
    detach(_trainingHud);
    addChild(_elevatorPanel);
    // Done again because the call button may have been shown while the strip was sliding down. It
    // also clears the flag when this method is called directly after a window closes.
    setShowElevatorActionMarker(false);
    _context.engine()
        .tween(_elevatorPanel, QUICK_SLIDE, Transitions::EASE_IN)
        .y(ELEVATOR_PANEL.shown)
        .onComplete(this, &GUI::onPanelRaised);
}

void GUI::onMoveInPremiumKeplFromQueue() {
    // Blocks closeElevatorMode until standardMode clears it.
    _paidRide = true;
    _elevatorPanel->showRunning();
}

void GUI::closeElevatorMode() {
    if (_paidRide) return;
    // Sent while gameMode is still the elevator's; standardMode then follows with
    // ELEVATOR_BUTTON_RELEASED if the mode has not changed by then.
    dispatch(SkelEvents::ELEVATOR_MODE_OFF);
    standardMode();
}

void GUI::setShowElevatorActionMarker(bool show) {
    // The button is taken off and its listener removed before anything else, so that repeated
    // calls do not pile up tap listeners.
    _elevatorActionButton->removeEventListener(SkelEvents::TOUCH_FAP, this, &GUI::onCallTap);
    detach(_elevatorActionButton);
    if (show && windowIsUp()) {
        // The request is put off until the windows close, and the flag keeps its present value
        // until then.
        _context.windowManager().addEventListenerOnce(SkelEvents::WINDOW_MODE_OFF, this, &GUI::showCallButton);
        return;
    }
    _showElevatorActionMarker = show;
    if (!show) return;
    addChild(_elevatorActionButton);
    _elevatorActionButton->dispatch(Event::ADDED_TO_STAGE);
    _elevatorActionButton->onFirstTap(this, &GUI::onCallTap);
}

void GUI::tunnelMode() {
    // Set before the window check, so that onWindowModeOff knows to raise the button if a window
    // is up now.
    _backToShelterOffered = true;
    if (windowIsUp()) return;
    _context.engine()
        .tween(_menuBtnBackground, TUNNEL_SLIDE, Transitions::EASE_OUT)
        .y(MENU_STRIP.lowered)
        .onComplete(this, &GUI::raiseTunnelButton);
}

void GUI::raiseTunnelButton() {
    takeOffMenuStrip();
    // The button is a child from construction on, but removeChildren in onWindowModeOn takes it
    // off.
    if (!_tunnelButton->parent()) addChild(_tunnelButton);
    _tunnelButton->setVisible(true);
    _tunnelButton->onFirstTap(this, &GUI::leaveTunel);
    _context.engine().tween(_tunnelButton, TUNNEL_SLIDE, Transitions::EASE_IN).y(TUNNEL_BUTTON.shown);
}

void GUI::leaveTunel() {
    // Cleared first, so that a window closing on the way back does not raise the button again.
    _backToShelterOffered = false;
    dispatch(SkelEvents::LEAVE_TUNNEL);
    _context.engine()
        .tween(_tunnelButton, TUNNEL_SLIDE, Transitions::EASE_IN)
        .y(TUNNEL_BUTTON.lowered)
        .onComplete(_tunnelButton.get(), &SkelButton::setVisible, false);
}

void GUI::startTrainingMode() {
    _context.gameMode = GameMode::TRAINING_MODE;
    setShowElevatorActionMarker(false);
    takeOffMenuStrip();
    // Either slide, if left to finish, would bring back the controls of the mode it was heading
    // for.
    _context.engine().removeTweens(_elevatorPanel);
    _context.engine().removeTweens(_menuBtnBackground);
    // This method also runs after each window closed in training mode, and the flag keeps the bar
    // from returning once a worker is chosen. standardMode clears the flag.
    if (!_keeplingToTrainChosen) addChild(_trainingHud);
}

void GUI::onKeeplingToTrainChosen() {
    _keeplingToTrainChosen = true;
    detach(_trainingHud);
}

void GUI::onCancelTrainingTap() {
    // Only the bar goes here; gameMode stays as it is until standardMode or another mode is
    // called.
    detach(_trainingHud);
    dispatch(SkelEvents::TRAINING_ABANDONED);
}

void GUI::hideControls() {
    _menuBtnBackground->setVisible(false);
    _elevatorActionButton->setVisible(false);
    _todoManager->setShowToDoMarker(false);
}

void GUI::showControls() {
    // Visibility alone is not enough, since a mode change or a window may have detached the strip
    // and the marker.
    addChild(_todoMarker);
    _todoManager->setShowToDoMarker(true);
    addChild(_menuBtnBackground);
    _menuBtnBackground->setVisible(true);
    _elevatorActionButton->setVisible(true);
}

void GUI::onWindowModeOn() {
    // Stops a panel on its way down from completing and raising the menu strip over the window.
    // This and the training bar's removal apply in a tutorial too.
    _context.engine().removeTweens(_elevatorPanel);
    detach(_trainingHud);
    if (_context.tutorial) return;
    _context.engine().removeTweens(_menuBtnBackground);
    removeChildren();
}

void GUI::onTutorialOver() {
    if (windowIsUp()) onWindowModeOn();
}

void GUI::onWindowModeOff() {
    switch (_context.gameMode) {
        // Goes straight to the second stage, as there is no strip to slide away first.
        case GameMode::ELEVATOR_MODE: raiseElevatorPanel(); break;
        case GameMode::STANDARD_MODE: standardMode(); break;
        case GameMode::TRAINING_MODE: startTrainingMode(); break;
        // The tunnel mode also covers the walk in and the way back, when there is nothing to leave.
        case GameMode::TUNNEL_MODE:
            if (_backToShelterOffered) raiseTunnelButton();
            break;
    }
    // The flag is read after the switch, so the elevator and training modes have already set it to
    // false, while in standard mode a button that the window took off comes back.
    setShowElevatorActionMarker(_showElevatorActionMarker);
}

void GUI::onNewRequests(NewRequestsEvent& event) {
    _notificationBadge->show(event.count);
}

void GUI::onMenuTap() {
    dispatch<NewWindowEvent>(SkelWindows::MENU_WINDOW);
}

}  // namespace skv
