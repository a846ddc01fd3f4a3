#pragma once

#include "context/IContext.h"
#include "shelter/Lists.h"

namespace skv {

class Level;
class ProductionEvent;
class ProductionFloor;
class Staffing;
enum class CurrencyType;

// Runs the round of goods on all production floors: what a tap does, the buttons of the production window, and the
// deadlines. The floors carry the changes out.
// It sends GOLD, PREMIUM_CURRENCY, SOCIAL_CURRENCY, NOT_ENOUGH_FUNDS, SET_LEVEL_Y, RESTORE_LEVEL_Y,
// SHOW_GOLD_TOP_PANEL, SHOW_SOCIAL_TOP_PANEL, START_PRODUCTION_PROMOTION, START_SELLING_PROMOTION and
// START_UNLOCK_PROMOTION, and for a hired workaholic CENTER_FLOOR, CUTSCENE_ON, CUTSCENE_OFF and
// TELEPORT_KEEPLING_TO_PRODUCTION_FLOOR.
class ProductionManager : public EventDispatcher {
public:
    ProductionManager(IContext& context, const Ref<KeeplingList>& keeplings, const Ref<FloorList>& floors,
                      Level* level);

    // Sends a finished good to sale and collects what has been sold; with neither, opens the production window.
    void onFloorClicked(ProductionFloor* floor);
    // Moves the slots past their deadlines.
    void tick(double elapsedMillis);
    // The gold that waits on all floors.
    int getCollectCount() const;
    // The production floor tapped last; null before the first tap.
    ProductionFloor* getFloor() const { return _floor; }
    const Ref<FloorList>& getFloors() const { return _floors; }
    // Takes a resident who leaves the shelter off its work floor.
    void removeKeepling(Keepling* keepling);

    // Fills the open production window afresh, with a new workaholic on offer.
    void refreshWindow();
    // Sends NOT_ENOUGH_FUNDS when the answer is no.
    bool checkFunds(CurrencyType currency, int cost);

private:
    void continueSelling(bool gathered);
    bool gatherProduction();
    bool collect();
    void sellAndCollect();
    void openWindow();
    void startPromotion();
    void closeWindow();
    Keepling* drawInstantWorker() const;
    void reportPayment(std::string_view package, int count, CurrencyType currency, int cost) const;

    void onWindowRemoved();
    void onProduce(ProductionEvent& event);
    void onUnlock(ProductionEvent& event);
    void onBuy(ProductionEvent& event);
    void onSell();
    void onCollect();

    IContext& _context;
    Ref<FloorList> _floors;
    Weak<Level> _level;
    Ref<Staffing> _staffing;
    Ref<ProductionFloor> _floor;
    // The chance of an instant production, for each worker whose speciality the floor is.
    double _instantProduceParam = 0;
    int _tutorialSuppliesPromotionWindowCount = 0;
};

}  // namespace skv
