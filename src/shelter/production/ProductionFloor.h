#pragma once

#include <array>

#include "shelter/floors/Floor.h"
#include "shelter/production/ProductionInfo.h"

namespace skv {

class InstantProduceFX;

// A floor on which up to three workers make up to three goods. The production manager decides when a slot moves on;
// the floor carries that out and shows it. It sends READY_TO_SELL, COLLECT, and FX_FINISHED after an instant
// production.
class ProductionFloor : public Floor {
public:
    static constexpr int MAX_WORKERS = 3;
    static constexpr int MAX_SLOTS = 3;

    // The ordinal is the floor's place among the production floors, from 1.
    ProductionFloor(IContext& context, const Ref<FloorState>& state, int ordinal);

    void setId(int id) override;
    void highlight() override;
    void greyOut() override;
    void checkState() override;

    void addKeepling(Keepling* keepling) override;
    void addKeeplingFromTheRight(Keepling* keepling) override;
    void removeKeepling(Keepling* keepling) override;
    void addBonus(Keepling* visitor) override;
    void onTrainingMode(Celebrity* celebrity) override;
    void onTrainingModeOff() override;
    bool hasKeeplingsReadyToBeTrained(const Celebrity& celebrity) const;

    // The production starts once the good has flown from that point of the stage to the clock.
    void produce(ProductionInfo* slot, Point from) override;
    void instantProduce(ProductionInfo* slot, SkelSprite* avatar) override;
    void readyToSell(ProductionInfo* slot) override;
    void startSelling(ProductionInfo* slot) override;
    void sell(ProductionInfo* slot) override;
    // Frees the slot, and answers its reward with the workers' bonus.
    int collect(ProductionInfo* slot) override;
    int collectCount(ProductionInfo* slot) const override;
    int getKeeplingsBonus(const ProductionInfo* slot) const;
    void finishProduction() override;
    void finishSelling() override;
    // The diamonds that finish the running production.
    int finishNowCost() const;
    void onBasicTutorialEnded();

    bool inProduction() const override { return isProducing(); }
    bool isProducing() const { return hasSlotIn(ProductionStateType::PRODUCTION); }
    bool isReadyToSell() const { return hasSlotIn(ProductionStateType::READY_TO_SELL); }
    bool isSelling() const { return hasSlotIn(ProductionStateType::SELL); }
    bool isCollect() const { return hasSlotIn(ProductionStateType::COLLECT); }
    bool hasLocked() const;
    bool allSlotsFree() const;
    bool isInstantProduce() const { return _instantProduce; }
    // One good at a time: none starts while another flies to the clock, is being made or waits to be sold.
    bool isBusy() const { return _startingProduction || isProducing() || isReadyToSell(); }

    // The good's picture at full size, laid over the goods marker, and the point of the canvas where it will sit.
    SkelSprite* prepareSelling(const ProductionInfo* slot);
    Point getMiniSlotPos(const ProductionInfo* slot) const;
    // On the stage.
    Point getGoldIconTopLeft() const;

protected:
    void setKeepling(Keepling* keepling) override;
    void keeplingArrivedFromTheRight(Keepling* keepling) override;

private:
    bool hasSlotIn(ProductionStateType state) const;
    int slotIndex(const ProductionInfo* slot) const;
    void requestGoods();
    void onGoods(const std::vector<int>& goods);
    void makeSlots();
    void onSlotReady();
    void setSlotState(ProductionInfo* slot, ProductionStateType state);
    void countAsHired(const Keepling& keepling);
    void showMoods();
    void showClock();
    void showSeats();
    void showMarkers();
    SkelSprite* addGoodPicture(const ProductionInfo* slot, Point at, double scale);
    Point placeOf(const Marker& marker) const;
    void onInstantProduceFinished(Event& event);

    int _numberOfProductionFloors;
    // The bonus, in per cent of the reward, for each skill level from 1.
    std::array<int, 10> _keeplingsProductionBonus{};
    // The pictures of the goods on sale, by slot.
    std::array<Ref<SkelSprite>, MAX_SLOTS> _slots;
    Ref<InstantProduceFX> _instantProduce;
    bool _startingProduction = false;
};

}  // namespace skv
