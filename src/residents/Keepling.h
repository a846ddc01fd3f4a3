#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "animation/CharacterAnimation.h"
#include "data/records/KeeplingState.h"
#include "enums/LayerId.h"
#include "enums/StatisticSource.h"
#include "ui/SkelSprite.h"

namespace vantor {
class MovieClip;
}

namespace skv {

class Floor;
class Hud;

// One person: a saved record, drawn as a figure with a shadow and a speech bubble. Its owner places it, ticks it and
// tells it where to walk. It sends KEEPLING_WALKED, KEEPLING_STOPPED and its bubble's TIMED_HUD_HIDDEN.
// Only the KeeplingFactory makes one.
class Keepling : public SkelSprite {
public:
    static constexpr int MAX_SKILL = 10;

    Keepling(IContext& context, const Ref<KeeplingState>& state);

    // Takes the resident off the scene for good; `destroy` follows, and drops the record too.
    virtual void removeKeepling();
    void destroy() override;
    // Makes a pooled courier ready for another visit.
    void resetState();
    // Keeps alive an effect that is waiting for this resident, in place of any earlier one.
    void holdEffect(EventDispatcher* effect) { _effect = effect; }

    // Display
    void addToLayer();
    void addToStreetLayer();
    void removeFromLayer();
    void setX(double x) override;
    void setY(double y) override;
    void setVisible(bool visible) override;
    void setColor(double r, double g, double b) override;
    void highlight() override;
    void greyOut() override;
    bool collision(double x, double y) override;
    // A new portrait at every call.
    Ref<SkelSprite> avatar() const;
    void setAnimation(std::string_view clipName, CharacterAnimation::State state);
    void setNrToName(CharacterAnimation::State state, std::string_view clipName);
    // Null once the resident has been removed.
    CharacterAnimation* characterAnimation() const { return _characterAnimation; }
    void addTorch();
    // Null without one. A layer of figures does not draw it.
    MovieClip* torch() const { return _torch; }

    // The record
    const Ref<KeeplingState>& state() const { return _keeplingState; }
    void setState(const Ref<KeeplingState>& state) { _keeplingState = state; }
    std::uint32_t id() const { return _keeplingState->id; }
    const Ref<Bonus>& bonus() const { return _keeplingState->bonus; }
    void setBonus(const Ref<Bonus>& bonus) { _keeplingState->bonus = bonus; }
    bool speededUpMovingIn() const { return _keeplingState->speededUpMovingIn; }
    void setSpeededUpMovingIn(bool speededUp) { _keeplingState->speededUpMovingIn = speededUp; }
    int desiredFloor() const { return _keeplingState->desiredFloor; }
    // Also writes the number into the bubble, without showing it.
    virtual void setDesiredFloor(int floor);
    int startingFloor() const { return _keeplingState->startingFloor; }
    void setStartingFloor(int floor) { _keeplingState->startingFloor = floor; }
    int tab() const { return _keeplingState->tab; }
    void setTab(int tab) { _keeplingState->tab = tab; }
    int homeFloor() const { return _keeplingState->homeFloor(); }
    void setHomeFloor(int floor) { _keeplingState->setHomeFloor(floor); }
    int workFloor() const { return _keeplingState->workFloor; }
    void setWorkFloor(int floor) { _keeplingState->workFloor = floor; }
    int currentFloor() const { return workFloor() >= 0 ? workFloor() : homeFloor(); }
    std::string firstName() const;
    void setFirstName(int textId) { _keeplingState->firstName = std::to_string(textId); }
    std::string surname() const;
    void setSurname(int textId) { _keeplingState->surname = std::to_string(textId); }
    std::string fullName() const { return firstName() + " " + surname(); }
    SexType sex() const { return _keeplingState ? _keeplingState->sex : SexType::MALE; }
    const std::string& animationName() const { return _keeplingState->animationName; }
    void setAnimationName(std::string_view name) { _keeplingState->animationName = name; }
    const Ref<FriendState>& friendState() const { return _keeplingState->friendState; }
    bool isFriend() const { return friendState(); }
    bool isPremium() const { return _keeplingState->isPremium; }
    bool isPremiumFree() const { return _keeplingState->isPremiumFree; }
    void setIsPremiumFree(bool free) { _keeplingState->isPremiumFree = free; }
    // A HudState, or empty while none has been set.
    std::string hudState() const { return _keeplingState->hudState.value_or(""); }
    void setHudState(std::string_view state) { _keeplingState->hudState = state; }
    const Ref<SkillTable>& skills() const { return _keeplingState->skills; }
    void setSkills(const Ref<SkillTable>& skills) { _keeplingState->skills = skills; }
    int getSkill(FloorType type) const { return skills()->level(type); }
    // The name id of a floor design; for an expert, the number of a FloorType.
    int speciality() const { return _keeplingState->speciality; }
    void setSpeciality(int speciality);
    // The kind of floor that the speciality belongs to. None until it has been looked up.
    std::optional<FloorType> specialityType() const { return _specialityType; }
    void setSpecialityType(std::optional<FloorType> type);
    // The StatisticSource of the resident's arrival. It is not saved.
    const std::string& origin() const { return _origin; }
    void setOrigin(std::string_view origin) { _origin = origin; }

