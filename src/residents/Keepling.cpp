/*
 * Holds a resident's figure, shadow and bubble together over a record that it reads and writes
 * directly. The figure is a child, but the shadow and the bubble are separate sprites on layers of
 * their own, so the setters here pass position, colour and highlighting on to them by hand. The
 * end comes in two stages: removeKeepling drops the figure, and destroy drops the rest with the
 * record. A null figure or bubble is what later calls test to find out which stage has been
 * reached. The statistics methods build their fields from the same record and, where a floor
 * matters, from that floor.
 */
#include "residents/Keepling.h"

#include "assets/IImageManager.h"
#include "data/content/Content.h"
#include "enums/SkelSounds.h"
#include "hud/Hud.h"
#include "lang/Language.h"
#include "meta/AchievementManager.h"
#include "platform/Random.h"
#include "residents/dealers/NameDealer.h"
#include "shelter/floors/Floor.h"
#include "ui/Layers.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "vantor/Vantor.h"
#include "vantor/display/GPUMovieClip.h"
#include "vantor/display/MovieClip.h"

namespace skv {
namespace {

// All three are measured from the feet.
constexpr Point FIGURE{-40, -CharacterAnimation::FEET_Y};
constexpr double SHADOW_X = -23;
constexpr double BUBBLE_Y = -120;
// What takes touches, measured from the figure.
constexpr Box BODY{-25, 0, 50, 90};
constexpr double FRIENDS_PICTURE_SECONDS = 2;
constexpr int SKILL_BUBBLE_MILLIS = 2000;

// The length may be negative, as it is under a mirrored scale: start 100 and length -50 cover 50
// to 100. Both ends count as inside.
bool spans(double value, double start, double length) {
    return value >= std::min(start, start + length) && value <= std::max(start, start + length);
}

// The record keeps a name as a text id, which is looked up at each call, so the name follows the
// current language. Id 0 gives an empty name.
std::string nameText(const IContext& context, std::string_view stored) {
    const int id = NameDealer::textIdOf(stored);
    return id != 0 ? context.language().getText(id) : "";
}

// Someone who is not a friend still gets FBID and DeviceId, as empty strings, so the set of fields
// stays the same.
StatFields identityOf(const Keepling& keepling) {
    const FriendState* friendState = keepling.friendState();
    return {{"keepling_id", keepling.id()},
            {"FBID", friendState ? friendState->fbId : ""},
            {"DeviceId", friendState ? friendState->deviceId : ""}};
}

StatFields talentsOf(const Keepling& keepling) {
    return {{"food", keepling.getSkill(FloorType::FOOD)},         {"culture", keepling.getSkill(FloorType::CULTURE)},
            {"workshop", keepling.getSkill(FloorType::WORKSHOP)}, {"security", keepling.getSkill(FloorType::SECURITY)},
            {"science", keepling.getSkill(FloorType::SCIENCE)},   {"speciality", keepling.speciality()}};
}

StatFields placeOf(const Floor& floor) {
    return {{"floor_type", static_cast<int>(floor.type())}, {"floor_speciality", floor.floorName()}};
}

void report(const Keepling& keepling, std::string_view name, std::initializer_list<StatFields> groups) {
    StatFields fields = identityOf(keepling);
    for (const StatFields& group : groups) fields.insert(group.begin(), group.end());
    keepling.context().statistics().sendActionStatistics(name, std::move(fields));
}

}  // namespace

Keepling::Keepling(IContext& context, const Ref<KeeplingState>& state)
    : SkelSprite(context),
      _keeplingState(state),
      _characterAnimation(addNew<CharacterAnimation>(FIGURE)),
      _characterShadow(context.imageManager().getSprite("shadow")),
      _hud(makeRef<Hud>(context)) {
    // Needs the bubble to exist, since an expert's type is passed on to it at once.
    setupSpecialityType();
    show(CharacterAnimation::STAND);

    _hud->setIndex(cut(id() * 2.0));
    _hud->addEventListener(SkelEvents::TIMED_HUD_HIDDEN, this, &Keepling::relay);
    _hud->setColor(_r, _g, _b);
    _hud->setY(BUBBLE_Y);
    _hud->isFriend = isFriend();
    // It only tells: a tap on it, a friend's picture above all, which stays, goes to the floor beneath.
    _hud->setTouchable(false);

    // The draw is 0 or 1, which gives -1 for left or 1 for right.
    setDirection(2 * context.random().below(2) - 1);
    drawSpeed();
    // A tween and not a delayed call, so that it goes with the resident.
    context.engine().tween(this, FRIENDS_PICTURE_SECONDS).onComplete(this, &Keepling::showFriendsPicture);
}

// Runs twice when removeKeepling is followed by destroy, so each step has to bear repeating. It
// needs the shadow and the bubble still in place.
void Keepling::leaveScene() {
    removeFromLayer();
    _context.layers().removeFromLayer(_hud);
    _follow = nullptr;
}

void Keepling::removeKeepling() {
    leaveScene();
    if (_hud) _hud->setText("");
    // The member is cleared before the figure is destroyed, so characterAnimation() already
    // answers null meanwhile, and a second call finds nothing to do. The bubble, shadow and record
    // stay until destroy.
    if (const auto figure = std::exchange(_characterAnimation, nullptr)) {
        removeChild(figure);
        figure->destroy();
    }
}

void Keepling::destroy() {
    if (destroyed()) return;
    // Also cancels the constructor's tween, which would otherwise call showFriendsPicture on a
    // destroyed resident.
    _context.engine().removeTweens(this);
    // Must come before the shadow and the bubble are let go, because it takes both off their
    // layers.
    leaveScene();
    SkelSprite::destroy();
    std::exchange(_characterShadow, nullptr)->destroy();
    // From here on the null bubble turns the setters and bubble calls into no-ops. The record goes
    // too, a few lines below, so getters that read it, such as id(), must not be called
    // afterwards.
    std::exchange(_hud, nullptr)->destroy();
    if (_friendsPortrait) _friendsPortrait->destroy();
    _characterAnimation = nullptr;
    _keeplingState = nullptr;
    _torch = nullptr;
    _effect = nullptr;
}

void Keepling::addToLayer() {
    addToLayers(LayerId::KEEPLINGS, LayerId::KEEPLINGS_SHADOWS);
}

void Keepling::addToStreetLayer() {
    addToLayers(LayerId::KEEPLINGS_ON_STREET, LayerId::KEEPLINGS_SHADOWS_ON_STREET);
}

void Keepling::addToLayers(LayerId figure, LayerId shadow) {
    // The shadow is null after destroy, and the lines below use it unchecked.
    if (destroyed()) return;
    _context.layers().addToLayer(this, figure);
    // Being no child of the figure, the shadow has to be put in place here. A resident at x 100
    // has its shadow at 77.
    _characterShadow->setPosition(x() + SHADOW_X, y());
    _context.layers().addToLayer(_characterShadow, shadow);
}

void Keepling::removeFromLayer() {
    _context.layers().removeFromLayer(this);
    _context.layers().removeFromLayer(_characterShadow);
}

void Keepling::setX(double x) {
    // A missing bubble means that destroy has run, and then the shadow is missing as well. This
    // one test covers both.
    if (!_hud) return;
    SkelSprite::setX(x);
    // A direct placement also moves the walking position, so that walking goes on from the new
    // place and not from the old one.
    actualX = x;
    _hud->setX(x);
    _characterShadow->setX(x + SHADOW_X);
}

void Keepling::setY(double y) {
    if (!_hud) return;
    SkelSprite::setY(y);
    // The bubble sits 120 above the feet: with y at 300 it is placed at 180.
    _hud->setY(y + BUBBLE_Y);
    _characterShadow->setY(y);
}

void Keepling::setVisible(bool visible) {
    // A request to hide is overruled while clippable is false; a request to show goes through
    // either way.
    SkelSprite::setVisible(visible || !clippable);
}

void Keepling::setColor(double r, double g, double b) {
    SkelSprite::setColor(r, g, b);
    if (_hud) _hud->setColor(r, g, b);
}

void Keepling::highlight() {
    SkelSprite::highlight();
    if (!_hud) return;
    _characterShadow->highlight();
    _hud->highlight();
}

void Keepling::greyOut() {
    SkelSprite::greyOut();
    if (!_hud) return;
    _characterShadow->greyOut();
    _hud->greyOut();
}

bool Keepling::collision(double x, double y) {
    // The box starts at the figure's global position, and its size follows the resident's scale.
    // At scale 1, a figure at (200, 300) is hit from x 175 to 225 and from y 300 to 390. Once the
    // figure has been removed, nothing is hit.
    return _characterAnimation && spans(x, _characterAnimation->globalX() + BODY.x, BODY.width * scaleX()) &&
           spans(y, _characterAnimation->globalY() + BODY.y, BODY.height * scaleY());
}

Ref<SkelSprite> Keepling::avatar() const {
    return _context.imageManager().getSprite(animationName() + "_avatar");
}

void Keepling::setAnimation(std::string_view clipName, CharacterAnimation::State state) {
    if (_characterAnimation)
        _characterAnimation->setAnimation(state, _context.imageManager().getGPUMovieClip(clipName));
}

void Keepling::setNrToName(CharacterAnimation::State state, std::string_view clipName) {
    if (_characterAnimation) _characterAnimation->setNrToName(state, clipName);
}

void Keepling::addTorch() {
    _torch = _context.imageManager().getAnimation("female_light");
    _torch->stop();
    // A clip's offset is not mirrored with the clip, so it is this holder that turns.
    const auto holder = makeRef<SkelSprite>(_context);
    holder->addChild(_torch);
    // Index 0 puts the holder beneath the figure.
    addChildAt(holder, 0);
}

void Keepling::setDesiredFloor(int floor) {
    _keeplingState->desiredFloor = floor;
    if (_hud) _hud->setText(std::to_string(floor));
}

std::string Keepling::firstName() const {
    // A friend goes by the nickname in the friend's own data, so the name stored in the record is
    // not read.
    return isFriend() ? friendState()->nickname : nameText(_context, _keeplingState->firstName);
}

std::string Keepling::surname() const {
    return isFriend() ? friendState()->fbSurname : nameText(_context, _keeplingState->surname);
}

void Keepling::setSpeciality(int speciality) {
    _keeplingState->speciality = speciality;
    // The type is derived from the speciality, so it has to be worked out again after each change.
    setupSpecialityType();
}

void Keepling::setSpecialityType(std::optional<FloorType> type) {
    _specialityType = type;
    if (_hud) _hud->setSpecialityType(type);
}

void Keepling::setupSpecialityType() {
    const int asked = speciality();
    // An expert's speciality is itself the number of a FloorType, so it needs no lookup and the
    // type is known at once.
    if (as<CelebrityState>(_keeplingState)) return setSpecialityType(static_cast<FloorType>(asked));
    // Cleared before the lookup, so that the type of an earlier speciality is not reported while
    // the answer is awaited. With NO_SPECIALITY it stays empty.
    _specialityType.reset();
    if (asked == KeeplingState::NO_SPECIALITY) return;
    _context.content().getFloorTypeByName(asked)->then(this, [this](FloorType type) { setSpecialityType(type); });
}

void Keepling::train(FloorType type) {
    // Raises the level in the record's own table, so the gain is part of the saved state. No upper
    // limit is applied here.
    const int level = ++(*skills())[type];
    showTimedHudWithSkillBonus(SKILL_BUBBLE_MILLIS, "+ 1", type);
    playSound(SkelSounds::KEEPLING_TRAINING);

    using Goals = SkelAchievements;
    AchievementManager& achievements = _context.achievementManager();
    // Equality counts the step from 9 to 10 alone; a later step past 10 would not count again. The
    // second group advances with every training.
    if (level == MAX_SKILL) achievements.progressTiers({Goals::ACHI19, Goals::ACHI20, Goals::ACHI21});
    achievements.progressTiers({Goals::ACHI30, Goals::ACHI31, Goals::ACHI32});
}

std::string_view Keepling::getType() const {
    return isFriend() ? StatisticSource::FRIEND : StatisticSource::KEEPLING;
}

void Keepling::sendKeeplingsStats(std::string_view name) const {
    report(*this, name, {talentsOf(*this)});
}

void Keepling::sendHireStats(const Floor& floor) const {
    sendJobStats(StatisticSource::HIRE_KEEPLING, floor);
}

void Keepling::sendFireStats(const Floor& floor) const {
    sendJobStats(StatisticSource::FIRE_KEEPLING, floor);
}

void Keepling::sendJobStats(std::string_view name, const Floor& floor) const {
    // Hiring and firing carry the floor and the kind of resident but no skills, unlike the report
    // on moving in.
    report(*this, name, {placeOf(floor), StatFields{{"keepling_type", getType()}}});
}

void Keepling::sendMovieInStats(std::string_view from, const Floor& floor, std::string_view name) const {
    report(*this, name, {talentsOf(*this), placeOf(floor), StatFields{{"from", from}}});
}

}  // namespace skv
