#pragma once

#include "enums/Prelude.h"
#include "vantor/events/EventDispatcher.h"

namespace skv {

class GUI;
class IContext;
class Level;
class TopPanel;
class Tunnel;
class Tutorial;

// Starts the tutorials and guided promotions. It sends COMPLETE, as a TutorialCompletedEvent, and CANCEL.
class TutorialManager : public EventDispatcher {
public:
    explicit TutorialManager(IContext& context) : _context(context) {}

    void startTutorialBasics(Level& level, GUI& gui, TopPanel& topPanel);
    // Tells the basic tutorial that the intro has gone.
    void focusInputBox();

    void startTunnelTutorial(Level& level, GUI& gui, Tunnel& tunnel);
    void startCelebrityTutorial(Level& level, GUI& gui, Tunnel& tunnel);
    void startFriendsTutorial(Level& level, GUI& gui, Tunnel& tunnel);
    void startTutorialCouriers(Level& level, GUI& gui);
    void startWorkaholicTutorial(Level& level, GUI& gui);
    void startHirePromotion(Level& level, GUI& gui);
    void startConstructionPromotion(Level& level, GUI& gui);
    void startProductionPromotion(Level& level, GUI& gui);
    void startSellingPromotion(Level& level, GUI& gui);
    void startUnlockPromotion(Level& level, GUI& gui);

    // None between tutorials.
    Tutorial* running() const { return _running; }

private:
    // Ignored while another tutorial runs.
    void start(const Ref<Tutorial>& tutorial, Level& level, GUI& gui, Tunnel* tunnel = nullptr,
               TopPanel* topPanel = nullptr);
    void onOutcome(Event& outcome);

    IContext& _context;
    Ref<Tutorial> _running;
};

}  // namespace skv
