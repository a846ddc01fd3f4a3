/*
 * Runs a visit as a state machine driven by tick: a walk while the friends load, a scroll to the
 * finished row, browsing, and the way back. The friend list, a connection error and a timeout
 * compete to end the loading; _awaitingList lets the first through, and _visit turns away answers
 * from earlier visits. Walker, passage and row have places within the tunnel, so changing the
 * tunnel's x scrolls them together, and whatever should stand still on the screen is moved the
 * opposite way.
 */
#include "social/tunnel/Tunnel.h"

#include "data/content/Content.h"
#include "data/records/PlayerState.h"
#include "enums/SkelSounds.h"
#include "events/MoveEvent.h"
#include "meta/AchievementManager.h"
#include "platform/Platform.h"
#include "residents/Keepling.h"
#include "residents/KeeplingFactory.h"
#include "social/FriendManager.h"
#include "social/tunnel/Neighborhood.h"
#include "social/tunnel/TunnelBackground.h"
#include "social/tunnel/TunnelPassage.h"
#include "ui/Layers.h"
#include "ui/windows/WindowFactory.h"
#include "vantor/Vantor.h"
#include "vantor/display/MovieClip.h"
#include "vantor/display/Quad.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

constexpr Point WALKER{320, 650};
constexpr Box LOADING_TEXT{260, 450, 300, 50};
constexpr double MILLIS_PER_STOP = 200;
constexpr double CANCEL_BUTTON_Y = 750;
// After this a server that says nothing counts as absent.
constexpr double LONGEST_WAIT_SECONDS = 15;
constexpr double SCROLL_IN_SPEED = 5 * Tunnel::SPEED;
// How far into the player's own shaft the walker stops.
constexpr double HOME_INSET = 50;
constexpr double SPARE_DIRT = 500;
// How far off the screen the walker may fall behind.
constexpr double WALKER_MARGIN = 100;
// A tapped shaft glides to this far left of the screen's centre.
constexpr double CENTRED_SHAFT_INSET = 120;
constexpr double WALK_BACK_SECONDS = 0.5;

// The walker's layer draws only figures, so this draws the torch on the layer behind.
class TorchLight final : public DisplayObject {
public:
    explicit TorchLight(Tunnel& tunnel) : _tunnel(&tunnel) {}

    void render(Layer& layer) override {
        // The layer may outlive the tunnel, hence the weak reference. The walker is looked up at
        // each drawing because initKepler can replace him.
        if (_tunnel && _tunnel->walker()->visible()) _tunnel->walker()->torch()->render(layer);
    }

private:
    Weak<Tunnel> _tunnel;
};

}  // namespace

Tunnel::Tunnel(IContext& context)
    : SkelSprite(context),
      _passage(makeRef<TunnelPassage>(context)),
      _swipeSurface(makeRef<Quad>(cut(context.bounds().width), cut(context.bounds().height))) {
    _swipeSurface->setX(-context.offset());
    _swipeSurface->setAlpha(0);
    onLanguageChanged();
    // Until the parameter arrives the minimum is 0, and a friend list is then used as soon as it
    // comes.
    context.content().getParameter("LoadingTunnelTime")->then(this, [this](double seconds) {
        _minimumLoadingMillis = seconds * 1000;
    });
    context.friendManager().addEventListener(SkelEvents::CONNECTION_ERROR, this, &Tunnel::onConnectionError);
    initKepler();
    context.layers().addToLayer(makeRef<TorchLight>(*this), LayerId::TUNNEL_SHAFTS);
}

void Tunnel::onLanguageChanged() {
    std::string words = translate(text::TunnelWalking);
    for (Ref<StyledTextField>& label : _loadingTexts) {
        _context.layers().discard(label);
        label = addLabel(words, FontStyle::LVL_WHITE, LOADING_TEXT, HAlign::LEFT, VAlign::TOP);
        // Labels replaced during loading stay hidden only until the next tick, when walk picks
        // one.
        label->setVisible(false);
        _context.layers().addToLayer(label, LayerId::TEXT);
        words += '.';
    }
}

void Tunnel::initKepler() {
    const Ref<KeeplingState>& avatar = _context.playerState().avatar;
    // Without an avatar this test fails, so each call makes a new random walker.
    if (_walker && avatar && _walker->state() == avatar) return;

    KeeplingFactory& factory = _context.keeplingFactory();
    if (_walker) {
        _context.layers().removeFromLayer(_walker);
        factory.disposeKeepling(_walker);
    }
    _walker = avatar ? factory.createKeepling(avatar) : factory.createRandomKeepling(0);
    _walker->setPosition(WALKER);
    _walker->setTouchable(false);
    _walker->addTorch();
    _walker->lookLeft();
    _context.layers().addToLayer(_walker, LayerId::TUNNEL_KEEPLING);
    // The listener and the speed belong to the walker, not the tunnel, so a new one needs them
    // again.
    _walker->addEventListener(SkelEvents::KEEPLING_WALKED, this, &Tunnel::onWalked);
    _walker->setSpeed(SPEED);
}

