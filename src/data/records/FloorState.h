#pragma once

#include <optional>
#include <vector>

#include "data/records/Record.h"
#include "enums/BuildingState.h"
#include "enums/FloorType.h"
#include "enums/ProductionStateType.h"
#include "enums/TrainingStateType.h"

namespace skv {

// One goods slot of a production floor.
class ProductionState final : public Record {
public:
    std::string_view alias() const override { return "ProductionState"; }
    void describe(Fields& fields) override;

    // The good's row in the table Goods.
    int id = 0;
    // The floor's place among the production floors, from 1.
    int floor = 0;
    // 1 to 3.
    int slot = 0;
    ProductionStateType state = ProductionStateType::FREE;
    // Each is 0 while nothing of the kind is running.
    Millis productionFinishTime = 0;
    Millis sellingFinishTime = 0;
    bool unlocked = false;
};

// Where an expert floor stands in its round of training.
class TrainingState final : public Record {
public:
    std::string_view alias() const override { return "TrainingState"; }
    void describe(Fields& fields) override;

    TrainingStateType state = TrainingStateType::FREE;
    Millis finishTrainingPreparationTime = 0;
};

// When friends visit a tunnel floor.
class TunnelState final : public Record {
public:
    std::string_view alias() const override { return "TunnelState"; }
    void describe(Fields& fields) override;

    Millis nextKeeplingDrawTime = 0;
    Millis nextKeeplingArrivalTime = 0;
    int numberOfKeeplingsLeftToArrive = 0;
};

class FloorState final : public Record {
public:
    std::string_view alias() const override { return "FloorState"; }
    void describe(Fields& fields) override;

    // The design's row in Floors, FloorPremium or CrossPromotion; 0 for tunnel and expert floors.
    int id = 0;
    // From 1 at the top.
    int nr = 0;
    FloorType type{};
    std::vector<Ref<ProductionState>> productions;
    Ref<TrainingState> training = makeRef<TrainingState>();
    // Tunnel floors only.
    Ref<TunnelState> tunnelState;
    // None until construction starts.
    std::optional<Millis> buildingFinishTime;
    BuildingState buildingState = BuildingState::IN_PROGRESS;
    // In diamonds.
    int floorFinishNowPrice = 0;
    bool floorCanFinishNow = true;
    bool isPremium = false;
    bool isPromotion = false;
    // A text id.
    int name = 0;
};

}  // namespace skv
