/*
 * Adds floors to the shelter and sees them through building and opening. Saved floors come in
 * through restore(), which only registers them and reattaches the listeners they still need; new
 * ones go through initFloor(), which also moves an expert in, counts achievements and starts the
 * build. Both paths meet in onFloorAdded(), where the managers, the floor count and the next price
 * are brought up to date. A new floor then sets off a chain: treasures first, then the assessment,
 * and last the promotion, if no assessment takes its place.
 */
#include "shelter/level/FloorBuilder.h"

#include "data/records/TutorialState.h"
#include "enums/SkelAchievements.h"
#include "enums/StatisticSource.h"
#include "enums/ZentraStatisticsEvents.h"
#include "events/FloorBuildFinishedEvent.h"
#include "events/ResourceEvent.h"
#include "meta/AchievementManager.h"
#include "meta/TreasureManager.h"
#include "presentation/CheatManager.h"
#include "residents/Celebrity.h"
#include "residents/CelebrityFloorManager.h"
#include "residents/ExpertAssessmentManager.h"
#include "residents/KeeplingFactory.h"
#include "residents/arrivals/KeeplingQueueManager.h"
#include "shelter/Background.h"
#include "shelter/floors/CelebrityFloor.h"
#include "shelter/floors/ConstructFloor.h"
#include "shelter/floors/FloorFactory.h"
#include "shelter/floors/ResidentialFloor.h"
#include "shelter/floors/ResidentialFloorManager.h"
#include "shelter/level/FloorPurchase.h"
#include "shelter/level/FloorTaps.h"
#include "shelter/level/Population.h"
#include "shelter/production/ProductionFloor.h"
#include "shop/PromotionManager.h"
#include "social/tunnel/TunnelManager.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace skv {
using Id = SkelAchievements;

void FloorBuilder::restore(const std::vector<Ref<FloorState>>& records) {
    // The count starts at 1 and onFloorAdded() adds one for each record, so three saved floors
    // leave it at 4.
    _context.floorsCount = 1;
    for (const auto& record : records) {
        Floor& floor = *_shelter.floorFactory->addFloor(record);
        onFloorAdded(floor);
        floor.justBuilt = false;
        // Only floors still shut get this listener; for the others the opening has already been
        // reported and rewarded.
        if (!floor.isOpened()) floor.addEventListenerOnce(SkelEvents::FLOOR_OPENED, this, &FloorBuilder::onFloorOpened);
        // A build that was under way when saved can still finish and cost premium currency, so it
        // needs the listeners that initFloor() gives a new floor.
        if (floor.buildingState() == BuildingState::IN_PROGRESS) {
            floor.addEventListenerOnce(SkelEvents::FLOOR_BUILT, this, &FloorBuilder::onFloorBuilt);
            forward(floor, {SkelEvents::NOT_ENOUGH_FUNDS});
        }
    }
}

Floor& FloorBuilder::buildFloor(FloorType type, const PremiumFloor& premium, int id) {
    Floor& floor = *_shelter.floorFactory->buildFloor(type, premium);
    // A negative id keeps the one the factory gave. The id must be set before initFloor(), because
    // moveExpertIn() may use it to choose the expert.
    if (id >= 0) floor.setId(id);
    initFloor(floor);
    return floor;
}

void FloorBuilder::digTunnelIfDue() {
    // Asks about the place the next floor would take: with 9 floors it asks about number 10. If
    // that is a tunnel's place the tunnel is built now, so callers must do this before adding
    // their own floor.
    if (_shelter.tunnelManager->isTunnel(count(*_shelter.floors) + 1)) buildFloor(FloorType::TUNNEL);
}

void FloorBuilder::buildPromotionFloor(int id) {
    digTunnelIfDue();
    Floor& floor = *_shelter.floorFactory->buildPromotionFloor(id);
    reportBuilt(floor);
    present(floor);
}

