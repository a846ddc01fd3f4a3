/*
 * Shows one production line and offers the action that its slot type and state allow. Init reads
 * the ProductionInfo once and builds the row for it, so a changed state needs a new row. Whichever
 * button is made, its event is kept in _action and sent by onButton. While a good is being made or
 * sold, a timer counts down each second and asks with INVALIDATED for a refill when the time is
 * up.
 */
#include "popups/production/ProductionSlot.h"

#include "assets/IImageManager.h"
#include "lang/Texts.h"
#include "shelter/production/ProductionInfo.h"
#include "ui/AnimatedSlot.h"
#include "ui/SkelButton.h"
#include "ui/StyledTextField.h"
#include "ui/TimerWithReload.h"
#include "utils/Utils.h"

namespace skv {
namespace {

using State = ProductionStateType;

constexpr double TEXT_X = 164;
constexpr double VALUE_X = TEXT_X + 36;
constexpr double REWARD_Y = 68;
constexpr double TIME_Y = 108;
constexpr Point BUTTON{322, 76};
// For the last seconds the stripes run twice as fast.
constexpr int HURRYING_SECONDS = 10;

}  // namespace

ProductionSlot::ProductionSlot(IContext& context)
    : SkelSprite(context), _slot(addNew<AnimatedSlot>({})), _content(_slot->addGroup()) {}

void ProductionSlot::init(const Ref<ProductionInfo>& info, bool busy, SlotType type, std::optional<int> note) {
    // Both are set before anything else, because the state, the times and the choice of action are
    // read from them.
    _info = info;
    _type = type;
    _slot->setAnimate(false);
    _clock = _content->addPicture("grey_clock", {TEXT_X, TIME_Y});
    _timeText = _content->addLabel("", FontStyle::PRODUCT_LABEL, {VALUE_X, TIME_Y + 3}, HAlign::LEFT);
    showTime(secondsLeft());
    // Comes after the clock, the time text and setAnimate(false): a finished good hides the clock
    // and replaces the text, and a running one switches the stripes on again.
    addAction(busy, note);
    addGood();

    // This goes by the state alone, so a row without a countdown has no timer and _timer stays
    // null.
    if (getState() == State::PRODUCTION || getState() == State::SELL) {
        _timer = makeRef<TimerWithReload>(_context, 1000);
        _timer->addEventListener(Timer::TIMER, this, &ProductionSlot::onTimer);
        _timer->start();
    }
}

void ProductionSlot::addGood() {
    _content->addPicture("icon_gold", {TEXT_X, REWARD_Y}, 0.5);
    _content->addLabel(concat("+", Utils::formatAmount(_info->reward(), _context)), FontStyle::PRODUCT_LABEL_BOLD,
                       {VALUE_X, REWARD_Y, 0, 30});
    _content->addPicture("good_tile", {16, 16});
    // A line without a picture file shows its reward and an empty tile, but no name.
    if (_info->file().empty()) return;
    onPaper(_content->addLabel(_info->name(), FontStyle::PRODUCT_NAME, {TEXT_X, 22, 0, 36}));
    _content->add(_context.imageManager().getCompressedSprite(_info->file(), _context.texturesPath() + "/"), {18, 18});
}

// Only a normal row looks at the production state; the other types have one fixed content. A
// blocked row gets no button, so _button stays null there.
void ProductionSlot::addAction(bool busy, std::optional<int> note) {
    switch (_type) {
        case SlotType::NORMAL: return addActionForState(busy);
        case SlotType::HIRE: return addActionButton(text::Hire, SkelEvents::REQUEST_HIRE);
        case SlotType::LOCKED:
            return addPricedButton("btn_blue", "icon_supplies", 0.7,
                                   concat(getUnlockCost(), " ", translate(text::Unlock)), SkelEvents::UNLOCK);
        case SlotType::BLOCKED:
            if (!note) return;
            onPaper(_content->addLabel(text::SlotBlocked, FontStyle::PRODUCT_NAME, {290, 72, 256, 34}));
            onPaper(_content->addLabel(*note, FontStyle::PRODUCT_NAME, {290, 106, 256, 34}));
    }
}

void ProductionSlot::addActionForState(bool busy) {
    switch (getState()) {
        case State::FREE:
            if (!busy) return addActionButton(text::Produce, SkelEvents::PRODUCE);
            // Never shown: it is there for a tutorial to ask for.
            _button =
                makeRef<SkelButton>(_context, ButtonArt::threePieces("btn_grey_medium"), translate(text::Produce));
            // This button is never added to the row, so destroy has to reach it through _button.
            _button->setTouchable(false);
            onPaper(_content->addLabel(text::OtherGoodInProduction, FontStyle::WINDOW_TITLE_SMALL, {298, 6, 260, 200}));
            // Silences the whole row, not just the button.
            return setTouchable(false);
        case State::PRODUCTION:
        case State::SELL:
            // Both running states show the stripes and sell the remaining time for diamonds.
            _slot->setAnimate(true);
            return addPricedButton(SkelButton::GREEN, "icon_diamond", 0.65, translate(text::SpeedUp, getSpeedCost()),
                                   SkelEvents::BUY);
        case State::READY_TO_SELL: showAsFinished(); return addActionButton(text::Sell, SkelEvents::SELL);
        case State::COLLECT: showAsFinished(); return addActionButton("COLLECT", SkelEvents::COLLECT);
    }
}

void ProductionSlot::addActionButton(const Caption& caption, EventType action) {
    _action = action;
    _button = _content->addButton("btn_orange", caption, BUTTON)->onTap(this, &ProductionSlot::onButton);
}

void ProductionSlot::addPricedButton(std::string_view art, std::string_view icon, double iconScale,
                                     const std::string& words, EventType action) {
    const Ref<SkelSprite> picture = _context.imageManager().getSprite(icon);
    picture->setScale(iconScale);
    _action = action;
    _button = _content->addNew<SkelIconizedButton>(BUTTON, picture, words, ButtonArt::threePieces(art))
                  ->onTap(this, &ProductionSlot::onButton);
}

void ProductionSlot::onButton() {
    // These two can be sent once per row. The listener goes before the event is sent, so a second
    // tap does nothing even while the first is being handled. The other actions can be tapped
    // again.
    if (_action == SkelEvents::PRODUCE || _action == SkelEvents::COLLECT) _button->removeListenersOf(this);
    dispatch(_action);
}

void ProductionSlot::showAsFinished() {
    _clock->setVisible(false);
    // Moves the text from 200 to 164, into the place of the hidden clock.
    _timeText->setX(TEXT_X);
    _timeText->setText(translate(text::ProductionReady));
}

int ProductionSlot::secondsLeft() const {
    // A good that is ready to sell counts with its selling time already, although that has not
    // begun to run.
    const bool made = getState() == State::READY_TO_SELL || getState() == State::SELL;
    return made ? _info->sellingTimeLeft() : _info->productionTimeLeft();
}

void ProductionSlot::showTime(int seconds) {
    _timeText->setText(Utils::formatTimeSimple(seconds, _context));
}

void ProductionSlot::onTimer() {
    // The time is read afresh at each beat and only the local copy is lowered. With 11 left the
    // row shows 10 at normal speed, with 10 left it shows 9 at double speed. With 1 left it shows
    // 0 and sends INVALIDATED in the same beat.
    int seconds = secondsLeft();
    if (seconds > 0) {
        showTime(--seconds);
        _slot->speed = seconds < HURRYING_SECONDS ? 2 : 1;
    }
    // Also reached when the time was already at zero, so the request is repeated until this row is
    // destroyed.
    if (seconds <= 0) dispatch(SkelEvents::INVALIDATED, Event::BUBBLES);
}

void ProductionSlot::tick() {
    _slot->tick();
}

int ProductionSlot::getSpeedCost() const {
    return _info->speedCost();
}

int ProductionSlot::getUnlockCost() const {
    return _info->unlockCost();
}

ProductionStateType ProductionSlot::getState() const {
    return _info->state();
}

void ProductionSlot::destroy() {
    SkelSprite::destroy();
    // Rows without a countdown have no timer, and blocked rows have no button, hence both checks.
    if (_timer) _timer->destroy();
    if (_button) _button->destroy();
}

}  // namespace skv
