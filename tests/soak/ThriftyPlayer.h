#pragma once

#include "play/Player.h"

namespace skv {
class ProductionFloor;
}

namespace test {

// Plays sensibly and at a person's pace, by real taps, from a first run. He is offline, has only the built-in friends,
// and spends the diamonds he is given only on premium arrivals and where a tutorial tells him to.
class ThriftyPlayer : public Player {
public:
    // Starts the game at that time after the first start, does what there is to do for so long, and closes it.
    void visit(Millis at, Millis length);

    int openedFloors() const { return _openedFloors; }
    // The longest that he has had nothing to do during the last visit.
    Millis longestLull() const { return _longestLull; }
    // Of the game as he left it.
    const std::string& summary() const { return _summary; }

private:
    Millis timePlayed() const { return platform().clock->epochMillis() - VirtualClock::START; }
    // Each answers whether there was something to do.
    bool doSomething();
    bool openFloor();
    bool dig();
    bool tendFloors();
    bool tend(skv::ProductionFloor& floor);
    bool hire(skv::ProductionFloor& floor);
    bool carryResident();
    bool carryArrival();
    bool carryVisitor();
    bool fetchSupplies();
    bool collectAchievement();

    skv::FloorType nextFloorType(const std::function<bool(skv::FloorType)>& onOffer) const;
    int bestGood(const skv::ProductionFloor& floor) const;
    // False when a tutorial or some other window has come instead.
    bool awaitWindow(skv::WindowName name);
    bool tapIfPossible(vantor::DisplayObject* object);

    Millis _lastLeft = 0;
    Millis _visitEnd = 0;
    Millis _nextSupplies = 0;
    Millis _longestLull = 0;
    int _nextFloorToTend = 0;
    int _openedFloors = 0;
    std::string _summary;
};

}  // namespace test
