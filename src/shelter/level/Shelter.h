/*
 * Gives the concerns of the level one shared place to find the game context, the level, the floors
 * and each other, with two lookups over the floor list. Its constructor sets only the context and
 * the level; the other members are assigned one by one during set-up, so code may read a member
 * only after the step that assigns it.
 */
#pragma once

#include <vector>

#include "context/IContext.h"
#include "shelter/Lists.h"

namespace skv {

class AmbientSound;
class Background;
class Camera;
class CelebrityFloorManager;
class ConstructFloor;
class Elevator;
class ElevatorService;
class ExpertAssessmentManager;
class FloorBuilder;
class FloorFactory;
class FloorPurchase;
class FloorTaps;
class GroundLevel;
class KeeplingQueueManager;
class Level;
class NextKeeplingSign;
class OfferDelivery;
class Population;
class ProductionManager;
class ResidentialFloorManager;
class SignTaps;
class StreetTrip;
class ToDoManager;
class TrainingTrip;
class TreasureManager;
class TunnelManager;
class VisitorTrip;
class WorkaholicTrip;

// All that the level owns, in the one place where its concerns reach it and one another. ShelterSetUp fills it.
struct Shelter {
    Shelter(IContext& context, Level& level) : context(context), level(level) {}

    // Counts from 1. Null for the street, and past the last floor.
    Floor* floor(int number) const {
        // Entry 0 holds floor 1: with five floors, 5 gives entry 4, while 0 and 6 give null. The
        // list itself must be set before the first call.
        return number >= 1 && number <= count(*floors) ? (*floors)[number - 1].get() : nullptr;
    }
    // The floors of one class, from the top down.
    template <class Kind>
    std::vector<Kind*> floorsOf() const {
        std::vector<Kind*> found;
        for (const auto& floor : *floors) {
            // A floor of another class is passed over, so the result may be empty. The pointers do
            // not own the floors.
            if (Kind* ofKind = as<Kind>(floor)) found.push_back(ofKind);
        }
        return found;
    }

    // Held as references, so both must outlive this struct.
    IContext& context;
    Level& level;

    Ref<FloorList> floors;
    Ref<KeeplingList> keeplings;
    Ref<GroundLevel> ground;
    Ref<Background> dirt;
    Ref<ConstructFloor> digSlot;
    Ref<Elevator> elevator;
    Ref<NextKeeplingSign> sign;

    Ref<ToDoManager> todoManager;
    Ref<FloorFactory> floorFactory;
    Ref<ProductionManager> productionManager;
    Ref<ResidentialFloorManager> residentialManager;
    Ref<CelebrityFloorManager> celebrityManager;
    Ref<KeeplingQueueManager> queue;
    Ref<TunnelManager> tunnelManager;
    Ref<ExpertAssessmentManager> assessmentManager;
    Ref<TreasureManager> treasureManager;
    Ref<PromotionManager> promotionManager;

    Ref<Camera> camera;
    Ref<AmbientSound> ambientSound;
    Ref<Population> population;
    Ref<FloorPurchase> floorPurchase;
    Ref<FloorBuilder> floorBuilder;
    Ref<FloorTaps> floorTaps;
    Ref<ElevatorService> elevatorService;
    Ref<StreetTrip> streetTrip;
    Ref<VisitorTrip> visitorTrip;
    Ref<TrainingTrip> trainingTrip;
    Ref<WorkaholicTrip> workaholicTrip;
    Ref<OfferDelivery> offerDelivery;
    Ref<SignTaps> signTaps;
};

}  // namespace skv
