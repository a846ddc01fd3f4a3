/*
 * Leads the player from the offer of a daily reward to its payment, with the promotions held
 * meanwhile. After the claim the path splits by the reward's type: a currency flies to the panel
 * through CurrencyFlow and a window then shows the days left, while a resident arrives by car in a
 * cutscene. Each step waits for an event of the one before, so listeners are set before the action
 * that may fire them. The flow normally ends by resuming the promotions, and a new way out of it
 * has to see to that as well.
 */
#include "app/DailyRewardFlow.h"

#include "app/CurrencyFlow.h"
#include "app/PanelRules.h"
#include "app/Questions.h"
#include "app/UpdateNotice.h"
#include "data/records/PlayerState.h"
#include "enums/StatisticSource.h"
#include "events/CutsceneEvent.h"
#include "hud/TopPanel.h"
#include "meta/DailyRewardManager.h"
#include "popups/meta/DailyRewardInfoWindow.h"
#include "popups/meta/DailyRewardKeeplingWindow.h"
#include "popups/meta/DailyRewardStandardWindow.h"
#include "presentation/Cutscene.h"
#include "residents/Keepling.h"
#include "shelter/Level.h"
#include "shop/PromotionManager.h"
#include "ui/windows/Blende.h"
#include "ui/windows/WindowManager.h"

