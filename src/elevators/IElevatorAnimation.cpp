/*
 * Draws the car of a given kind from pictures placed in the two layers it is handed, and moves its
 * door. A table gives each kind its positions and door style, and create picks the row. init must
 * run before the door is used, since it makes the door's sprite. The pictures belong to the
 * layers' display tree, so this object keeps its own list of them to show, tint and remove them.
 */
#include "elevators/IElevatorAnimation.h"

#include <array>

#include "enums/SkelSounds.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

enum class DoorStyle {
    NONE,
    FOLDS,
    // Except at the first floor, where it would stick out of the street and folds instead.
    RISES,
    SLIDES_ASIDE,
};

// How `open` is read depends on the style, and a folding door doesn't use it.
struct Door {
    DoorStyle style = DoorStyle::NONE;
    const char* picture = nullptr;
    Point shut = {};
    // The y of a risen door, or the x of one that has slid aside.
    double open = 0;
    double seconds = 1;
};

struct Look {
    Point front;
    Door door = {};
    // The piece that covers a folded door.
    std::optional<Point> top = {};
};

// Indexed by kind less FIRST_KIND. Rows without a door picture give a car whose door calls finish
// at once.
const std::array<Look, IElevatorAnimation::PREMIUM_KIND> LOOKS = {{
    {.front = {63, 107}},
    {.front = {29, 124}},
    {.front = {29, 100}, .door = {DoorStyle::FOLDS, "elevator_dor", {95, 90}}, .top = Point{96, 53}},
    {.front = {27, 115}, .door = {DoorStyle::RISES, "elevator_dor", {98, 80}, -60}},
    {.front = {78, 108}, .door = {DoorStyle::SLIDES_ASIDE, "elevator_door", {103, 110}, 140, 0.5}},
    {.front = {31, 85}, .door = {DoorStyle::RISES, "elevator_door", {103, 53}, -84}},
}};

class ElevatorAnimation final : public IElevatorAnimation {
public:
    ElevatorAnimation(IContext& context, int kind)
        : IElevatorAnimation(context), _kind(kind), _look(LOOKS.at(kind - FIRST_KIND)) {}

    int kind() const override { return _kind; }

    void init(SkelSprite& front, SkelSprite& back) override {
        addPart(back, "elevator_back", {}, 0);
        // The door's index of 1 puts it between the back wall at 0 and the covering piece at 2.
        if (_look.door.picture) _door = addPart(back, _look.door.picture, _look.door.shut, 1);
        if (_look.top) addPart(back, "elevator_top_front", *_look.top, 2);
        addPart(front, "elevator_front", _look.front, 0);
    }

    void openDoor(int floor, std::function<void()> onDone) override { moveDoor(true, floor, std::move(onDone)); }
    void closeDoor(int floor, std::function<void()> onDone) override { moveDoor(false, floor, std::move(onDone)); }

    void setVisible(bool visible) override {
        SkelSprite::setVisible(visible);
        for (const auto& part : _parts) part->setVisible(visible);
    }

    void setColor(double r, double g, double b) override {
        SkelSprite::setColor(r, g, b);
        for (const auto& part : _parts) part->setColor(r, g, b);
    }

    void destroy() override {
        // The tweens go first, as one still running would go on moving a destroyed door.
        if (_door) _context.engine().removeTweens(std::exchange(_door, nullptr));
        // Emptying the list as it is read leaves nothing for a second call to destroy again.
        for (const auto& part : std::exchange(_parts, {})) {
            detach(part);
            part->destroy();
        }
        SkelSprite::destroy();
    }

private:
    SkelSprite* addPart(SkelSprite& container, const char* name, Point at, int index) {
        // Kind 3 takes its back wall from elevators/3/elevator_back.
        SkelSprite* part = container.addPicture(concat("elevators/", _kind, "/", name), at);
        part->setIndex(index);
        _parts.emplace_back(part);
        return part;
    }

    void moveDoor(bool open, int floor, std::function<void()> onDone) {
        if (!_door) {
            // Without a door there is nothing to wait for, so the caller's next step runs straight
            // away.
            if (onDone) onDone();
            return;
        }
        const Door& door = _look.door;
        // The share of the door that is cut away at the end: all of it when open, none when shut.
        const double cropped = open ? 1 : 0;
        const auto tween = _context.engine()
                               .tween(_door, door.seconds, open ? Transitions::EASE_OUT : Transitions::EASE_IN)
                               .onComplete(std::move(onDone));
        if (door.style == DoorStyle::SLIDES_ASIDE) {
            // The left side is clipped while the door moves, as from x 103 to 140 in half a
            // second.
            tween.clipLeft(cropped).x(open ? door.open : door.shut.x);
        } else if (door.style == DoorStyle::RISES && floor != 1) {
            tween.y(open ? door.open : door.shut.y);
        } else {
            // Opening clips from the top and shrinks the height to 0 together. Rising doors at
            // floor 1 come here too.
            tween.clipTop(cropped).scaleY(1 - cropped);
        }
        playSound(open ? SkelSounds::ELEVATOR_OPEN_DOOR : SkelSounds::ELEVATOR_CLOSE_DOOR);
    }

    int _kind;
    const Look& _look;
    std::vector<Ref<SkelSprite>> _parts;
    Ref<SkelSprite> _door;
};

}  // namespace

Ref<IElevatorAnimation> IElevatorAnimation::create(IContext& context, int kind) {
    // A kind outside the range becomes the first one, which keeps the table lookup in bounds.
    // Callers learn the kind really used from kind().
    return makeRef<ElevatorAnimation>(context, kind >= FIRST_KIND && kind <= PREMIUM_KIND ? kind : FIRST_KIND);
}

}  // namespace skv
