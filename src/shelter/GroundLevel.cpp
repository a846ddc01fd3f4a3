/*
 * Holds the scenery above ground, the flag on it and the player's figure, and runs the choice of
 * all three in the avatar window. init has to come first, because tick, moveParalax and the street
 * methods use the figure or the scenery without a check. While the window is open, a new figure
 * takes its place on the street at once and the former one waits in _oldPlayerAnimation, whereas
 * house and flag are applied on confirmation. Both answers end in endAvatarChoice, which clears
 * the window's state and announces the end.
 */
#include "shelter/GroundLevel.h"

#include "assets/SoundManager.h"
#include "data/content/Content.h"
#include "enums/SkelAchievements.h"
#include "enums/SkelSounds.h"
#include "enums/StatisticSource.h"
#include "events/ChangePlayerAvatarEvent.h"
#include "events/FlagEvent.h"
#include "events/KeeplingEvent.h"
#include "events/NewParalaxEvent.h"
#include "events/NewPlayerAnimationEvent.h"
#include "events/SetLevelYEvent.h"
#include "events/WindowEvents.h"
#include "hud/Hud.h"
#include "meta/AchievementManager.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "popups/avatar/AvatarWindow.h"
#include "residents/Keepling.h"
#include "residents/KeeplingFactory.h"
#include "shelter/Paralax.h"
#include "ui/Layers.h"
#include "ui/windows/WindowManager.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "vantor/Vantor.h"
#include "vantor/display/Quad.h"
#include "vantor/events/TapMediator.h"

