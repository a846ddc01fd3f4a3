/*
 * Turns what happens in the game into report lines for the publisher, and turns the state of the
 * publisher's screens into window events for the game. The lines are composed in report and handed
 * to the _xPromo host. A change of currency is classified, added to a running total in the
 * player's state and reported at once; its currency is also marked, and the next sendSummaryStats
 * reports the totals and clears the mark. Calls that show or hide screens go to the same host,
 * whose status events come back through xPromoStatus.
 */
#include "xpromo/ZentraIntegrationManager.h"

#include <algorithm>
#include <cctype>

#include "assets/SoundManager.h"
#include "context/IContext.h"
#include "data/records/CurrencyManager.h"
#include "data/records/PlayerState.h"
#include "enums/StatisticSource.h"
#include "events/ResourceEvent.h"
#include "lang/Language.h"
#include "vantor/Vantor.h"
#include "xpromo/Xpromodemo.h"

namespace skv {
namespace {

using Events = ZentraStatisticsEvents;
using Types = ZentraStatisticsTypes;
using View = XpromodemoAbstractView;

constexpr double LANDING_PAGE_DELAY = 3;

// Decides whether report may leave an item without quotes. Empty text counts as a number, and so
// do hexadecimal digits after "0x".
bool readsAsNumber(std::string_view text) {
    text = platform::trim(text);
    if (text.empty()) return true;
    if (text.size() > 2 && text.starts_with("0x")) {
        return std::ranges::all_of(text.substr(2), [](unsigned char c) { return std::isxdigit(c); });
    }
    if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
    // One sign has been taken off by now, and a second minus is refused here: "-5" passes as "5",
    // while "--5" arrives as "-5" and fails.
    return text == "Infinity" || (!text.starts_with('-') && platform::parseNumber(text));
}

// The total that a change counts towards, and what the publisher calls it.
struct Booking {
    PlayerState::Sum sum;
    std::string kind;
};

// The order of the tests matters. An amount of zero or less is spent whatever its source, and
// bought currency is recognised before the test for premium, which would otherwise book it as a
// gift.
Booking classify(CurrencyType currency, int amount, std::string_view source) {
    const auto withSource = [&](std::string_view kind) { return concat(kind, '_', source); };
    if (amount <= 0) {
        // These two sources have a kind of their own, sent without the source after it.
        if (source == StatisticSource::SPEED_UP_CELEBRITY)
            return {PlayerState::SPENT, concat(Types::SPENT_SPEED_UP_EXPERT)};
        if (source == StatisticSource::BOUGHT_WORKAHOLIC) return {PlayerState::SPENT, concat(Types::SPENT_WORKAHOLIC)};
        return {PlayerState::SPENT,
                withSource(source == StatisticSource::BUY_FLOOR_PREMIUM ? Types::SPENT_BUY_FLOOR : Types::SPENT)};
    }
    if (source == StatisticSource::MONEY) return {PlayerState::BOUGHT, withSource(Types::BOUGHT)};
    if (source == StatisticSource::DAILY_REWARD) return {PlayerState::GIFTED, withSource(Types::GIFTED_DAILY)};
    if (source == StatisticSource::MARKETING_POPUP) return {PlayerState::GIFTED, concat(Types::GIFTED_MARKETING)};
    // Premium currency that was not bought counts as a gift from any source, so it never reaches
    // the earned total.
    if (currency == CurrencyType::PREMIUM || source == StatisticSource::TREASURE ||
        source == StatisticSource::PROMOTION || source == StatisticSource::ACHIEVEMENT) {
        return {PlayerState::GIFTED, withSource(Types::GIFTED)};
    }
    return {PlayerState::EARNED, withSource(Types::EARNED)};
}

}  // namespace

ZentraIntegrationManager::ZentraIntegrationManager(IContext& context)
    : _context(context), _xPromo(makeRef<Xpromodemo>(context)) {
    for (const EventType status : {View::XPROMO_UIOpened, View::XPROMO_UIClosed, View::XPROMO_UIFailed}) {
        _xPromo->addEventListener(status, this, &ZentraIntegrationManager::xPromoStatus);
    }
}

void ZentraIntegrationManager::report(std::string_view event, std::string_view text, std::optional<int> textId,
                                      std::string_view extra, bool quoted) {
    // An extra alone is not enough to send a line.
    if (text.empty() && !textId) return;
    std::string item(text);
    if (textId) {
        std::string name = _context.english().getText(*textId);
        // An apostrophe would end the quoted item early. "Baker's Shop" becomes "BakersShop". The
        // text passed in by the caller is left as it is.
        std::erase_if(name, [](char c) { return c == ' ' || c == '\''; });
        item += name;
    }
    // Keeps what stands before the first carriage return. Without one, find returns npos, which
    // erase would reject with an exception, so min turns it into the size and nothing is erased.
    item.erase(std::min(item.find('\r'), item.size()));

    if (!extra.empty()) {
        // With an extra, both parts are quoted, even if they are numbers or the caller asked for
        // no quotes.
        item = concat('\'', item, "', '", extra, '\'');
    } else if (quoted && event != Events::INC_LEVEL && !readsAsNumber(item)) {
        item = concat('\'', item, '\'');
    }
    _xPromo->raport(concat(event, '(', item, ")\n"));
}

void ZentraIntegrationManager::reportResourceChange(CurrencyType currency, const ResourceEvent& change) {
    const auto [sum, kind] = classify(currency, change.amount(), change.source());
    int& total = _context.playerState().summaryStats[currency][sum];
    // Totals grow by the size of the change, spending included: a change of -30 takes a spent
    // total of 100 to 130.
    total = cut(total + std::fabs(change.amount()));
    _changed.insert(currency);

    const int balance = _context.currencyManager().resourceAmount(currency);
    // The line brings its own quotes and commas, so report must not quote it again as one item.
    report(Events::RESOURCE_CHANGE,
           concat('\'', toString(currency), "', ", change.amount(), ", ", balance, ", '", kind, '\''), {}, {}, false);
}

void ZentraIntegrationManager::sendSummaryStats() {
    for (const CurrencyType currency : {CurrencyType::GOLD, CurrencyType::SOCIAL, CurrencyType::PREMIUM}) {
        // The erase tests the mark and clears it in one step, so a second call without changes in
        // between sends nothing.
        if (!_changed.erase(currency)) continue;
        std::string line = concat('\'', toString(currency), "', ", _context.currencyManager().resourceAmount(currency));
        for (const int total : _context.playerState().summaryStats[currency]) line += concat(", ", total);
        report(Events::RESOURCE_CHANGE_SUMMARY, line, {}, {}, false);
    }
}

void ZentraIntegrationManager::setShowMoreGames(bool show) {
    _xPromo->setOnStage(show && !_context.isAndroidDevice());
    show ? _context.soundManager().holdAllSounds() : _context.soundManager().resumeHoldedSounds();
}

void ZentraIntegrationManager::setShowLandingPage(bool) {
    // The announcement is scheduled on each call, whatever the argument says.
    _context.engine().delay(LANDING_PAGE_DELAY, this, &ZentraIntegrationManager::announceLandingPage);
}

// Sends both events back to back, so listeners that wait for a window to open and close go through
// the full cycle.
void ZentraIntegrationManager::announceLandingPage() {
    dispatch(SkelEvents::WINDOW_OPENED);
    dispatch(SkelEvents::WINDOW_CLOSED);
}

void ZentraIntegrationManager::hideLandingPage() {
    _xPromo->hideLandingPage();
    _xPromo->setOnStage(false);
}

void ZentraIntegrationManager::hideMoreGames() {
    _xPromo->hideMoreGames();
    _xPromo->setOnStage(false);
}

void ZentraIntegrationManager::disableXpromo(int seconds) {
    _xPromo->onAppDeactivate();
    // The host is told that the app has gone and, after the given seconds, that it is back.
    _context.engine().delay(seconds, _xPromo.get(), &Xpromodemo::onAppActivate);
}

void ZentraIntegrationManager::integrationEvents(const Event& status) {
    if (status.type == "LANDING_CLOSED") dispatch(SkelEvents::LANDING_PAGE_CLOSED);
}

bool ZentraIntegrationManager::moreGames() const {
    return _xPromo->moreGames();
}

bool ZentraIntegrationManager::landingPage() const {
    return _xPromo->landingPage();
}

bool ZentraIntegrationManager::isSthUp() const {
    return _xPromo->shownView();
}

void ZentraIntegrationManager::xPromoStatus(Event& status) {
    logInfo("xpromo status ", status.type);
    if (status.type == View::XPROMO_UIOpened) dispatch(SkelEvents::WINDOW_OPENED);
    if (status.type == View::XPROMO_UIClosed) dispatch(SkelEvents::WINDOW_CLOSED);
    // A failure has its own event and is not followed by WINDOW_CLOSED from here.
    if (status.type == View::XPROMO_UIFailed) dispatch(SkelEvents::XPROMO_FAILD);
}

}  // namespace skv