void Tunnel::startLoading() {
    initKepler();
    disableSlide();
    _walker->walkRight();
    _state = State::LOADING;
    _walker->setX(WALKER.x);
    _walker->setVisible(true);
    _passage->showLast(true);
    showCancelButton();

    _loadingStart = _context.platform().clock->monotonicMillis();
    // Set before the request, so that an answer given at once is not taken for an unwanted one.
    _awaitingList = true;
    // The visit number is raised here, before the timeout below copies it; both answers then carry
    // the same number.
    _context.friendManager().reloadInGameFriends(weakCall(this, &Tunnel::onFriendList, ++_visit));
    _context.engine().delay(LONGEST_WAIT_SECONDS, this, &Tunnel::giveUpWaiting, _visit);
}

void Tunnel::showCancelButton() {
    _cancelButton = _context.windowFactory().getXBtn();
    _cancelButton->setPosition((_context.viewportWidth() / _context.scale() - _cancelButton->width()) / 2,
                               CANCEL_BUTTON_Y);
    _cancelButton->onFirstTap(this, &Tunnel::leave);
    _context.layers().addToLayer(_cancelButton, LayerId::TUNNEL_ULTIMATE_TOP);
    // The button is made even when it stays hidden, because walk moves it on each tick.
    _cancelButton->setVisible(_context.tutorialState().tutorialTunnelCompleted);
}

void Tunnel::showLoadingText(std::optional<int> stops) {
    // An empty `stops` equals no index, which hides all the labels.
    for (int i = 0; i < count(_loadingTexts); ++i) _loadingTexts[i]->setVisible(i == stops);
}

void Tunnel::tick(double elapsedMillis) {
    _walker->tick(elapsedMillis);
    switch (_state) {
        case State::LOADING: return walk(elapsedMillis);
        case State::LOADED: return scrollIn();
        case State::SHOW: return browse();
        case State::LEAVING: return _neighborhood->clip();
        default: return;
    }
}

void Tunnel::walk(double elapsedMillis) {
    _textMillis += elapsedMillis;
    // Four labels of 200 ms make a cycle of 800 ms. At 450 ms the label with two stops shows;
    // starting again at 800 keeps the index at 3 or below.
    if (_textMillis >= MILLIS_PER_STOP * count(_loadingTexts)) _textMillis = 0;
    showLoadingText(cut(_textMillis / MILLIS_PER_STOP));

    // The tunnel goes 4 pixels left while walker and button go 4 right, so these two stand still
    // on the screen and the passage slides by.
    setX(x() - SPEED);
    _walker->setX(_walker->x() + SPEED);
    _cancelButton->setX(_cancelButton->x() + SPEED);
    if (x() + _passage->first().x() < -TunnelPassage::SEGMENT_WIDTH) _passage->recycle();
}

void Tunnel::onFriendList(int visit, const FriendIds& ids) {
    // The visit is compared first, so an answer from an earlier visit does not clear the flag of
    // the present one.
    if (visit != _visit || !std::exchange(_awaitingList, false)) return;
    const auto walked = static_cast<double>(_context.platform().clock->monotonicMillis() - _loadingStart);
    if (walked >= _minimumLoadingMillis) return buildNeighborhood(visit, ids);
    // With a minimum of 3000 ms, a list that comes after 1200 ms waits another 1.8 seconds. The
    // visit may be cancelled in that time, which is why buildNeighborhood checks visit and state
    // again.
    _context.engine().delay((_minimumLoadingMillis - walked) / 1000, this, &Tunnel::buildNeighborhood, visit, ids);
}

void Tunnel::onConnectionError() {
    // The event names no visit, so the current one is meant; if no list is awaited, nothing
    // happens.
    giveUpWaiting(_visit);
}

void Tunnel::giveUpWaiting(int visit) {
    if (visit != _visit || !std::exchange(_awaitingList, false)) return;
    buildNeighborhood(visit, _context.friendManager().getFakeFriends());
}