    // Walking
    void tick(double elapsedMillis);
    void walkTo(double x);
    // Where the resident is walking to, or else where it is.
    double getTarget() const { return _state == Walk::WALKTO ? _target : actualX; }
    void wonderAround();
    // Keeps a place in line to the right of the leader.
    void follow(Keepling* leader);
    void unfollow();
    void wave();
    void jump();
    void idle();
    // These change the picture alone.
    void walkRight();
    void walkLeft();
    void lookRight();
    void lookLeft();
    // -1 is left and 1 is right.
    int direction() const { return _direction; }
    void setDirection(int direction);
    // In pixels a tick.
    void setSpeed(double speed) { _speed = speed; }

    // The bubble. It is null, and all these do nothing, once the resident has been destroyed.
    Hud* hud() const { return _hud; }
    LayerId hudLayer() const;
    void setHudLayer(LayerId layer);
    void showHud();
    // Unless forced, a friend's bubble falls back to the friend's picture.
    void hideHud(bool force = true);
    void showHead();
    void showTimedHudWithHead();
    void showHudWithText(std::string_view text);
    void showTimedHudWithText(int millis, std::string_view text);
    void showHudWithStar();
    void showHudWithSpeciality();
    void showHudWithVIP();
    void showHudWithPartnerAvatar(double x = 0);
    void showGoods();
    void showTimedHudWithSkillBonus(int millis, std::string_view text, FloorType type);
    void showBonusHud();
    void showGoldHud(int amount);
    // The saved text of the bubble, which is the desired floor unless another has been set.
    std::string getHudText() const;
    void setHudText(std::string_view text) { _keeplingState->hudText = text; }
    void resetHudText() { _keeplingState->hudText.reset(); }

    // Raises one skill by a level.
    void train(FloorType type);

    // Statistics
    virtual std::string_view getType() const;
    void sendKeeplingsStats(std::string_view name) const;
    void sendHireStats(const Floor& floor) const;
    void sendFireStats(const Floor& floor) const;
    void sendMovieInStats(std::string_view from, const Floor& floor,
                          std::string_view name = StatisticSource::MOVE_IN_KEEPLING) const;

    // Where the resident has walked to. The shown x follows it only while the resident is visible.
    double actualX = 0;
    // While false, as in the elevator, the resident stays visible whatever its layer says.
    bool clippable = true;

protected:
    // Takes figure, shadow and bubble off their layers and leaves the line.
    void leaveScene();

private:
    enum class Walk { STAND, WONDER_AROUND, WALKTO, FOLLOWING, IDLE };

    void setupSpecialityType();
    void addToLayers(LayerId figure, LayerId shadow);
    void showFriendsPicture();
    void cutFriendsPortrait(const SkelSprite& portrait);
    void sendJobStats(std::string_view name, const Floor& floor) const;

    void drawSpeed();
    void walk();
    bool stepTowards(double x);
    void switchBetweenWanderingAndIdling();
    void stand(CharacterAnimation::State pose);
    void show(CharacterAnimation::State pose, int direction = 0);
    void showWalk();
    void walkOnTheSpot(int direction);

    Ref<KeeplingState> _keeplingState;
    std::optional<FloorType> _specialityType;
    std::string _origin{StatisticSource::GROUND};

    Walk _state = Walk::STAND;
    int _direction = 0;
    double _speed = 0;
    double _target = 0;
    Weak<Keepling> _follow;
    double _nextStateChange = 0;

    Ref<CharacterAnimation> _characterAnimation;
    Ref<SkelSprite> _characterShadow;
    Ref<MovieClip> _torch;
    Ref<Hud> _hud;
    Ref<SkelSprite> _friendsPortrait;
    Ref<EventDispatcher> _effect;
};

}  // namespace skv
