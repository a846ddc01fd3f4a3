/*
 * Books changes to the player's three currencies, at once or after an icon has flown to the top
 * panel. Changes come in as ResourceEvents, from listeners or through change(), and announce()
 * sends their statistic and decides whether they fly. A flight passes through launch(), hover(),
 * dart() and land(), each started by the end of the tween before it, while _inFlight holds the
 * event until it is booked. Until then the balance does not include the gain. Booking works on the
 * context's currency manager, so openAccount() has to run first, and connect() needs the level and
 * the tunnel to exist.
 */
#include "app/CurrencyFlow.h"

#include "app/GameSaver.h"
#include "assets/SoundManager.h"
#include "data/content/Content.h"
#include "data/records/PlayerState.h"
#include "enums/SkelAchievements.h"
#include "enums/StatisticSource.h"
#include "events/ResourceEvent.h"
#include "events/TreasureEvent.h"
#include "hud/GUI.h"
#include "hud/TopPanel.h"
#include "meta/AchievementManager.h"
#include "platform/Random.h"
#include "shelter/Level.h"
#include "social/FriendManager.h"
#include "social/tunnel/Tunnel.h"
#include "tutorial/TutorialEvents.h"
#include "ui/Layers.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "vantor/Vantor.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace skv {
namespace {

constexpr int ICONS_PER_CURRENCY = 8;
// Where the icons land on the screen.
constexpr double PANEL_Y = 40;

// Ties a currency to its event, its balance in the CurrencyManager, the achievement that spending
// it advances, and the x of its place on the panel before the context's offset is added.
struct Currency {
    EventType event;
    int CurrencyManager::*balance;
    int spendingAchievement;
    double panelX;
};

// In the order of CurrencyType.
constexpr std::array<Currency, 3> CURRENCIES = {{
    {SkelEvents::GOLD, &CurrencyManager::gold, SkelAchievements::ACHI50, 0},
    {SkelEvents::PREMIUM_CURRENCY, &CurrencyManager::premium, SkelAchievements::ACHI49, 340},
    {SkelEvents::SOCIAL_CURRENCY, &CurrencyManager::social, SkelAchievements::ACHI51, 40},
}};

// The enum's value is the index, so the table and CurrencyType have to change together; at()
// throws for a value beyond the table.
const Currency& about(CurrencyType currency) {
    return CURRENCIES.at(static_cast<int>(currency));
}

// Whatever is neither gold nor premium counts as social. This is needed because connect() listens
// for SOCIAL, which is not the SOCIAL_CURRENCY of the table.
CurrencyType currencyOf(const Event& event) {
    if (event.type == SkelEvents::GOLD) return CurrencyType::GOLD;
    return event.type == SkelEvents::PREMIUM_CURRENCY ? CurrencyType::PREMIUM : CurrencyType::SOCIAL;
}

}  // namespace

// The pools stand in the order of CurrencyType, because launch() picks one by the enum's value.
CurrencyFlow::CurrencyFlow(Game& game)
    : GameConcern(game),
      _icons{{{_context, "icon_gold", ICONS_PER_CURRENCY},
              {_context, "icon_diamond", ICONS_PER_CURRENCY},
              {_context, "icon_supplies", ICONS_PER_CURRENCY}}} {}

// A record that already has an account keeps its balances. A new account is handed to the context
// right away and filled in place when the parameters arrive, so the context and the record share
// one object throughout.
void CurrencyFlow::openAccount() {
    Ref<CurrencyManager>& account = _context.playerState().currencies;
    if (!account) {
        account = makeRef<CurrencyManager>();
        _context.content()
            .getParameters({"StartDiamondValue", "StartGoldValue", "StartSuppliesValue"})
            ->then(this, [this, account](const ParameterValues& start) {
                account->gold = cut(start["StartGoldValue"]);
                account->social = cut(start["StartSuppliesValue"]);
                account->premium = cut(start["StartDiamondValue"]);
                // The answer may come before the panel has been made.
                if (_game.topPanel) showBalances();
            });
    }
    _context.setCurrencyManager(account);
}

void CurrencyFlow::showBalances() {
    for (const CurrencyType currency : {CurrencyType::GOLD, CurrencyType::SOCIAL, CurrencyType::PREMIUM}) {
        _game.topPanel->setAmount(currency, _context.currencyManager().resourceAmount(currency));
    }
}

void CurrencyFlow::listenTo(EventDispatcher& source) {
    for (const Currency& currency : CURRENCIES) source.addEventListener(currency.event, this, &CurrencyFlow::onChange);
}

