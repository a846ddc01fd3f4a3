#pragma once

#include <string>

#include "context/IContext.h"
#include "data/records/FloorState.h"

namespace skv {

struct GoodRow;
struct ParameterValues;
struct ProductionRow;

// The live view of one goods slot: its saved record, and what the content says about it.
// It loads itself, and sends READY when all is in.
class ProductionInfo : public EventDispatcher {
public:
    // What the goods of the first production floor take while a tutorial runs.
    static constexpr int TUTORIAL_PRODUCTION_SECONDS = 5;
    static constexpr int LEAST_PRODUCTION_SPEED_COST = 3;
    static constexpr int LEAST_SELLING_SPEED_COST = 2;

    ProductionInfo(IContext& context, const Ref<ProductionState>& state, bool isPremium);

    bool ready() const { return _ready; }
    // Reads the parameters again, which ends the tutorial's short production time.
    void refresh();

    // The good, the text id of its name, and its picture.
    int id() const { return _state->id; }
    int name() const { return _name; }
    const std::string& file() const { return _file; }

    ProductionStateType state() const { return _state->state; }
    void setState(ProductionStateType state) { _state->state = state; }
    Millis productionFinishTime() const { return _state->productionFinishTime; }
    void setProductionFinishTime(Millis time) { _state->productionFinishTime = time; }
    Millis sellingFinishTime() const { return _state->sellingFinishTime; }
    void setSellingFinishTime(Millis time) { _state->sellingFinishTime = time; }

    // In seconds.
    int productionTime() const { return _productionTime; }
    int sellingTime() const { return _sellingTime; }
    // Whole seconds, negative past the deadline; the full time while there is no deadline.
    int productionTimeLeft() const { return secondsLeft(productionFinishTime(), _productionTime); }
    int sellingTimeLeft() const { return secondsLeft(sellingFinishTime(), _sellingTime); }

    // Gold, before the workers' bonus.
    int reward() const { return _reward; }
    // The diamonds that finish the slot now.
    int speedCost() const;
    // In supplies.
    int unlockCost() const { return _unlockCost; }
    bool unlocked() const { return _state->unlocked; }
    void unlock() { _state->unlocked = true; }

private:
    int secondsLeft(Millis deadline, int fullTime) const;
    void onGood(const GoodRow& good);
    void onParameters(const ProductionRow& row);
    void onRefreshed(const ProductionRow& row);
    void take(const ProductionRow& row);
    void fetchPremiumParameters();
    void onParametersComplete();
    void announceIfReady();

    IContext& _context;
    int _name = 0;
    std::string _file;
    int _reward = 0;
    int _unlockCost = 2;
    int _productionTime = 0;
    int _sellingTime = 0;
    Ref<ProductionState> _state;
    int _speedCost = LEAST_SELLING_SPEED_COST;
    int _speedCostAll = LEAST_PRODUCTION_SPEED_COST;
    bool _ready = false;
    bool _nameLoaded = false;
    bool _productionLoaded = false;
    bool _isPremium;
};

}  // namespace skv
