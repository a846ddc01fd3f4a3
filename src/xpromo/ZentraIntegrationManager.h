#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "enums/CurrencyType.h"
#include "enums/Prelude.h"
#include "enums/ZentraStatisticsEvents.h"
#include "enums/ZentraStatisticsTypes.h"
#include "vantor/events/EventDispatcher.h"

namespace skv {

class IContext;
class ResourceEvent;
class Xpromodemo;

// The game's side of the publisher's services: its report lines, the totals per currency, and its screens.
// Sends WINDOW_OPENED, WINDOW_CLOSED, XPROMO_FAILD and LANDING_PAGE_CLOSED.
class ZentraIntegrationManager : public EventDispatcher {
public:
    explicit ZentraIntegrationManager(IContext& context);

    // Composes one line, such as `buy_attempt('BuyFloor13', 'false')`. The English text of an id follows the text.
    void report(std::string_view event, std::string_view text, std::optional<int> textId = std::nullopt,
                std::string_view extra = {}, bool quoted = true);
    // Books a change that has already been added to the balance.
    void reportResourceChange(CurrencyType currency, const ResourceEvent& change);
    // One line for each currency that has changed since the last summary.
    void sendSummaryStats();
    void reportMode(std::string_view mode) { _mode = mode; }
    const std::string& mode() const { return _mode; }

    // Puts the host on the screen or takes it off. The game's sounds are held while it is on.
    void setShowMoreGames(bool show);
    // Announces a landing page, three seconds from now, without showing one.
    void setShowLandingPage(bool ignored);
    void hideLandingPage();
    void hideMoreGames();
    // Suspends the publisher's library for a while.
    void disableXpromo(int seconds);
    void integrationEvents(const Event& status);

    Xpromodemo& xPromo() const { return *_xPromo; }
    bool moreGames() const;
    bool landingPage() const;
    bool isSthUp() const;
    bool isSupported() const { return true; }

private:
    void xPromoStatus(Event& status);
    void announceLandingPage();

    IContext& _context;
    Ref<Xpromodemo> _xPromo;
    std::string _mode;
    std::set<CurrencyType> _changed;
};

}  // namespace skv
