/*
 * Shows one friend's shaft in the tunnel, with an elevator that brings supplies once enough time
 * has passed since the last collection. A timer counts the wait; when it is over the elevator
 * rides down and the light goes on. takeGoods() starts the wait anew and plays the effect, after
 * which rideUp() sends the elevator off and restarts the timer. The pieces lie in shared layers,
 * so the shaft keeps a list of them and passes on its position, visibility and removal.
 */
#include "social/tunnel/FriendShaft.h"

#include "assets/IImageManager.h"
#include "elevators/IElevatorAnimation.h"
#include "events/WindowEvents.h"
#include "lang/Texts.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "residents/Keepling.h"
#include "residents/KeeplingFactory.h"
#include "social/FriendManager.h"
#include "social/tunnel/GetSuppliesFx.h"
#include "ui/Layers.h"
#include "ui/TimerWithReload.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "utils/Utils.h"
#include "vantor/Vantor.h"
#include "vantor/display/Quad.h"
#include "vantor/events/TapMediator.h"

namespace skv {
namespace {

// In milliseconds, like the elapsed time, while the durations below are in seconds.
constexpr double SECOND = 1000;
constexpr double RIDE_SECONDS = 2;
constexpr double LIGHT_FADE_SECONDS = 0.75;
constexpr Point AVATAR_TILE{58, 80};
constexpr Point LIGHT{25, 456};
// The tab of the friends window that lists the social network's friends.
constexpr int SOCIAL_FRIENDS_TAB = 1;

struct Stop {
    double carY;
    double friendY;
};

// At both stops the friend is 220 below the car's own position (635 - 415 and -130 + 350), so the
// two stay together during a ride.
constexpr Stop BELOW{415, 635};
constexpr Stop ABOVE{-350, -130};

Ref<Keepling> makeFriend(KeeplingFactory& factory, FriendState& record) {
    // Without an avatar there is no look to build from, so the factory picks one.
    if (record.avatar.empty()) return factory.createRandomKeepling(NO_FLOOR);
    const auto state = makeRef<KeeplingState>();
    state->animationName = record.avatar;
    // Before the record is attached, or the friend would count as having moved in.
    state->setHomeFloor(1);
    state->friendState = &record;
    return factory.createKeepling(state);
}

}  // namespace

FriendShaft::FriendShaft(IContext& context, FriendState& record, Quad& swipeSurface, Keepling& walker)
    : SkelSprite(context), _record(&record), _walker(&walker), _timer(makeRef<TimerWithReload>(context, SECOND)) {
    // Has to come first, because isReady() decides below whether the timer runs, where the
    // elevator stands and what the signs say.
    computeElapsedTime();
    _timer->addEventListener(Timer::TIMER, this, &FriendShaft::onSecond);
    if (!isReady()) _timer->start();

    _shaft = addPicturePart("friend_shaft", {30, -100}, LayerId::TUNNEL_SHAFTS);
    _bottom = addPicturePart("friend_shaft_bottom", {40, 515}, LayerId::TUNNEL_SHAFTS);
    buildElevator();
    buildSigns();

    _tapSurface = makeRef<Quad>(155, 700);
    _tapSurface->setAlpha(0);
    addPart(_tapSurface, {30, 0}, LayerId::TUNNEL_INFO);
    // Has to follow addPart(), which turns touch off for every part.
    _tapSurface->setTouchable(true);
    // The shafts cover most of the screen, so a drag that starts on one moves the view too.
    _tapSurface->addEventListener(TouchEvent::TOUCH, &swipeSurface, &EventDispatcher::relay);
    _tapMediator = makeRef<TapMediator>(_tapSurface, context.platform().device->dotsPerInch);
    _tapSurface->addEventListener(SkelEvents::TOUCH_FAP, this, &FriendShaft::onTap);
    // Qualified because virtual calls do not reach a derived class from a constructor. It hides
    // the parts as well, until clip() or a caller shows them.
    FriendShaft::setVisible(false);
}

void FriendShaft::buildElevator() {
    // A shaft that is ready when built starts with the elevator already down, without a ride.
    const Stop stop = isReady() ? BELOW : ABOVE;
    _elevatorBack = makeRef<SkelSprite>(_context);
    _elevatorFront = makeRef<SkelSprite>(_context);
    addPart(_elevatorBack, {30, stop.carY}, LayerId::TUNNEL_ELEVATOR_BACK);
    addPart(_elevatorFront, {30, stop.carY}, LayerId::TUNNEL_ELEVATOR_FRONT);
    _elevator = IElevatorAnimation::create(_context, _record->elevatorId);
    _elevator->init(*_elevatorFront, *_elevatorBack);

    _friend = makeFriend(_context.keeplingFactory(), *_record);
    _friend->setHudLayer(LayerId::TUNNEL_ELEVATOR_FRONT);
    _friend->idle();
    _friend->lookLeft();
    addPart(_friend, {100, stop.friendY}, LayerId::TUNNEL_FRIEND);
}

void FriendShaft::buildSigns() {
    addPicturePart("friend_clock", {25, 420}, LayerId::TUNNEL_FRONT);
    _readyLight = addPicturePart("green_friend", LIGHT, LayerId::TUNNEL_INFO);
    _readyLight->setAlpha(isReady() ? 1 : 0);
    _timeText = addTextPart(isReady() ? text::SupplyReady : text::ShaftClockIdle, FontStyle::PRODUCT_LABEL_WHITE,
                            {20, 463, 180, 70});
    _timeText->setVAlign(VAlign::CENTER);

    addPicturePart("friend_stat_background", {30, 50}, LayerId::TUNNEL_STATS);
    if (!_record->avatar.empty()) {
        addPart(_context.friendManager().getAvatar(*_record, true), AVATAR_TILE, LayerId::TUNNEL_INFO);
    }
    _firstName = addTextPart(_record->nickname, FontStyle::PRODUCT_LABEL_WHITE, {30, 200, 153, 30});
    _surname = addTextPart(_record->fbSurname, FontStyle::PRODUCT_LABEL_WHITE, {30, 226, 153, 30});
    // A fake friend has no floor count to show, so the two floor labels stay unset.
    if (_record->fakeFriend) return;
    _floorsLabel = addTextPart(text::FriendFloors, FontStyle::SYSTEM_WHITE, {30, 260, 153, 30});
    _floorsNumber = addTextPart(concat(_record->floorsNum), FontStyle::FRIEND_SHAFT_FLOORS_NUMBER, {30, 275, 153, 30});
}

// Places a piece in a shared layer and remembers its offset from the shaft. With the shaft at 400,
// a part at 30 lands at 430, and setX(250) later moves it to 280. Only x follows the shaft; y is
// fixed here.
void FriendShaft::addPart(DisplayObject* part, Point at, LayerId layer) {
    part->setTouchable(false);
    _context.layers().place(part, {x() + at.x, at.y}, layer);
    part->setVisible(visible());
    _parts.push_back({part, at.x});
}

DisplayObject* FriendShaft::addPicturePart(std::string_view name, Point at, LayerId layer) {
    const auto picture = _context.imageManager().getSprite(name);
    addPart(picture, at, layer);
    return picture;
}

StyledTextField* FriendShaft::addTextPart(const Caption& caption, std::string_view style, Box box) {
    const Ref<StyledTextField> label = addLabel(caption, style, box, HAlign::CENTER, VAlign::TOP);
    addPart(label, {box.x, box.y}, LayerId::TUNNEL_INFO);
    return label;
}

void FriendShaft::removePart(DisplayObject* part) {
    // Taken off the list first, so that remove() does not release the same part again.
    std::erase_if(_parts, [part](const Part& held) { return held.object == part; });
    release(part);
}

void FriendShaft::release(DisplayObject* part) {
    // Tweens end before the part goes, as a ride or a fading light may still be moving it. The
    // friend goes back to the factory that made it, not to the layers.
    _context.engine().removeTweens(part);
    if (part != _friend) return _context.layers().discard(part);
    _context.layers().removeFromLayer(part);
    _context.keeplingFactory().disposeKeepling(_friend);
}

void FriendShaft::setX(double x) {
    SkelSprite::setX(x);
    for (const Part& part : _parts) part.object->setX(x + part.x);
}

void FriendShaft::setVisible(bool visible) {
    SkelSprite::setVisible(visible);
    for (const Part& part : _parts) part.object->setVisible(visible);
}

void FriendShaft::clip() {
    const double left = _bottom->globalX();
    // Judged by the bottom piece's span on the screen. If it is 150 wide, a left edge at -150
    // still counts as visible and one at -151 does not.
    setVisible(left + _bottom->width() >= 0 && left <= _context.bounds().width);
}

void FriendShaft::onTap() {
    dispatch(SkelEvents::SHAFT_CLICKED);
    _context.engine().tween(_readyLight, LIGHT_FADE_SECONDS).alpha(0);
}

void FriendShaft::computeElapsedTime() {
    // A friend never collected from counts from zero. The conversion comes before the subtraction,
    // so a collection time ahead of the clock gives a negative wait and not a huge one.
    _elapsedMillis = static_cast<double>(_context.now()) - static_cast<double>(_record->collectTime.value_or(0));
}

void FriendShaft::onSecond() {
    // Counts its own ticks and does not read the clock; computeElapsedTime() sets the starting
    // point.
    _elapsedMillis += SECOND;
    if (!isReady()) {
        const int secondsLeft = cut((TWENTYTHREEHOURS - _elapsedMillis) / SECOND);
        return _timeText->setText(translate(text::NextSupplyIn) + " " + Utils::formatTimeSimple(secondsLeft, _context));
    }
    _timeText->setText(translate(text::SupplyReady));
    // Stopped here, or the ride would start again with every further second. rideUp() starts it
    // again.
    _timer->stop();
    ride(true);
    _readyLight->highlight();
    _readyLight->setAlpha(1);
}

void FriendShaft::takeGoods() {
    if (!isReady()) return;
    // Recorded before the effect starts: the elapsed time drops to about zero, so a second call
    // during the effect ends at the check above.
    _record->collectTime = _context.now();
    computeElapsedTime();
    _context.friendManager().updateOwnedFriendState(_record);
    makeRef<GetSuppliesFx>(_context, *this, strongCall(this, &FriendShaft::rideUp))->start(*_friend, *_walker);
}

void FriendShaft::rideUp() {
    _context.statistics().sendActionStatistics("tunnel_friend_clicked",
                                               {{"FBID", _record->fbId}, {"DeviceId", _record->deviceId}});
    // The effect may finish after remove() has emptied the list, and then there is nothing left to
    // move.
    if (_parts.empty()) return;
    _friend->hideHud(false);
    _timer->start();
    ride(false);
}

void FriendShaft::ride(bool down) {
    const Stop stop = down ? BELOW : ABOVE;
    Vantor& engine = _context.engine();
    engine.tween(_elevatorBack, RIDE_SECONDS).y(stop.carY);
    engine.tween(_elevatorFront, RIDE_SECONDS).y(stop.carY);
    engine.tween(_friend, RIDE_SECONDS).y(stop.friendY);
}

void FriendShaft::highlight() {
    for (const Part& part : _parts) part.object->highlightAll();
    // The animation is not in the list of parts, only the two sprites it was given, so it is told
    // separately.
    _elevator->highlight();
}

void FriendShaft::greyOut() {
    for (const Part& part : _parts) part.object->greyOutAll();
    _elevator->greyOut();
}

void FriendShaft::remove() {
    _timer->stop();
    _elevator->destroy();
    // The list is emptied before anything is released, so a second remove(), such as the one in
    // destroy(), finds no parts.
    for (const Part& part : std::exchange(_parts, {})) release(part.object);
}

void FriendShaft::destroy() {
    // Goes before remove(), which discards the surface it was built on.
    _tapMediator->destroy();
    remove();
    SkelSprite::destroy();
}

// Builds an ordinary shaft from a blank record, then takes out the friend and the floor count and
// replaces the texts.
AddFriendShaft::AddFriendShaft(IContext& context, Quad& swipeSurface, Keepling& walker)
    : FriendShaft(context, *makeRef<FriendState>(), swipeSurface, walker) {
    removePart(_friend);
    removePart(_floorsLabel);
    removePart(_floorsNumber);
    // The base class set the light and the clock text by isReady(), which has no meaning without a
    // friend, so both are overruled.
    _readyLight->setAlpha(0);
    _timeText->setText(translate(text::ShaftClockIdle));
    _firstName->setText(translate(text::AddFriendShaftLine1));
    _surname->setText(translate(text::AddFriendShaftLine2));
    addPicturePart("fb_friend", AVATAR_TILE, LayerId::TUNNEL_INFO);
    addPicturePart("orange_friend", LIGHT, LayerId::TUNNEL_INFO);
    // Listens to its own event, which onTap() sends, so a tap here opens the friends window.
    addEventListener(SkelEvents::SHAFT_CLICKED, this, &AddFriendShaft::askForFriendsWindow);
}

void AddFriendShaft::askForFriendsWindow() {
    dispatch<NewWindowEvent>(SkelWindows::MY_FRIENDS_WINDOW, SOCIAL_FRIENDS_TAB);
}

}  // namespace skv