FriendIds Tunnel::withoutRepeats(const FriendIds& ids) const {
    // Starting with the player's own record keeps the player out of the row of friends.
    std::vector<Ref<FriendState>> seen{_context.playerState().getFriendState()};
    FriendIds kept;
    for (const std::string& id : ids) {
        FriendState* record = _context.friendManager().getInfo(id);
        if (!record) continue;
        const auto isThisFriend = [record](const FriendState* other) { return record->sharesIdWith(*other); };
        // The first of several records with a common id wins. Fake friends skip the test but are
        // still noted, so a real friend listed later under the same id is dropped.
        if (!record->fakeFriend && std::ranges::any_of(seen, isThisFriend)) continue;
        seen.emplace_back(record);
        kept.push_back(id);
    }
    return kept;
}

void Tunnel::buildNeighborhood(int visit, const FriendIds& ids) {
    if (visit != _visit || _state != State::LOADING) return;
    _context.layers().discard(std::exchange(_cancelButton, nullptr));
    _state = State::LOADED;

    _neighborhood = makeRef<Neighborhood>(_context);
    _neighborhood->addEventListener(SkelEvents::MIDDLE_SHAFT, this, &Tunnel::onMiddleShaft);
    _neighborhood->addEventListener(SkelEvents::SOCIAL, this, &Tunnel::onSupply);
    _neighborhood->addEventListener(SkelEvents::SHAFT_CHANGED, this, &Tunnel::onShaftChanged);
    _neighborhood->addEventListener(SkelEvents::NEW_WINDOW, this, &Tunnel::relay);
    _neighborhood->init(withoutRepeats(ids), *_swipeSurface, *_walker);
    // The row takes the place of the passage's last segment, which is hidden below. The background
    // is made last because it needs the row's final x and length.
    _neighborhood->setX(_passage->last().x());

    showLoadingText({});
    _passage->showLast(false);
    _context.layers().addToLayer(_swipeSurface, LayerId::TUNNEL_MASK);
    _background = makeRef<TunnelBackground>(_context, _neighborhood->x(), _neighborhood->getLength() + SPARE_DIRT);
}

void Tunnel::scrollIn() {
    _neighborhood->clip();
    // Once the walker is 50 pixels into the empty shaft he stops, and slips back 4 pixels a tick
    // against the scroll that otherwise carries him along.
    if (_neighborhood->emptyShaft().x() + HOME_INSET <= _walker->x()) {
        _walker->idle();
        _walker->setX(_walker->x() - SPEED);
    }
    // The row has arrived when its origin reaches the left edge of the screen. Until then the
    // walker is hidden, and his torchlight with him.
    const bool arrived = x() + _neighborhood->x() <= 0;
    _walker->setVisible(arrived);
    if (!arrived) {
        setX(x() - SCROLL_IN_SPEED);
        _walker->setX(_walker->x() + SCROLL_IN_SPEED);
        return;
    }
    _neighborhood->onShow();
    // The scroll runs between the row's start and its end. With x at -2000, a row 1500 wide and a
    // screen of 1000, the limits are -2000 and -2500.
    _scroll = {x(), x() - _neighborhood->width() + _context.bounds().width};
    enableSlide();
    _state = State::SHOW;
    dispatch(SkelEvents::TUNNEL_LOADED);
}

void Tunnel::browse() {
    const double onScreen = x() + _walker->x();
    // On a screen 1000 wide the walker is held between -100 and 1100, so after a long swipe he
    // comes in from just outside the edge.
    const double allowed = std::clamp(onScreen, -WALKER_MARGIN, _context.bounds().width + WALKER_MARGIN);
    if (allowed != onScreen) _walker->setX(allowed - x());
    _neighborhood->clip();
    setX(_scroll.tick(x()));
}

void Tunnel::enableSlide() {
    _swipeSurface->setTouchable(true);
    _swipeSurface->addEventListener(TouchEvent::TOUCH, this, &Tunnel::onSwipe);
}

void Tunnel::disableSlide() {
    _swipeSurface->setTouchable(false);
    _swipeSurface->removeEventListener(TouchEvent::TOUCH, this, &Tunnel::onSwipe);
    _scroll.release();
}

void Tunnel::onSwipe(TouchEvent& event) {
    const Touch* touch = event.getTouch(_swipeSurface);
    if (!touch || _state != State::SHOW) return;
    if (touch->isBegan()) _scroll.press();
    if (touch->isMoved()) setX(_scroll.drag(x(), touch->getHorizontalMovement()));
    if (touch->isEnd()) _scroll.release();
}

void Tunnel::onMiddleShaft(MoveEvent& event) {
    // The glide is given a distance, not a place: on a screen 1000 wide, a shaft at 700 gives 500
    // - 120 - 700 = -320.
    _scroll.glide(_context.bounds().width / 2 - CENTRED_SHAFT_INSET - event.x());
}

