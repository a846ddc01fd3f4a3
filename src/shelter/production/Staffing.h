#pragma once

#include <vector>

#include "context/IContext.h"
#include "popups/production/HireTab.h"
#include "shelter/Lists.h"

namespace skv {

class KeeplingEvent;
class Level;
class ProductionFloor;
class ProductionManager;
class Window;

// Hires and fires workers for the production manager, which sends the events that come of it.
class Staffing : public RefCounted {
public:
    Staffing(IContext& context, ProductionManager& manager, const Ref<KeeplingList>& keeplings,
             const Ref<FloorList>& floors, Level* level);

    // In the order of the level's list.
    std::vector<Ref<Keepling>> workersOf(const ProductionFloor& floor) const;
    // Every call makes a new workaholic, in place of the one on offer.
    Candidates candidatesFor(const ProductionFloor& floor);
    void withdrawOffer();

    // The production window's two requests, for the manager's current floor.
    void onHireKeepling(KeeplingEvent& event);
    void onFireKeepling(KeeplingEvent& event);
    void removeKeepling(Keepling* keepling);

private:
    struct Hire {
        Ref<Keepling> keepling;
        Ref<ProductionFloor> floor;
        // The portrait's flight: where it starts on its layer, and the window's corner.
        Point start;
        Point window;
        int tab;
    };

    ProductionFloor* workFloorOf(const Keepling& keepling) const;
    void awaitAnswer(Window& confirmation, std::function<void()> onOk);
    void onAnswer(Event& event);
    // The work goes ahead once the floor's production has been finished for diamonds, or has ended by itself.
    void offerToFinishProduction(Keepling& worker, const Ref<ProductionFloor>& floor, std::function<void()> work);

    void poach(const Hire& hire, const ProductionFloor& from);
    void buyWorkaholic(const Hire& hire, int cost);
    void hireResident(const Hire& hire);
    void takeUp(const Hire& hire);
    void welcome();
    void fire(const Ref<Keepling>& worker, const ProductionFloor& floor);
    void removeWorkaholic(const Ref<Keepling>& workaholic);
    void countSpecialist(const Keepling& keepling, const ProductionFloor& floor, int change) const;
    void checkAllFloors() const;

    IContext& _context;
    Weak<ProductionManager> _manager;
    Ref<KeeplingList> _keeplings;
    Ref<FloorList> _floors;
    Weak<Level> _level;
    Ref<Keepling> _workaholicOnOffer;
    // What the open confirmation's OK does.
    std::function<void()> _onOk;
    bool _portraitInFlight = false;
    bool _justFired = false;
};

}  // namespace skv
