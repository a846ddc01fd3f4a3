#pragma once

#include <set>
#include <vector>

#include "context/IContext.h"

namespace skv {

class Elevator;
class Floor;
class FriendState;
class TunnelFloor;
struct ParameterValues;

// Knows which floors are tunnel floors, sends friends to visit them and marks them when supplies are ready.
// It sends READY, NEW_KEEPLING and MOVE_OUT_KEEPLING (KeeplingEvents), and START_TUNNEL_TUTORIAL.
class TunnelManager final : public EventDispatcher {
public:
    TunnelManager(IContext& context, Elevator& elevator);

    // Whether the floor numbers are known.
    bool isReady() const { return _ready; }
    bool isTunnel(int floorNumber) const { return _numbers.contains(floorNumber); }

    // Floors of other kinds are ignored.
    void add(Floor& floor);
    // Each may be none.
    TunnelFloor* getTunnel(int index) const;
    TunnelFloor* getFirstOpenedTunnel() const { return _firstOpened; }

    // Puts the markers on or takes them off, as the friends' supplies stand.
    void showSuppliesMarkers();
    void hideSuppliesMarkers();

    void tick(double elapsedMillis);

private:
    void onParameters(const ParameterValues& parameters);
    void onTunnelOpened(Event& event);
    bool suppliesAreReady() const;
    void checkVisits(TunnelFloor& floor);
    void shuffleVisitors();
    bool isVisiting(const FriendState& record) const;
    void visit(TunnelFloor& floor);

    IContext& _context;
    Weak<Elevator> _elevator;
    std::vector<Ref<TunnelFloor>> _floors;
    std::set<int> _numbers;
    bool _ready = false;

    int _minVisitors = 0;
    int _maxVisitors = 0;
    double _cycleHours = 0;
    double _arrivalHours = 0;
    // The next visitor is the last.
    std::vector<Ref<FriendState>> _visitors;
    double _millisSinceCheck = 0;
    Ref<TunnelFloor> _firstOpened;
};

}  // namespace skv