namespace skv {
namespace {

constexpr int DAYS = DailyReward::DAYS;
// Days count from 0, so this is also the index of the last reward.
constexpr int LAST_DAY = DAYS - 1;

}  // namespace

void DailyRewardFlow::offerIfDue() {
    DailyRewardManager& rewards = *_game.dailyRewardManager;
    // The tutorial is tested first, so the manager is not even asked during it. A player's first
    // session gets no offer.
    if (!_context.tutorial && rewards.checkDailyReward() && _context.playerState().sessionCount > 1 &&
        rewards.loaded()) {
        showDailyReward();
    } else {
        _context.promotionManager().resumeShowingPromotions();
    }
}

// The week's window waits until the player is free. The resident comes between bars of its own, and a claim made on
// the tunnel's way or in the tunnel would send for it while those bars are the tunnel's, which take them away midway
// through its drive and leave the shelter held with nothing to show for it.
void DailyRewardFlow::showDailyReward() {
    // Held before the wait and not after it, or a promotion could come up while the player is
    // still busy.
    _context.promotionManager().holdShowingPromotions();
    _game.questions->whenFree(weakCall(this, &DailyRewardFlow::openDailyReward));
}

void DailyRewardFlow::openDailyReward() {
    // One left open from an earlier day would pay a second time.
    WindowManager& windows = _context.windowManager();
    windows.removeWindowByType(SkelWindows::DAILY_REWARD_KEEPLING_WINDOW);
    windows.removeWindowByType(SkelWindows::DAILY_REWARD_STANDARD_WINDOW);

    const auto& rewards = _game.dailyRewardManager->getRewards();
    const int day = _game.dailyRewardManager->day();
    if (day == LAST_DAY) {
        const auto window = windows.open<DailyRewardKeeplingWindow>();
        window->addEventListenerOnce(SkelEvents::CLAIM_DAILY_REWARD, this, &DailyRewardFlow::onClaimDailyReward);
        window->init(rewards.at(LAST_DAY));
    } else {
        const auto window = windows.open<DailyRewardStandardWindow>();
        window->addEventListenerOnce(SkelEvents::CLAIM_DAILY_REWARD, this, &DailyRewardFlow::onClaimDailyReward);
        windows.addEventListenerOnce(SkelEvents::WINDOW_MODE_OFF, this, &DailyRewardFlow::removeBlende);
        // The second argument is the day before, going round at the start. Were DAYS 7, day 3
        // would give (3 + 6) % 7 = 2 and day 0 would give 6, where a plain day - 1 would be
        // negative.
        window->init(rewards, (day + LAST_DAY) % DAYS, day);
    }
}

void DailyRewardFlow::removeBlende() {
    Blende::removeBlende(_context);
}

void DailyRewardFlow::onClaimDailyReward(Event& event) {
    auto* window = as<DailyRewardStandardWindow>(event.currentTarget);
    // The last day's window is of another type, so the cast gives null and the reward starts from
    // the middle of the screen. The same happens when the window has no position to give.
    const std::optional<Point> slot = window ? window->getItemPosition() : std::nullopt;
    const Point from = slot.value_or(Point{_context.bounds().width / 2, _context.bounds().height / 2});

    const DailyReward reward = _game.dailyRewardManager->claimDailyReward();
    // A claim that yields nothing ends the flow here, so the promotions must be let go.
    if (!reward.type) return _context.promotionManager().resumeShowingPromotions();
    switch (*reward.type) {
        case DailyRewardType::GOLD: return payCurrency(CurrencyType::GOLD, reward.amount, from);
        case DailyRewardType::DIAMOND: return payCurrency(CurrencyType::PREMIUM, reward.amount, from);
        case DailyRewardType::SUPPLIES: return payCurrency(CurrencyType::SOCIAL, reward.amount, from);
        case DailyRewardType::KEEPLING: return sendForKeepling(reward.keepling);
    }
}

void DailyRewardFlow::payCurrency(CurrencyType currency, int amount, Point from) {
    TopPanel& panel = *_game.topPanel;
    // Has to be read before the panel is switched to supplies, which would hide the answer. It is
    // set on every payment, so nothing is left over from an earlier one.
    _bringBackGoldCurrency = currency == CurrencyType::SOCIAL && !panel.isSocialCurrentVisible();
    if (currency == CurrencyType::SOCIAL) _game.panel->showSocialCurrency();
    panel.addEventListenerOnce(SkelEvents::ANIMATION_COMPLETE, this, &DailyRewardFlow::onDailyRewardClaimed);
    _game.currencies->change(currency, amount, StatisticSource::DAILY_REWARD, from);
}

// The shelter takes taps while the reward flies, and one of them may have started a lesson, which would leave the
// window with no live button, or taken the player where bars will clear it away.
void DailyRewardFlow::onDailyRewardClaimed() {
    _game.questions->whenFree(weakCall(this, &DailyRewardFlow::showDaysLeft));
}

void DailyRewardFlow::showDaysLeft() {
    if (_bringBackGoldCurrency) _game.panel->showGoldTopPanel();
    const auto window = _context.windowManager().open<DailyRewardInfoWindow>();
    window->init(_game.dailyRewardManager->getLeftDays(), _game.dailyRewardManager->getRewards().at(LAST_DAY));
    window->addEventListenerOnce(SkelEvents::WINDOW_DISPOSED, this, &DailyRewardFlow::onDailyRewardInfoWindowDisposed);
}

void DailyRewardFlow::onDailyRewardInfoWindowDisposed() {
    PromotionManager& offers = _context.promotionManager();
    // The update window comes up only when no promotion can start; otherwise the promotions go
    // first.
    if (_game.updateNotice->newerVersionKnown() && !offers.canStartPromotions()) {
        _game.updateNotice->showUpdateWindow();
    } else {
        offers.resumeShowingPromotions();
    }
}

// Keeps the resident until one of two signals: the end of the cutscene's opening, or a PAY_OUT
// that asks for it sooner. The shelter takes no touches from here until onKeeplingWalked().
void DailyRewardFlow::sendForKeepling(const Ref<Keepling>& keepling) {
    _promised = keepling;
    _game.level->setTouchable(false);
    _game.cutscene->addEventListenerOnce(Event::COMPLETE, this, &DailyRewardFlow::addDailyRewardKeepling);
    _context.addEventListenerOnce(IContext::PAY_OUT, this, &DailyRewardFlow::addDailyRewardKeepling);
    _game.level->onCutsceneOn(*CutsceneEvent::onTheStreet(_context.bounds().width));
}

void DailyRewardFlow::addDailyRewardKeepling() {
    // Both signals lead here. The first one takes the resident and leaves null behind, so the
    // second adds nobody.
    const Ref<Keepling> promised = std::exchange(_promised, nullptr);
    if (!promised) return;
    // The level makes the arrival from the promised resident's state, and the listeners go on that
    // new one.
    Keepling* arrival = _game.level->addKeeplingInCar(promised->isPremium(), promised->state());
    _game.dailyRewardManager->shiftKeeplings();
    arrival->setOrigin(StatisticSource::DAILY_REWARD);
    arrival->addEventListenerOnce(SkelEvents::OUT_OF_CAR, this, &DailyRewardFlow::onKeeplingWalked);
}

// Undoes what sendForKeepling() set up: the bars, the blocked touches and the held promotions.
void DailyRewardFlow::onKeeplingWalked() {
    _game.cutscene->finishCutscene();
    _game.level->onCutsceneOff(nullptr);
    _game.level->setTouchable(true);
    _context.promotionManager().resumeShowingPromotions();
}

}  // namespace skv
