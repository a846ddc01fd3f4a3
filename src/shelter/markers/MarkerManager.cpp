/*
 * Keeps the added markers sorted by urgency and lays out the display anew after each change.
 * Adding, removing and a new building state all end in refresh, which takes the old markers off,
 * chooses which to show, places them and reports whether there is something to do. The markers
 * themselves live as long as the manager, so removing one only takes it off the list and the
 * display.
 */
#include "shelter/markers/MarkerManager.h"

#include "events/MarkerStateChangeEvent.h"
#include "events/SkelEvents.h"

namespace skv {
namespace {

constexpr int MOST_ON_DISPLAY = 2;
constexpr double PITCH = 90;

}  // namespace

MarkerManager::MarkerManager(IContext& context, SkelSprite& parent)
    : starMarker(makeRef<Marker>(context, "actions_markers/expert_ready", Marker::HIGH)),
      clockMarker(makeRef<Marker>(context, "actions_markers/expert_clock", Marker::LOW)),
      goodsMarker(makeRef<Marker>(context, "fx_instant_produce_box", Marker::VERY_HIGH)),
      sellMarker(makeRef<Marker>(context, "icon_gold", Marker::VERY_VERY_HIGH)),
      freeMarker(makeRef<Marker>(context, "actions_markers/sprockets", Marker::NORMAL)),
      exclamationMarker(makeRef<Marker>(context, "actions_markers/exclamation_mark", Marker::HIGH)),
      hireMarker(makeRef<Marker>(context, "actions_markers/add_keepling", Marker::LOW)),
      tunnelGoodsMarker(makeRef<Marker>(context, "actions_markers/tunnel_supply", Marker::LOW)),
      tunnelVipMarker(makeRef<Marker>(context, "actions_markers/vip", Marker::HIGH)),
      container(parent.addGroup({520, 60})) {}

void MarkerManager::addFreeMarker() {
    if (enableFreeMarker) add(freeMarker);
}

void MarkerManager::addHireMarker() {
    if (enableHireMarker) add(hireMarker);
}

void MarkerManager::removeMarkers() {
    while (!markers.empty()) remove(markers.front());
}

void MarkerManager::setBuildingState(BuildingState state) {
    _buildingState = state;
    refresh();
}

void MarkerManager::add(Marker* marker) {
    if (!contains(markers, marker)) markers.emplace_back(marker);
    // The sort is stable, so among equal priorities the marker added first stays first and keeps
    // its claim to a place.
    std::stable_sort(markers.begin(), markers.end(),
                     [](const auto& a, const auto& b) { return a->priority > b->priority; });
    refresh();
}

void MarkerManager::remove(Marker* marker) {
    removeFirst(markers, marker);
    // By now the marker is off the list, so refresh would no longer detach it.
    detach(marker);
    refresh();
}

void MarkerManager::refresh() {
    for (Marker* marker : markers) detach(marker);

    std::vector<Marker*> shown;
    for (Marker* marker : markers) {
        // While a tap would sell or collect, the lesser chores are kept out of sight.
        const bool goodsWait = contains(shown, sellMarker) || contains(shown, goodsMarker);
        // The list is sorted, so whatever follows a refused marker is no more urgent and the loop
        // can stop. Goods with a star show both, as each has priority 3. Gold with sprockets shows
        // the gold alone, as 2 is below 3.
        if (count(shown) == MOST_ON_DISPLAY || (goodsWait && marker->priority < Marker::VERY_HIGH)) break;
        shown.push_back(marker);
    }

    bool somethingToDo = false;
    for (int i = 0; i < count(shown); ++i) {
        if (container->highlighted()) shown[i]->highlightAll();
        container->addChild(shown[i]);
        // The row ends at 0 and grows to the left: one marker stands at 0, two at -90 and 0.
        shown[i]->setX((i + 1 - count(shown)) * PITCH);
        // A clock alone means waiting, so it does not count as something to do.
        somethingToDo = somethingToDo || shown[i] != clockMarker;
    }
    if (_buildingState == BuildingState::OPENED) {
        dispatch<MarkerStateChangeEvent>(SkelEvents::MARKER_STATE_CHANGED, somethingToDo);
    }
}

}  // namespace skv
