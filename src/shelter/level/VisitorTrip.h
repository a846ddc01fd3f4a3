#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "shelter/level/LevelConcern.h"

namespace skv {

class KeeplingEvent;
class KeeplingOnFloorEvent;

// Carries a visiting friend from a tunnel floor to the floor that his gift is for, and hands the gift over.
class VisitorTrip : public LevelConcern {
public:
    explicit VisitorTrip(Shelter& shelter);

    void onNewVisitor(KeeplingEvent& event);
    void fetchFrom(TunnelFloor& floor);
    void setRichmanShare(double share) { _richmanShare = share; }

private:
    // The first in the floor's queue, if there is one and he has a gift.
    Keepling* readyVisitor(TunnelFloor& floor) const;
    void onCarAtTunnel(TunnelFloor& floor);
    void onVisitorOut(TunnelFloor& origin, KeeplingOnFloorEvent& event);
    void handOverGift(Keepling& visitor, Floor& floor);
    void onTimedHudHidden(Event& event);
    // What is still due is paid without the flight of coins.
    void payAtOnce();
    void payGold(int gold, std::optional<Point> from);

    using GoldDue = std::pair<const Keepling*, int>;

    double _richmanShare = 0;
    // Each rich man's gold, while his bubble shows it.
    std::vector<GoldDue> _goldDue;
};

}  // namespace skv