void Tunnel::onShaftChanged() {
    // This links a tap to its collection: the glide changes the current shaft, the walker sets off
    // for it, and his arrival reaches keeplingWalked through onWalked.
    _walker->walkTo(_neighborhood->getCurrentShaft().x());
}

void Tunnel::onWalked() {
    _walker->lookLeft();
    if (_neighborhood) _neighborhood->keeplingWalked();
}

void Tunnel::onSupply(Event& event) {
    playSound(SkelSounds::DROP_SUPPLIES);
    _context.achievementManager().progressTiers(
        {SkelAchievements::ACHI52, SkelAchievements::ACHI53, SkelAchievements::ACHI54});
    dispatchEvent(event);
}

void Tunnel::disable() {
    if (_neighborhood) {
        // This drops the SOCIAL listener too, so it is added again for supplies still in the air.
        _neighborhood->removeListenersOf(this);
        _neighborhood->addEventListener(SkelEvents::SOCIAL, this, &Tunnel::onSupply);
        _neighborhood->disable();
    }
    disableSlide();
}

void Tunnel::startLeaving() {
    if (_state != State::SHOW) return;
    disable();
    _walker->idle();
    _walker->lookLeft();

    const double width = _context.bounds().width;
    double target = _scroll.leftBorder();
    // With a screen of 1000 and a left border of -2000, `centred` is 2500. A walker at 3200 would
    // end beyond the right edge and is put at 2500 at once; one at 2800 walks there. One at 2300
    // stays, and the scroll goes on to -1800 instead, which brings him to the centre.
    const double centred = width / 2 - target;
    if (_walker->x() + target > width) {
        _walker->setX(centred);
    } else if (_walker->x() > centred) {
        _walker->walkLeft();
        _context.engine().tween(_walker, WALK_BACK_SECONDS).x(centred);
    } else {
        target = width / 2 - _walker->x();
    }
    _state = State::LEAVING;
    scrollTo(target, &Tunnel::leave);
}

void Tunnel::scrollTo(double target, void (Tunnel::*then)()) {
    // The time follows from the distance, so the speed stays the same: 2000 pixels take half a
    // second.
    _context.engine().tween(this, std::abs(target - x()) / SWIPE_SPEED).x(target).onComplete(this, then);
}

void Tunnel::leave() {
    // The cancel button leads here straight from loading. Clearing the flag shuts out a late list,
    // and the new state stops a buildNeighborhood that is already scheduled.
    _awaitingList = false;
    _context.layers().discard(std::exchange(_cancelButton, nullptr));
    _state = State::LEAVE;

    // Everything is shifted so that the first segment is the entrance again; nothing moves on the screen.
    const double shift = -_passage->first().x();
    // With the first segment at 3000 and the tunnel at -3100, the parts move by -3000 and the
    // tunnel goes to -100. Each sum, and so each place on the screen, is unchanged.
    _passage->moveBy(shift);
    if (_neighborhood) _neighborhood->setX(_neighborhood->x() + shift);
    if (_background) _background->moveBy(shift);
    // A walk back that is still under way aims at a place from before the shift.
    _context.engine().removeTweens(_walker);
    _walker->setX(_walker->x() + shift);
    setX(x() - shift);

    showLoadingText({});
    scrollTo(0, &Tunnel::onLeft);
}

void Tunnel::onLeft() {
    _state = State::LEFT;
    _passage->showLast(true);
    // The row is emptied but not let go, so a late SOCIAL from one of its shafts can still pass
    // through it to onSupply.
    if (_neighborhood) _neighborhood->remove();
    if (const auto background = std::exchange(_background, nullptr)) background->destroy();
    _context.layers().removeFromLayer(_swipeSurface);
    _walker->idle();
    _walker->setX(WALKER.x);
    _walker->setVisible(false);
    dispatch(SkelEvents::TUNNEL_LEFT);
}

void Tunnel::refreshFriendTimer() {
    if (_neighborhood) _neighborhood->refreshFriendTimer();
}

FriendShaft* Tunnel::getFriendShaft(int index) const {
    // After a visit the old row is still there but has no shafts, so the result is null until the
    // next row is built.
    return _neighborhood ? _neighborhood->getFriendShaft(index) : nullptr;
}

void Tunnel::highlight() {
    _walker->highlight();
    if (_neighborhood) _neighborhood->highlight();
    _passage->setHighlighted(true);
}

void Tunnel::greyOut() {
    _walker->greyOut();
    if (_neighborhood) _neighborhood->greyOut();
    _passage->setHighlighted(false);
}

}  // namespace skv