// Adds the floor without wiring it: its listeners, its place in the managers and the floor count
// come only with present(). Being CLOSED, it will not start a build there either.
Floor& FloorBuilder::addOfferFloor(int id, FloorType type, bool premium) {
    digTunnelIfDue();
    const auto record = makeRef<FloorState>();
    record->id = id;
    record->type = type;
    record->buildingState = BuildingState::CLOSED;
    record->isPremium = premium;
    return *_shelter.floorFactory->addFloor(record);
}

void FloorBuilder::present(Floor& floor) {
    // Comes before the move to the floor, so that an opening brought about by the move finds
    // onFloorOpened() listening.
    initFloor(floor);
    _level.gotoFloor(floor);
}

void FloorBuilder::initFloor(Floor& floor) {
    floor.addEventListenerOnce(SkelEvents::FLOOR_OPENED, this, &FloorBuilder::onFloorOpened);
    forward(floor, {SkelEvents::NOT_ENOUGH_FUNDS});
    _shelter.queue->onNewFloorCreated(&floor);

    // Tested first, so an expert floor never counts towards ACHI55, whatever else it may be.
    if (as<CelebrityFloor>(&floor)) {
        moveExpertIn(floor);
    } else if (as<ResidentialFloor>(&floor)) {
        _context.achievementManager().progressAchievement(Id::ACHI55, 2, 1);
    } else if (as<ProductionFloor>(&floor) && !floor.isPremium()) {
        _context.achievementManager().progressAchievement(Id::ACHI55, 1, 1);
    }
    // Comes after moveExpertIn(), so celebrityManager receives an expert floor with its expert, if
    // one was found, already inside.
    onFloorAdded(floor);
    positionConstructionFloor();
    showFloorsLeftToAssessment();

    if (floor.type() != FloorType::TUNNEL && floor.buildingState() != BuildingState::CLOSED) {
        // Still the terms on which this floor was sold: those of the next one come later.
        const NewFloorRow& terms = _shelter.floorPurchase->terms();
        // Attached before startBuild(), so that a build finishing at once is still heard.
        floor.addEventListenerOnce(SkelEvents::FLOOR_BUILT, this, &FloorBuilder::onFloorBuilt);
        floor.startBuild(terms.buildTimeHours, terms.speedUp, terms.speedTimeCost);
    }

    TreasureManager& treasures = *_shelter.treasureManager;
    // Attached before onFloorBuilt(), which may complete the event straight away; without the
    // answer START_BUILDING_FLOOR would not be sent from here.
    treasures.addEventListenerOnce(SkelEvents::TREASURE_EVENT_COMPLETED, this, &FloorBuilder::onTreasureEventComplete);
    treasures.onFloorBuilt();
}

void FloorBuilder::moveExpertIn(Floor& floor) {
    Ref<Celebrity> expert;
    if (_context.cheatManager().addingCelebrityManually) {
        const auto record = makeRef<CelebrityState>();
        // The floor's id doubles as the celebrity's, so the expert created matches the floor.
        record->celebrityId = floor.id();
        expert = as<Celebrity>(_context.keeplingFactory().createKeepling(record));
    } else {
        expert = _shelter.queue->addWaitingCelebrityToFloor();
    }
    // With no expert to be had the floor simply stays empty.
    if (!expert) return;
    expert->onCelebrityFloorBuilt();
    _shelter.population->addLivingKeepling(*expert);
    floor.addKeepling(expert);
    expert->sendMovieInStats(StatisticSource::GROUND, floor);
}

void FloorBuilder::onFloorAdded(Floor& floor) {
    // The background may not exist yet when floors are added.
    if (_shelter.dirt) _shelter.dirt->addFloor();
    _shelter.tunnelManager->add(floor);
    if (auto* expertFloor = as<CelebrityFloor>(&floor)) _shelter.celebrityManager->addFloor(expertFloor);
    if (auto* residential = as<ResidentialFloor>(&floor)) _shelter.residentialManager->addFloor(residential);
    // Raised before the price is worked out below, so that anything there that reads the count
    // already includes this floor.
    ++_context.floorsCount;
    floor.addEventListener(SkelEvents::FLOOR_CLICKED, _shelter.floorTaps.get(), &FloorTaps::onFloorClicked);
    _shelter.floorPurchase->getNewFloorPrice();
}

