/*
 * Counts the floors that report something to do and keeps one button for them. A first tap picks
 * the topmost such floor and asks for the level to be scrolled to it. The owner then calls
 * swallow, which moves that floor's markers onto the button, and the next tap clicks the floor and
 * folds the button again. _currentFloor links these steps and is cleared by backToNormal.
 */
#include "hud/ToDoManager.h"

#include "events/MarkerStateChangeEvent.h"
#include "events/SetLevelYEvent.h"
#include "hud/GUI.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

constexpr double RESTING_X = 587;
constexpr double EXPANDED_X = 461;
constexpr double SCREEN_Y = 300;
// Where on the screen the chosen floor is brought to.
constexpr double FLOOR_SCREEN_Y = 65 + IContext::TILE_SIZE;

}  // namespace

// Built on first use with the count gathered so far, as floors may report before there is a
// button.
SkelButton* ToDoManager::getToDoMarker() {
    if (_todoMarker) return _todoMarker;
    _todoMarker = makeRef<SkelButton>(_context, ButtonArt{"actions_markers/bg"});
    _todoMarker->setScaleWhenDown(1);
    _todoMarker->setPosition(buttonX(false), SCREEN_Y - GUI::top(_context));
    _todoMarker->setVisible(_todoCount > 0);
    _todoMarker->onTap(this, &ToDoManager::onTap);

    const auto face = makeRef<SkelSprite>(_context);
    _todoMarker->addChild(face);
    _todoMarkerCount = face->addLabel(concat(_todoCount), FontStyle::BUTTON, {5, 0, 50, _todoMarker->height()});
    _markersContainer = face->addGroup({12, 10});
    _markersContainer->setVisible(false);
    _markers = {_markersContainer->addNew<MarkerPlate>({}),
                _markersContainer->addNew<MarkerPlate>({MarkerPlate::PITCH, 0})};
    return _todoMarker;
}

double ToDoManager::buttonX(bool expanded) const {
    return (expanded ? EXPANDED_X : RESTING_X) + 2 * _context.offset();
}

void ToDoManager::addFloor(ToDoFloor* floor) {
    floor->addEventListener(SkelEvents::MARKER_STATE_CHANGED, this, &ToDoManager::onMarkerStateChanged);
    _floors.emplace_back(floor);
}

void ToDoManager::removeFloor(int index) {
    _floors.at(index)->removeListenersOf(this);
    _floors.erase(_floors.begin() + index);
}

void ToDoManager::setHidden(bool hidden) {
    getToDoMarker()->setX(buttonX(!hidden));
}

void ToDoManager::setShowToDoMarker(bool show) {
    getToDoMarker()->setVisible(show && _todoCount > 0);
}

void ToDoManager::onMarkerStateChanged(MarkerStateChangeEvent& event) {
    // The event's number starts at 1 and is used as a place in _floors, so floors must be added in
    // the order of their numbers. A report that changes nothing must not be counted twice.
    if (std::exchange(_floors.at(event.floorId - 1)->somethingToDo, event.somethingToDo) == event.somethingToDo) return;
    _todoCount = std::max(0, _todoCount + (event.somethingToDo ? 1 : -1));
    if (!_todoMarker) return;
    _todoMarker->setVisible(_todoCount > 0);
    _todoMarkerCount->setText(concat(_todoCount));
}

void ToDoManager::onTap() {
    if (_expanded) {
        if (_currentFloor) _currentFloor->click();
        return backToNormal();
    }
    const auto first = std::ranges::find_if(_floors, [](const auto& floor) { return floor->somethingToDo; });
    // While the level is still scrolling to this floor, another tap is ignored.
    if (first == _floors.end() || first->get() == _currentFloor) return;
    _currentFloor = *first;
    dispatch<SetLevelYEvent>(FLOOR_SCREEN_Y - _currentFloor->y());
}

void ToDoManager::swallow() {
    if (_expanded || !_currentFloor) return;
    const std::vector<std::string> icons = _currentFloor->markerIcons();
    // The most urgent marker is the rightmost, as on the floor.
    const int shown = std::min(count(icons), count(_markers));
    for (int i = 0; i < count(_markers); ++i) {
        _markers[i]->setVisible(i < shown);
        // With icons A, B, C and two plates, the left one gets B and the right one A; C is not
        // shown.
        if (i < shown) _markers[i]->loadIcon(icons[shown - 1 - i]);
    }
    setExpanded(true);
}

void ToDoManager::backToNormal() {
    if (!_expanded) return;
    // The floor gets its own markers back here, so it may only be forgotten afterwards.
    setExpanded(false);
    _currentFloor = nullptr;
}

void ToDoManager::setExpanded(bool expanded) {
    _expanded = expanded;
    if (_currentFloor) _currentFloor->setMarkersVisible(!expanded);
    _todoMarkerCount->setVisible(!expanded);
    _markersContainer->setVisible(expanded);
    _context.engine().tween(_todoMarker, 0.1, Transitions::EASE_OUT_BACK).x(buttonX(expanded));
}

}  // namespace skv
