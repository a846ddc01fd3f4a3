#pragma once

#include <vector>

#include "enums/BuildingState.h"
#include "shelter/markers/Marker.h"

namespace skv {

// A floor's action markers, of which the two most urgent show. Once the floor is open, every change sends
// MARKER_STATE_CHANGED.
class MarkerManager : public EventDispatcher {
public:
    MarkerManager(IContext& context, SkelSprite& parent);

    void addGoodsMarker() { add(goodsMarker); }
    void addSellMarker() { add(sellMarker); }
    void addFreeMarker();
    void addHireMarker();
    void addExclamationMarker() { add(exclamationMarker); }
    void addClockMarker() { add(clockMarker); }
    void addStarMarker() { add(starMarker); }
    void addTunnelGoodsMarker() { add(tunnelGoodsMarker); }
    void addTunnelVipMarker() { add(tunnelVipMarker); }

    void removeGoodsMarker() { remove(goodsMarker); }
    void removeSellMarker() { remove(sellMarker); }
    void removeFreeMarker() { remove(freeMarker); }
    void removeHireMarker() { remove(hireMarker); }
    void removeExclamationMarker() { remove(exclamationMarker); }
    void removeClockMarker() { remove(clockMarker); }
    void removeStarMarker() { remove(starMarker); }
    void removeTunnelGoodsMarker() { remove(tunnelGoodsMarker); }
    void removeTunnelVipMarker() { remove(tunnelVipMarker); }
    void removeMarkers();

    void setBuildingState(BuildingState state);
    bool isOnDisplay(const Marker* marker) const { return marker->parent() == container; }

    const Ref<Marker> starMarker;
    const Ref<Marker> clockMarker;
    const Ref<Marker> goodsMarker;
    const Ref<Marker> sellMarker;
    const Ref<Marker> freeMarker;
    const Ref<Marker> exclamationMarker;
    const Ref<Marker> hireMarker;
    const Ref<Marker> tunnelGoodsMarker;
    const Ref<Marker> tunnelVipMarker;
    // While one is false, adding that marker does nothing.
    bool enableHireMarker = true;
    bool enableFreeMarker = true;
    // Those added, the most urgent first.
    std::vector<Ref<Marker>> markers;
    // Holds those on display.
    const Ref<SkelSprite> container;

private:
    void add(Marker* marker);
    void remove(Marker* marker);
    void refresh();

    BuildingState _buildingState = BuildingState::IN_PROGRESS;
};

}  // namespace skv