void FloorBuilder::positionConstructionFloor() {
    const FloorList& floors = *_shelter.floors;
    // The slot goes below the last floor. With no floors it gets false and 0, and back() is not
    // touched.
    _shelter.digSlot->positionFloor(!floors.empty(), floors.empty() ? 0 : floors.back()->y());
}

void FloorBuilder::showFloorsLeftToAssessment() {
    _shelter.digSlot->setFloorsLeftToAssessment(_shelter.assessmentManager->getFloorsLeftToAssessment());
}

void FloorBuilder::onFloorBuilt(FloorBuildFinishedEvent& event) {
    const int cost = event.premiumCost();
    // A build that ended without premium currency has nothing to charge or report.
    if (cost <= 0) return;
    reportFloorPayment(StatisticSource::SPEED_UP_FLOOR, CurrencyType::PREMIUM, cost);
    // Adding the level's y turns the floor's position into one on screen: a floor at 900 with the
    // level at -600 gives 900 - 600 + 100 = 400.
    const Point onScreen{event.floor()->x() + 300, event.floor()->y() + _level.y() + 100};
    // Spending is sent as a negative amount, so a cost of 5 goes out as -5.
    _level.dispatch<ResourceEvent>(SkelEvents::PREMIUM_CURRENCY, -cost, onScreen, StatisticSource::SPEED_UP_FLOOR);
}

void FloorBuilder::reportBuilt(const Floor& floor) const {
    constexpr bool IMPORTANT = true;
    _context.statistics().sendActionStatistics("floor_built",
                                               {{"floor_type", static_cast<int>(floor.type())},
                                                {"floor_specialty", floor.floorName()},
                                                {"number", floor.number()}},
                                               IMPORTANT);
}

void FloorBuilder::onFloorOpened(Event& event) {
    Floor& floor = *as<Floor>(event.currentTarget);
    reportBuilt(floor);
    _context.zentraIntegrationManager().report(ZentraStatisticsEvents::INC_LEVEL, concat(_level.levelInFloors()));
    _shelter.queue->onNewFloorOpened();
    _shelter.promotionManager->onFloorOpened(floor);

    AchievementManager& achievements = _context.achievementManager();
    // A tunnel advances these tiers as well as the general ones below.
    if (floor.type() == FloorType::TUNNEL) achievements.progressTiers({Id::ACHI28, Id::ACHI29});
    achievements.progressTiers({Id::ACHI56, Id::ACHI57, Id::ACHI58, Id::ACHI59});
}

void FloorBuilder::onTreasureEventComplete() {
    // Set up before the assessment runs, so that what it sends during onFloorBuilt() reaches the
    // level.
    forward(*_shelter.assessmentManager, {SkelEvents::SAVE_GAME, SkelEvents::PREMIUM_CURRENCY});
    const bool assessing = _shelter.assessmentManager->onFloorBuilt();
    _level.dispatch(SkelEvents::START_BUILDING_FLOOR);
    if (!assessing) offerConstructionPromotion();
}

// The rewards land whatever the player is doing; the promotion then waits for him to be free.
void FloorBuilder::offerConstructionPromotion() {
    if (constructionPromotionDue()) _level.dispatch(SkelEvents::START_CONSTRUCTION_PROMOTION);
}

bool FloorBuilder::constructionPromotionDue() const {
    // Reads the last floor, so the list must not be empty.
    const Floor& newest = *_shelter.floors->back();
    const bool canBeHurried = newest.type() != FloorType::TUNNEL && !newest.isPromotion() && newest.canBeSpeededUp() &&
                              newest.buildingState() == BuildingState::IN_PROGRESS;
    // The number of floors is compared with a minimum: one fewer than _constructionPromotionCount
    // and the offer is held back, exactly that many and it may go out.
    return canBeHurried && !_context.tutorialState().constructionPromotionCompleted &&
           count(*_shelter.floors) >= _constructionPromotionCount;
}

}  // namespace skv