// The tunnel has a handler of its own because its icons fly in another layer, with another
// position on the screen.
void CurrencyFlow::connect() {
    _game.level->addEventListener(SkelEvents::SOCIAL, this, &CurrencyFlow::onChange);
    _game.level->addEventListener(SkelEvents::TREASURE_EVENT, this, &CurrencyFlow::onTreasureEvent);
    _game.tunnel->addEventListener(SkelEvents::SOCIAL, this, &CurrencyFlow::onSocialInTunnelChange);
    _context.friendManager().addEventListener(SkelEvents::PREMIUM_CURRENCY, this, &CurrencyFlow::onChange);
}

// Takes the same path as a change that was listened for. Spending is a negative amount:
// change(GOLD, -50, source) sends its statistic and is booked before the call returns.
void CurrencyFlow::change(CurrencyType currency, int amount, std::string_view source, std::optional<Point> from) {
    onChange(*makeRef<ResourceEvent>(about(currency).event, amount, from, source));
}

void CurrencyFlow::onChange(ResourceEvent& event) {
    if (!announce(event)) return book(event);

    // The icons' layer scrolls with the level.
    const CurrencyType currency = currencyOf(event);
    const bool gold = currency == CurrencyType::GOLD;
    // Screen positions become layer positions by taking the scroll off. With a globalY of -200,
    // the panel's y of 40 becomes 240 in the layer, which shows at 40 again.
    const Point scroll{0, _game.level->globalY()};
    SkelSprite* icon =
        launch(event, LayerId::ULTIMATE_TOP, *event.point() - scroll - Point{gold ? _context.offset() : 0, 0},
               Point{_context.offset() + about(currency).panelX, PANEL_Y} - scroll);
    if (!gold || _context.tutorial) icon->highlight();
    if (gold) _game.topPanel->highlightGold();
    // Diamonds sound at the start of the flight, which is why dart() stays silent for them.
    if (currency == CurrencyType::PREMIUM) {
        _game.topPanel->highlightPremium();
        _context.soundManager().startSound(SkelSounds::FLYING_DIAMOND_ON_HUD);
    }
}

void CurrencyFlow::onSocialInTunnelChange(ResourceEvent& event) {
    if (!announce(event)) return book(event);
    const SkelLayer& layer = _context.layers().layer(LayerId::TUNNEL_ULTIMATE_TOP);
    launch(event, LayerId::TUNNEL_ULTIMATE_TOP, *event.point() - Point{layer.globalX(), layer.globalY()},
           {_context.offset() + about(CurrencyType::SOCIAL).panelX, PANEL_Y})
        ->highlight();
}

// Call this once for each change, as every call sends a statistic.
bool CurrencyFlow::announce(ResourceEvent& event) {
    const CurrencyType currency = currencyOf(event);
    const bool gold = currency == CurrencyType::GOLD;
    StatFields extra;
    // Premium changes carry the floor type even when it is empty, gold only when there is one.
    if (currency == CurrencyType::PREMIUM || (gold && !event.floorType().empty()))
        extra["floor_type"] = event.floorType();
    _context.statistics().sendResourceStatistic(toString(currency), event.source(), event.amount(), extra);
    if (gold && event.amount() > 0) _context.soundManager().startSound(SkelSounds::COLLECT_GOLD);

    const bool canFly = event.point() && _game.topPanel;
    // Gold flies even with an amount of 0, the others from 1 upwards. A loss never flies, whatever
    // its point.
    return canFly && event.amount() >= (gold ? 0 : 1);
}

// The icon drops, hovers while it spins, and darts to the panel. It lets touches through, both on its way and when it
// has faded out at the panel: it stays in its layer, which scrolls with the level and lies above the windows.
SkelSprite* CurrencyFlow::launch(ResourceEvent& event, LayerId layer, Point from, Point to) {
    const Ref<SkelSprite> icon = _icons.at(static_cast<int>(currencyOf(event))).getObject();
    _context.layers().addToLayer(icon, layer);
    // An icon from the pool may have flown before and been left faded out and turned by -20, so
    // everything a flight changes is set anew.
    icon->setPosition(from);
    icon->setTouchable(false);
    icon->setVisible(true);
    icon->setAlpha(1);
    icon->setRotation(0);
    icon->setScale(1);
    // Keeps the event alive during the flight, after the caller's reference is gone. The reference
    // is made from a plain address, so the event must come from makeRef and not from the stack.
    _inFlight.emplace_back(&event);
    _context.engine()
        .tween(icon, 0.1)
        .y(from.y + 80)
        .onComplete(this, &CurrencyFlow::hover, icon, _inFlight.back(), to);
    return icon;
}

