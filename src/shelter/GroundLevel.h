#pragma once

#include <map>
#include <memory>
#include <vector>

#include "context/IContext.h"
#include "enums/HouseTypes.h"
#include "enums/SexType.h"

namespace vantor {
class Quad;
class TapMediator;
}  // namespace vantor

namespace skv {

class AvatarWindow;
class ChangePlayerAvatarEvent;
class FlagEvent;
class Hud;
class KeeplingState;
class NewParalaxEvent;
class NewPlayerAnimationEvent;
class Paralax;
class SkelSound;
struct FlagRow;

// The surface above the shelter: the scenery, its flag and the player's own figure, all chosen in the avatar window.
// It sends the scenery's touches, SET_LEVEL_Y with the camera's top limit, KEEPLING_REMOVED_FROM_FLOOR for a figure
// that it no longer needs, NEW_WINDOW, CHANGE_AVATAR and WINDOW_DISPOSED.
class GroundLevel : public EventDispatcher {
public:
    explicit GroundLevel(IContext& context);

    // Without an avatar's record the player is given a figure at random.
    void init(HouseTypes houseType, int flagId, KeeplingState* avatar);
    void tick(double elapsedMillis);

    HouseTypes getHouseType() const;
    int getFlagType() const { return _flagId; }
    KeeplingState* getPlayerAnimation() const;
    Keepling* getPlayerKeepling() const { return _playerAnimation; }
    // Sends the top limit.
    void getMinY();
    // Starts the scenery's ambient loop.
    Ref<SkelSound> specialSoundEffect() const;

    void moveParalax(double levelY);
    void openStreet();
    void closeStreet();
    void setAsBlackedOut();
    void setNotAsBlackedOut();

    void startAvatarWindow(const std::string& nickname, bool firstStart);

private:
    using Flag = std::shared_ptr<const FlagRow>;

    void setHouseType(HouseTypes type);
    void onFlagsLoaded(const std::vector<FlagRow>& rows);
    void showFlag(int id);
    void setPlayerFigure(Keepling* figure);
    void putFigureOnTheLeft();
    void discard(Keepling* figure);
    void prepareNextFigure(SexType sex);
    void onFigureTapped();

    void onFlagStep(FlagEvent& event);
    void onNewLook(NewPlayerAnimationEvent& event);
    void onConfirmed(NewParalaxEvent& event);
    void onCancelled();
    void onAvatarChanged(ChangePlayerAvatarEvent& event);
    void endAvatarChoice();

    // A figure for the avatar window, made in advance so that its portrait has loaded when it is asked for.
    struct NextFigure {
        Ref<Keepling> figure;
        Ref<RefCounted> portrait;
    };

    IContext& _context;
    Ref<Paralax> _paralax;
    // The saved id stands until the rows have arrived.
    int _flagId = 0;
    std::vector<Flag> _flagsData;
    Ref<Keepling> _playerAnimation;
    // The figure that the player had when the avatar window opened, once another has taken its place.
    Ref<Keepling> _oldPlayerAnimation;
    std::map<SexType, NextFigure> _nextFigures;
    Ref<TapMediator> _figureTaps;
    Weak<AvatarWindow> _window;
    Ref<Hud> _playerNameHud;
    Ref<Quad> _blackoutQuad;
};

}  // namespace skv
