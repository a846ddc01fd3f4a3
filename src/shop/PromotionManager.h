#pragma once

#include <optional>
#include <vector>

#include "data/content/Rows.h"
#include "data/records/PromotionsState.h"
#include "events/PromotionEvent.h"
#include "shelter/Lists.h"
#include "vantor/events/EventDispatcher.h"

namespace skv {

class FloorFactory;
class IContext;
class PromotionTeaser;
class PromotionWindow;

// Runs the timed offers: chooses one when the moment is right, shows its teaser and its window, and takes payment.
// Sends PROMOTION_BOUGHT for the level to apply, PREMIUM_CURRENCY, NOT_ENOUGH_FUNDS, PURCHASE and WINDOW_DISPOSED.
class PromotionManager : public EventDispatcher {
public:
    PromotionManager(IContext& context, const Ref<FloorList>& floors, const Ref<PromotionsState>& state,
                     const Ref<FloorFactory>& floorFactory);

    void tick(double elapsedMillis);
    bool canStartPromotions() const;
    void onFloorOpened(Floor& floor);
    // Starts an offer without testing any condition.
    void startPromotion(PromotionTypes type);
    // Credits the offer that is sold as this shop item, also when it has ended meanwhile.
    void buyPromotionByPremiumShopId(int premiumShopId);

    void onTutorialStarted() { endPromotion(); }
    void onSwitchToTunnel() { endPromotion(); }
    void holdShowingPromotions() { _holdPromotions = true; }
    void resumeShowingPromotions() { _holdPromotions = false; }

    const Ref<PromotionsState>& promotionsState() const { return _state; }
    PromotionTeaser* teaser() const { return _popupTeaser; }

private:
    static constexpr int FREQUENCY_OF_TRIGGER_CHECK = 1000;

    bool isDue(PromotionTypes type) const;
    std::optional<PromotionTypes> choosePromotion() const;
    std::optional<PromotionTypes> chooseByProduction() const;
    // The designs that have not been built yet: of homes, or of production floors.
    std::vector<FloorRow> freeDesigns(bool residential) const;
    // Draws what the offer gives. Where no design is left, its floor id stays 0.
    Ref<Promotion> compose(const PromotionRow& row) const;

    void showTeaser(const PromotionRow& row);
    void removeTeaser();
    void onTeaserTapped();
    void onTeaserDismissed();
    void onBoughtWithDiamonds(PromotionEvent& event);
    void onStorePurchase(const PromotionRow& row);
    void endPromotion();

    IContext& _context;
    Ref<FloorList> _floors;
    Ref<PromotionsState> _state;
    Ref<FloorFactory> _floorFactory;

    int _timeToTriggerCheck = FREQUENCY_OF_TRIGGER_CHECK;
    int _limitOfPromotionsForSession = -1;
    int _promotionsThisSession = 0;
    bool _holdPromotions = true;

    bool _promotionIsUp = false;
    std::optional<PromotionRow> _currentPromotionData;
    Ref<PromotionTeaser> _popupTeaser;
    int _timeLeftToHideTeaser = 0;
    Weak<PromotionWindow> _promotionWindow;
    std::vector<Ref<Promotion>> _promotionsWaitingForPayment;
};

}  // namespace skv
