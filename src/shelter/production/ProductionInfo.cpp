/*
 * Fills a goods slot from two separate requests, one for the good's name and picture and one for
 * its times, prices and reward. The slot counts as ready once both have been answered, in
 * whichever order. On a premium floor a third request follows the second and replaces the reward
 * and both times.
 */
#include "shelter/production/ProductionInfo.h"

#include "assets/IImageManager.h"
#include "data/content/Content.h"
#include "events/SkelEvents.h"
#include "ui/SkelSprite.h"

namespace skv {
namespace {

int secondsIn(double minutes) {
    // Half a minute gives 30 seconds; 0.99 minutes are 59.4 and give 59.
    return cut(minutes * 60);
}

}  // namespace

ProductionInfo::ProductionInfo(IContext& context, const Ref<ProductionState>& state, bool isPremium)
    : _context(context), _state(state), _isPremium(isPremium) {
    context.content().getGood(state->id)->then(this, &ProductionInfo::onGood);
    context.content().getProduction(state->floor, state->slot)->then(this, &ProductionInfo::onParameters);
}

void ProductionInfo::refresh() {
    _context.content().getProduction(_state->floor, _state->slot)->then(this, &ProductionInfo::onRefreshed);
}

int ProductionInfo::speedCost() const {
    // During production the price covers the sale as well, hence the separate value and the higher
    // minimum.
    return state() == ProductionStateType::PRODUCTION ? std::max(_speedCostAll, LEAST_PRODUCTION_SPEED_COST)
                                                      : std::max(_speedCost, LEAST_SELLING_SPEED_COST);
}

int ProductionInfo::secondsLeft(Millis deadline, int fullTime) const {
    // 2500 milliseconds before the deadline the answer is 2.
    return deadline > 0 ? roundDown(static_cast<double>(deadline - _context.now()) / 1000) : fullTime;
}

void ProductionInfo::onGood(const GoodRow& good) {
    _name = good.nameId;
    _file = good.fileName;
    // Asked for now, so that it is cached before a row or an effect shows it.
    _context.imageManager().getCompressedSprite(_file, _context.texturesPath() + "/");
    _nameLoaded = true;
    announceIfReady();
}

void ProductionInfo::onParameters(const ProductionRow& row) {
    take(row);
    _speedCostAll = row.speedCostAll;
    // Has to follow take(), which sets the time from the row. A refresh leaves this step out, and
    // so restores the normal time.
    if (_context.tutorial && _state->floor == 1) _productionTime = TUTORIAL_PRODUCTION_SECONDS;
    if (row.unlockCost == 0) unlock();
    if (_isPremium) {
        fetchPremiumParameters();
    } else {
        onParametersComplete();
    }
}

void ProductionInfo::onRefreshed(const ProductionRow& row) {
    take(row);
    // Here READY is sent a second time, while an ordinary floor's refresh passes silently.
    if (_isPremium) fetchPremiumParameters();
}

void ProductionInfo::take(const ProductionRow& row) {
    _reward = row.reward;
    _unlockCost = row.unlockCost;
    _productionTime = secondsIn(row.productionTimeMin);
    _sellingTime = secondsIn(row.sellingTimeMin);
    _speedCost = row.speedCost;
}

void ProductionInfo::fetchPremiumParameters() {
    // Slot 2 asks for PremiumFloorGood2ProductionTime, PremiumFloorGood2SellTime and
    // PremiumFloorGood2Gold.
    const std::string good = concat("PremiumFloorGood", _state->slot);
    const std::string productionTime = good + "ProductionTime";
    const std::string sellingTime = good + "SellTime";
    const std::string gold = good + "Gold";
    _context.content()
        .fetchParameters({productionTime, sellingTime, gold})
        ->then(this, [=, this](const ParameterValues& values) {
            _reward = cut(values[gold]);
            _productionTime = secondsIn(values[productionTime]);
            _sellingTime = secondsIn(values[sellingTime]);
            onParametersComplete();
        });
}

void ProductionInfo::onParametersComplete() {
    _productionLoaded = true;
    announceIfReady();
}

void ProductionInfo::announceIfReady() {
    if (!_nameLoaded || !_productionLoaded) return;
    _ready = true;
    dispatch(SkelEvents::READY);
}

}  // namespace skv