namespace skv {
namespace {

constexpr int NO_HOME = 0;
constexpr double FIGURE_Y = IContext::GROUND_LEVEL + 140;
// The figure stands here whenever the avatar window is closed, and at FIGURE_POSING_X while it is
// open.
constexpr double FIGURE_RESTING_X = 50;
constexpr double FIGURE_POSING_X = 330;
constexpr int FACING_RIGHT = 1;

}  // namespace

GroundLevel::GroundLevel(IContext& context) : _context(context), _playerNameHud(makeRef<Hud>(context)) {
    _playerNameHud->setWidth(300, true);
    _playerNameHud->setPosition(320, IContext::GROUND_LEVEL - 5);

    // It ends where the first floor's own darkening begins.
    const double height = context.engine().stageHeight() > 2000 ? 1178.5 : 1177.5;
    _blackoutQuad = makeRef<Quad>(cut(context.bounds().width), cut(height));
    _blackoutQuad->setAlpha(0.6);
    _blackoutQuad->setX(-context.offset());
}

void GroundLevel::init(HouseTypes houseType, int flagId, KeeplingState* avatar) {
    // The scenery has to exist before the flag rows arrive, since onFlagsLoaded hangs the flag on
    // it.
    setHouseType(houseType);
    KeeplingFactory& factory = _context.keeplingFactory();
    setPlayerFigure(avatar ? factory.createKeepling(avatar) : factory.createRandomFemale(NO_HOME));
    // Stored before the rows are asked for, because onFlagsLoaded looks this id up among them.
    _flagId = flagId;
    _context.content().getFlagsData()->then(this, &GroundLevel::onFlagsLoaded);
}

void GroundLevel::tick(double elapsedMillis) {
    _playerAnimation->tick(elapsedMillis);
}

HouseTypes GroundLevel::getHouseType() const {
    return _paralax->type();
}

KeeplingState* GroundLevel::getPlayerAnimation() const {
    return _playerAnimation ? _playerAnimation->state().get() : nullptr;
}

void GroundLevel::getMinY() {
    dispatch<SetLevelYEvent>(_paralax->topLevelY());
}

Ref<SkelSound> GroundLevel::specialSoundEffect() const {
    const HouseTypes type = getHouseType();
    return _context.soundManager().startMusic(type == HouseTypes::FARM     ? SkelSounds::BACKGROUND_FARM
                                              : type == HouseTypes::DESERT ? SkelSounds::BACKGROUND_DESERT
                                                                           : SkelSounds::BACKGROUND_HOUSE);
}

void GroundLevel::moveParalax(double levelY) {
    _paralax->moveParalax(levelY);
}

void GroundLevel::openStreet() {
    _paralax->openStreet();
}

void GroundLevel::closeStreet() {
    _paralax->closeStreet();
}

void GroundLevel::setAsBlackedOut() {
    // The parent test keeps a second call from adding the quad again.
    if (!_blackoutQuad->parent()) _context.layers().addToLayer(_blackoutQuad, LayerId::TRAINING_BLENDE);
}

void GroundLevel::setNotAsBlackedOut() {
    _context.layers().removeFromLayer(_blackoutQuad);
}

// With the type unchanged this still has work to do: startAvatarWindow hid the scenery, and show
// brings it back. Otherwise the old scenery is destroyed and the new one takes over its touch
// relay and its flag.
void GroundLevel::setHouseType(HouseTypes type) {
    if (_paralax && _paralax->type() == type) return _paralax->show();

    // Taken before destroy, so that the same flag can be hung on the new scenery. It is null as
    // long as no rows have arrived.
    const Flag flag = _paralax ? _paralax->currentFlag() : nullptr;
    if (_paralax) _paralax->destroy();
    _paralax = makeRef<Paralax>(_context, type);
    _paralax->addEventListener(TouchEvent::TOUCH, this, &GroundLevel::relay);
    if (flag) _paralax->setFlag(flag);
    // The top limit differs between sceneries, -220 for the desert against -200 for the house, so
    // it is sent again after each change.
    getMinY();
}

void GroundLevel::onFlagsLoaded(const std::vector<FlagRow>& rows) {
    for (const FlagRow& row : rows) _flagsData.push_back(std::make_shared<const FlagRow>(row));
    if (rows.empty()) return;
    showFlag(_flagId);
    // A window that was opened before the rows came was given no flag, and gets it now.
    if (_window) _window->setFlag(_paralax->currentFlag());
}

// An id that no row has shows the last row.
void GroundLevel::showFlag(int id) {
    const auto found = std::ranges::find(_flagsData, id, &FlagRow::id);
    const Flag& flag = found != _flagsData.end() ? *found : _flagsData.back();
    _flagId = flag->id;
    if (flag != _paralax->currentFlag()) _paralax->setFlag(flag);
}

// The first figure goes to its resting place and is announced with CHANGE_AVATAR. A later one
// replaces another: the first to be replaced is kept for a cancel, and those after it are
// discarded. Choosing B and then C over A therefore keeps A and discards B.
void GroundLevel::setPlayerFigure(Keepling* figure) {
    if (Keepling* replaced = std::exchange(_playerAnimation, figure)) {
        if (_oldPlayerAnimation) {
            discard(replaced);
        } else {
            _oldPlayerAnimation = replaced;
            replaced->removeFromLayer();
        }
        figure->setX(FIGURE_POSING_X);
        figure->setDirection(FACING_RIGHT);
        _context.achievementManager().progressAchievement(SkelAchievements::ACHI63, 1, 1);
    } else {
        putFigureOnTheLeft();
        dispatch<ChangePlayerAvatarEvent>(SkelEvents::CHANGE_AVATAR, figure->state(), std::nullopt, figure->sex());
    }
    // Both cases need this: a figure that comes back on a cancel was taken off its layer when it
    // was replaced.
    figure->setY(FIGURE_Y);
    figure->addToLayer();
}

void GroundLevel::putFigureOnTheLeft() {
    _playerAnimation->setX(FIGURE_RESTING_X);
    _playerAnimation->setDirection(FACING_RIGHT);
    // Made anew each time, since startAvatarWindow destroys the mediator and a new look brings
    // another figure to watch.
    _figureTaps = makeRef<TapMediator>(_playerAnimation, _context.platform().device->dotsPerInch);
    _playerAnimation->addEventListener(SkelEvents::TOUCH_FAP, this, &GroundLevel::onFigureTapped);
}

void GroundLevel::discard(Keepling* figure) {
    if (figure) dispatch<KeeplingEvent>(SkelEvents::KEEPLING_REMOVED_FROM_FLOOR, figure);
}

void GroundLevel::prepareNextFigure(SexType sex) {
    KeeplingFactory& factory = _context.keeplingFactory();
    const auto figure = sex == SexType::MALE ? factory.createRandomMale(NO_HOME) : factory.createRandomFemale(NO_HOME);
    _nextFigures[sex] = {figure, figure->avatar()};
}

void GroundLevel::onFigureTapped() {
    if (!_context.tutorial) dispatch<NewWindowEvent>(SkelWindows::AVATAR_WINDOW);
}

void GroundLevel::startAvatarWindow(const std::string& nickname, bool firstStart) {
    const auto window = _context.windowManager().open<AvatarWindow>();
    _window = window;
    window->addEventListener(SkelEvents::NEXT_FLAG, this, &GroundLevel::onFlagStep);
    window->addEventListener(SkelEvents::PREVIOUS_FLAG, this, &GroundLevel::onFlagStep);
    window->addEventListener(SkelEvents::NEW_PLAYER_ANIMATION, this, &GroundLevel::onNewLook);
    window->addEventListener(SkelEvents::OK, this, &GroundLevel::onConfirmed);
    window->addEventListener(SkelEvents::CANCEL, this, &GroundLevel::onCancelled);
    window->addEventListener(SkelEvents::CHANGE_AVATAR, this, &GroundLevel::onAvatarChanged);
    // A window that is taken away unanswered must give the street back too.
    window->addEventListener(SkelEvents::WINDOW_DISPOSED, this, &GroundLevel::onCancelled);
    // The listeners are in place before init, so nothing that the window sends while it is being
    // set up is missed.
    window->init(getHouseType(), _paralax->currentFlag(), *_playerAnimation->avatar(), _playerAnimation->sex(),
                 nickname, *_playerNameHud, firstStart);

    // One figure of each sex stands ready, so onNewLook finds an entry whichever sex is asked for.
    prepareNextFigure(SexType::MALE);
    prepareNextFigure(SexType::FEMALE);
    _paralax->hide();
    _figureTaps->destroy();
    _playerAnimation->setX(FIGURE_POSING_X);
}

// Steps through the flags in the order of their ids, round and round.
void GroundLevel::onFlagStep(FlagEvent& event) {
    // A copy is sorted, because showFlag relies on the loaded order for its last row.
    std::vector<Flag> flags = _flagsData;
    std::ranges::sort(flags, {}, &FlagRow::id);
    const auto shown = indexOf(flags, event.flagData());
    if (!shown) return;
    // A step back is written as count - 1 forward, which keeps the index from going negative. With
    // five flags, going back from index 0 gives (0 + 4) % 5 = 4, and going on from 4 gives (4 + 1)
    // % 5 = 0.
    const int step = event.type == SkelEvents::NEXT_FLAG ? 1 : count(flags) - 1;
    _window->setFlag(flags[(*shown + step) % count(flags)]);
}

void GroundLevel::onNewLook(NewPlayerAnimationEvent& event) {
    setPlayerFigure(_nextFigures.at(event.sex()).figure);
    _window->setNewPlayerAnimation(*_playerAnimation->avatar());
    // Only now may the entry be overwritten, as _playerAnimation holds its own reference to the
    // figure by this point. The fresh entry also keeps endAvatarChoice from discarding the figure
    // in use.
    prepareNextFigure(event.sex());
}

void GroundLevel::onConfirmed(NewParalaxEvent& event) {
    _context.statistics().sendActionStatistics(StatisticSource::AVATAR_CHANGED);
    setHouseType(event.paralaxType());
    // Without flag data the present id and flag stay as they are.
    if (event.flagData()) showFlag(event.flagData()->id);
    // Off the street since the first new look, it goes with its last reference.
    _oldPlayerAnimation = nullptr;
    endAvatarChoice();
}

void GroundLevel::onCancelled() {
    // endAvatarChoice clears _window, so a WINDOW_DISPOSED that follows an answer stops here and
    // the choice is not ended twice.
    if (!_window) return;
    // _oldPlayerAnimation is still set during this call, which makes setPlayerFigure discard the
    // rejected figure. Clearing it earlier would keep the rejected one as the old figure.
    if (_oldPlayerAnimation) setPlayerFigure(_oldPlayerAnimation);
    _oldPlayerAnimation = nullptr;
    _paralax->show();
    endAvatarChoice();
}

void GroundLevel::endAvatarChoice() {
    _window = nullptr;
    // The map is emptied before the events go out, so a listener that leads back here finds no
    // figure to discard a second time.
    for (const auto& [sex, next] : std::exchange(_nextFigures, {})) discard(next.figure);
    dispatch<WindowDisposedEvent>(SkelWindows::AVATAR_WINDOW);
    putFigureOnTheLeft();
}

void GroundLevel::onAvatarChanged(ChangePlayerAvatarEvent& event) {
    // The event is completed with the present figure's state before it is passed on under the
    // ground's own name.
    event.avatar = _playerAnimation->state();
    _context.statistics().sendActionStatistics("sex_changed", {{"sex", static_cast<int>(_playerAnimation->sex())}});
    dispatchEvent(event);
}

}  // namespace skv
