#pragma once

#include <array>

#include "hud/MarkerPlate.h"
#include "ui/SkelButton.h"

namespace skv {

class MarkerStateChangeEvent;

// A floor, as the to-do button knows it. It sends MARKER_STATE_CHANGED with its number.
class ToDoFloor : public SkelSprite {
public:
    using SkelSprite::SkelSprite;

    // The icons of its markers, the most urgent first.
    virtual std::vector<std::string> markerIcons() const = 0;
    virtual void setMarkersVisible(bool visible) = 0;
    // Acts as a tap on the floor, if it takes taps now.
    virtual void click() = 0;

    // What the to-do count last heard from this floor.
    bool somethingToDo = false;
};

// Keeps the button at the screen's right edge that counts the floors with something to do. A first tap sends
// SET_LEVEL_Y for the topmost of them, after which the button shows that floor's markers; a second tap acts on it.
class ToDoManager : public EventDispatcher {
public:
    explicit ToDoManager(IContext& context) : _context(context) {}

    // The button, placed for the bottom controls.
    SkelButton* getToDoMarker();

    // Floors are added from the top down.
    void addFloor(ToDoFloor* floor);
    void removeFloor(int index);

    // Only moves the button, to where it rests or where it stands expanded.
    void setHidden(bool hidden);
    // It is never shown without a count.
    void setShowToDoMarker(bool show);
    // Expands the button with the markers of the floor that the level has scrolled to.
    void swallow();
    void backToNormal();

private:
    void onMarkerStateChanged(MarkerStateChangeEvent& event);
    void onTap();
    void setExpanded(bool expanded);
    double buttonX(bool expanded) const;

    IContext& _context;
    Ref<SkelButton> _todoMarker;
    Ref<StyledTextField> _todoMarkerCount;
    Ref<SkelSprite> _markersContainer;
    std::array<Ref<MarkerPlate>, 2> _markers;
    std::vector<Ref<ToDoFloor>> _floors;
    Weak<ToDoFloor> _currentFloor;
    int _todoCount = 0;
    bool _expanded = false;
};

}  // namespace skv
