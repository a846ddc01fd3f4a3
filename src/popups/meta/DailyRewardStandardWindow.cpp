#include "popups/meta/DailyRewardStandardWindow.h"

#include <algorithm>
#include <cmath>
#include "enums/LanguageType.h"
#include "popups/meta/DailyRewardSlot.h"
#include "popups/meta/EdgeFade.h"
#include "ui/ScrollContainer.h"
#include "ui/windows/WindowFactory.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

// The scroll position that brings each day's card into focus.
constexpr std::array<double, DailyReward::DAYS> FOCUS_OFFSETS = {0, -78, -156, -257, -395, -580, -827};
constexpr Point VIEW{40, 80};
constexpr double SCROLL_WIDTH = 1360;
constexpr Box FIRST_CARD{160, 80, DailyRewardSlot::WIDTH, 288};
constexpr double LAST_CARD_X = 983;
constexpr double CARD_GAP = 20;
// A card is at full size at FOCUS_X, and has shrunk by MOST_SHRINKING when it is SHRINKING_DISTANCE from there.
constexpr double FOCUS_X = 170;
constexpr double MOST_SHRINKING = 0.75;
constexpr double SHRINKING_DISTANCE = 640;

}  // namespace

DailyRewardStandardWindow::DailyRewardStandardWindow(IContext& context) : DailyRewardWindow(context, Skin::GREY) {
    setTouchable(false);
}

void DailyRewardStandardWindow::init(const DailyRewards& rewards, int lastClaimedDay, int dueDay) {
    _dueDay = dueDay;
    const std::string language = _context.languageName();
    const bool longTitle = language == LanguageType::IT_IT || language == LanguageType::ES_ES;
    addHeadline(text::DailyRewardTitle, FontStyle::INSTANT_KEPL, FontFormat::DIST_XML_FORMAT, 0.9, longTitle ? -29 : 0);
    onPaper(addLabel(text::DailyRewardSubtitle, FontStyle::WINDOW_TITLE_SMALL, SUBTITLE));
    addCards(rewards);
    add(_context.windowFactory().getXBtn(), CLOSE_BUTTON)->onTap(this, &DailyRewardStandardWindow::claim);

    const bool streak = lastClaimedDay < dueDay;
    _scroll->setRect(Box{FOCUS_OFFSETS.at(streak ? lastClaimedDay : dueDay), 0, SCROLL_WIDTH, panel().height});
    for (int day = 0; streak && day <= lastClaimedDay; ++day) _cards.at(day)->setCompleted();
    _cards.at(dueDay)->setReadyToClaim();

    addBottomLine(dueDay == DailyReward::LAST_DAY ? text::DailyRewardCycleEnd : text::DailyRewardComeBack);
    addTurnedEdgeFades(*this, {VIEW.x, VIEW.y + FIRST_CARD.y, WIDTH - 2 * VIEW.x, FIRST_CARD.height});
}

void DailyRewardStandardWindow::addCards(const DailyRewards& rewards) {
    _scroll = addNew<ScrollContainer>(VIEW);
    _scroll->init(cut(WIDTH - 2 * VIEW.x), cut(panel().height), ScrollContainer::Orientation::HORIZONTAL);
    _canvas = makeRef<SkelSprite>(_context);
    for (const DailyReward& reward : rewards) {
        const int day = count(_cards);
        auto* card = _canvas->addNew<DailyRewardSlot>({day * FIRST_CARD.width, FIRST_CARD.y});
        card->init(reward, translate(text::DailyRewardDay, day + 1), FontStyle::WINDOW_TITLE_SMALL);
        card->addEventListener(TouchEvent::TOUCH, this, &DailyRewardStandardWindow::onCardTouch);
        card->addEventListener(SkelEvents::CLAIM_DAILY_REWARD, this, &DailyRewardStandardWindow::claim);
        _cards.emplace_back(card);
    }
    _scroll->addChild(_canvas);
}

void DailyRewardStandardWindow::onAnimationCompleted() {
    Window::onAnimationCompleted();
    scrollTo(_dueDay, 1);
}

void DailyRewardStandardWindow::scrollTo(int day, double seconds) {
    _context.engine()
        .tween(_scroll, seconds, Transitions::EASE_OUT)
        .property(
            &ScrollContainer::position, [](ScrollContainer* scroll, double x) { scroll->setPosition(x); },
            FOCUS_OFFSETS.at(day))
        .onComplete(this, [this] { setTouchable(!_closed); });
}

void DailyRewardStandardWindow::tick(double) {
    _scroll->tick();
    const int inFocus = layOutCards();
    if (_scroll->justStopped()) scrollTo(inFocus, 0.2);
}

// Each card's size follows from where it stood a tick ago, so the row settles over a few frames.
int DailyRewardStandardWindow::layOutCards() {
    double x = FIRST_CARD.x;
    for (const auto& card : _cards) {
        const double distance = std::abs(_canvas->x() + card->x() - FOCUS_X);
        const double scale = 1 - MOST_SHRINKING * std::min(1.0, distance / SHRINKING_DISTANCE);
        card->setPosition(x, FIRST_CARD.y + FIRST_CARD.height * (1 - scale) / 2);
        card->setScale(scale);
        x += FIRST_CARD.width * scale + CARD_GAP;
    }
    if (_scroll->position() < 0) {
        const double shift = LAST_CARD_X - _cards.back()->x();
        for (const auto& card : _cards) card->setX(card->x() + shift);
    }
    const auto largest = std::ranges::max_element(_cards, {}, [](const auto& card) { return card->baseScaleX(); });
    return static_cast<int>(largest - _cards.begin());
}

void DailyRewardStandardWindow::onCardTouch(TouchEvent& event) {
    if (touchable()) _scroll->onTouch(event);
}

std::optional<Point> DailyRewardStandardWindow::getItemPosition() const {
    const Point item = _cards.at(_dueDay)->getItemPosition();
    return item.x > globalX() && item.x < globalX() + WIDTH ? std::optional(item) : std::nullopt;
}

void DailyRewardStandardWindow::claim() {
    if (_closed) return;
    closeWindow();
    dispatch(SkelEvents::CLAIM_DAILY_REWARD);
}

void DailyRewardStandardWindow::closeWindow() {
    _closed = true;
    Window::closeWindow();
}

}  // namespace skv
