#pragma once

#include <vector>

#include "enums/LayerId.h"
#include "ui/SkelSprite.h"

namespace vantor {
class TapMediator;
class Timer;
}  // namespace vantor

namespace skv {

class FriendState;
class IElevatorAnimation;

// The shaft that leads up from the tunnel to one friend, who waits at its foot while a supply is ready.
// Its parts lie on the tunnel's layers. It sends SHAFT_CLICKED on a tap and SOCIAL when a supply has been collected.
class FriendShaft : public SkelSprite {
public:
    // From one supply to the next, in milliseconds.
    static constexpr double TWENTYTHREEHOURS = 23 * 60 * 60 * 1000;

    // Starts hidden.
    FriendShaft(IContext& context, FriendState& record, Quad& swipeSurface, Keepling& walker);

    const FriendState& record() const { return *_record; }
    bool isReady() const { return _elapsedMillis >= TWENTYTHREEHOURS; }
    // Where the shaft's picture is on the screen.
    double screenX() const { return _shaft->globalX(); }
    // What a tap has to land on.
    DisplayObject& tapSurface() const { return *_tapSurface; }

    void setX(double x) override;
    void setVisible(bool visible) override;
    // Shows the shaft only while it is on the screen.
    void clip();

    void computeElapsedTime();
    // Collects the supply, if it is ready.
    virtual void takeGoods();

    void highlight() override;
    void greyOut() override;
    // Takes every part off its layer and stops the countdown.
    void remove();
    void destroy() override;

protected:
    // Puts a part on its layer, `at.x` right of the shaft's own x.
    void addPart(DisplayObject* part, Point at, LayerId layer);
    void removePart(DisplayObject* part);
    DisplayObject* addPicturePart(std::string_view name, Point at, LayerId layer);
    StyledTextField* addTextPart(const Caption& caption, std::string_view style, Box box);

    Ref<DisplayObject> _readyLight;
    Ref<Keepling> _friend;
    Ref<StyledTextField> _timeText;
    Ref<StyledTextField> _firstName;
    Ref<StyledTextField> _surname;
    Ref<StyledTextField> _floorsLabel;
    Ref<StyledTextField> _floorsNumber;

private:
    struct Part {
        Ref<DisplayObject> object;
        double x;
    };

    void buildElevator();
    void buildSigns();
    void release(DisplayObject* part);
    void onTap();
    void onSecond();
    void rideUp();
    void ride(bool down);

    Ref<FriendState> _record;
    Ref<Keepling> _walker;
    double _elapsedMillis = 0;
    Ref<Timer> _timer;
    std::vector<Part> _parts;
    Ref<DisplayObject> _shaft;
    Ref<DisplayObject> _bottom;
    Ref<SkelSprite> _elevatorBack;
    Ref<SkelSprite> _elevatorFront;
    Ref<IElevatorAnimation> _elevator;
    Ref<DisplayObject> _tapSurface;
    Ref<TapMediator> _tapMediator;
};

// The last shaft of the row. It has no supplies; a tap sends NEW_WINDOW for the friends window.
class AddFriendShaft final : public FriendShaft {
public:
    AddFriendShaft(IContext& context, Quad& swipeSurface, Keepling& walker);

    void takeGoods() override {}

private:
    void askForFriendsWindow();
};

}  // namespace skv