// Starts where the drop ended, 80 below the start: from a y of 300 the icon falls to 380, then
// rises to 320.
void CurrencyFlow::hover(Ref<SkelSprite> icon, Ref<ResourceEvent> event, Point to) {
    Vantor& engine = _context.engine();
    engine.tween(icon, 0.7, Transitions::EASE_IN_BOUNCE)
        .y(icon->y() - 60)
        .onComplete(this, &CurrencyFlow::dart, icon, event, to);
    const bool elastic = _context.random().below(2);
    // Only the rise leads on to dart(). The spin takes 0.1 seconds longer and so runs on through
    // the dart.
    engine.tween(icon, 0.8, elastic ? Transitions::EASE_OUT_IN_ELASTIC : Transitions::EASE_IN_OUT_BACK).rotation(-20);
}

void CurrencyFlow::dart(Ref<SkelSprite> icon, Ref<ResourceEvent> event, Point to) {
    const CurrencyType currency = currencyOf(*event);
    if (event->amount() > 0 && currency != CurrencyType::PREMIUM) {
        _context.soundManager().startSound(currency == CurrencyType::GOLD ? SkelSounds::FLYING_GOLD_ON_HUD
                                                                          : SkelSounds::FLYING_SUPPLIES_ON_HUD);
    }
    _context.engine().tween(icon, 0.1).moveTo(to.x, to.y).alpha(0).onComplete(this, &CurrencyFlow::land, event);
}

// The event is taken by value because landAll() passes the list's own front element, which
// removeFirst() erases; a reference would dangle.
void CurrencyFlow::land(Ref<ResourceEvent> event) {
    // An event that landAll() has booked is no longer in the list, so its icon's late arrival
    // stops here and is not paid twice.
    if (!removeFirst(_inFlight, event)) return;
    book(*event);
    // Sent after booking, so that listeners see the new balance.
    _game.level->dispatch(CURRENCY_LANDED);
}

void CurrencyFlow::landAll() {
    while (!_inFlight.empty()) land(_inFlight.front());
}

// Whoever spends has checked that the player can pay.
void CurrencyFlow::book(const ResourceEvent& event) {
    const CurrencyType currency = currencyOf(event);
    const double amount = event.amount();
    int& balance = _context.currencyManager().*about(currency).balance;
    // The sum is made in double, so it cannot overflow an int before cut() makes it whole.
    balance = cut(balance + amount);
    if (_game.topPanel) _game.topPanel->setAmount(currency, balance);
    _context.zentraIntegrationManager().reportResourceChange(currency, event);
    if (amount < 0) _context.achievementManager().progressAchievement(about(currency).spendingAchievement, 1, -amount);

    if (currency != CurrencyType::PREMIUM) return;
    if (amount > 0) _context.soundManager().startSound(SkelSounds::DIAMOND_GAIN);
    // Only diamonds save the game at once. Whatever belongs to the same purchase must be in the
    // record before this point.
    _game.saver->save();
}

void CurrencyFlow::onTreasureEvent(TreasureEvent& treasure) {
    const std::array<std::pair<CurrencyType, int>, 3> rewards = {{{CurrencyType::PREMIUM, treasure.diamondsValue()},
                                                                  {CurrencyType::SOCIAL, treasure.suppliesValue()},
                                                                  {CurrencyType::GOLD, treasure.goldValue()}}};
    // Without a reward nothing would fly and no animation would end, so the level is told
    // directly.
    if (std::ranges::none_of(rewards, [](const auto& reward) { return reward.second > 0; })) {
        return _game.level->onTreasureRewardAnimationComplete();
    }
    // Listens before the rewards set off, so that an early end is not missed, and only once,
    // though up to three may fly.
    _game.topPanel->addEventListenerOnce(SkelEvents::ANIMATION_COMPLETE, this,
                                         &CurrencyFlow::onTreasureRewardAnimationComplete);
    for (const auto& [currency, amount] : rewards) {
        // Zero rewards are left out here, since announce() would let a gold reward of 0 fly.
        if (amount > 0) change(currency, amount, StatisticSource::TREASURE, treasure.animationStartingPoint());
    }
    _game.gui->hideControls();
}

void CurrencyFlow::onTreasureRewardAnimationComplete() {
    _game.level->onTreasureRewardAnimationComplete();
    _game.gui->showControls();
}

}  // namespace skv
