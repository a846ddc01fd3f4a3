/*
 * Keeps the people of the shelter: brings them back from saved records, moves newcomers in, drives
 * them by ticks and removes those who leave. Residents are in the shelter's shared list, which
 * gives the headcount, and passers-by in a list of its own. Records name floors by number, so the
 * floors have to stand before restore is called. Whoever leaves is taken out of the managers and
 * both lists before being disposed of.
 */
#include "shelter/level/Population.h"

#include "enums/SkelAchievements.h"
#include "events/KeeplingEvent.h"
#include "meta/AchievementManager.h"
#include "platform/Random.h"
#include "residents/Celebrity.h"
#include "residents/KeeplingFactory.h"
#include "shelter/floors/CelebrityFloor.h"
#include "shelter/floors/ResidentialFloor.h"
#include "shelter/floors/ResidentialFloorManager.h"
#include "shelter/production/ProductionFloor.h"
#include "shelter/production/ProductionManager.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

// A save can list one record twice, and two residents must not share it.
std::vector<Ref<KeeplingState>> withOwnRecords(const std::vector<Ref<KeeplingState>>& saved) {
    std::vector<Ref<KeeplingState>> records;
    for (Ref<KeeplingState> record : saved) {
        // Records that are missing or have a negative home floor are left out.
        if (!record || record->homeFloor() < 0) continue;
        if (contains(records, record)) {
            const Ref<KeeplingState> first = record;
            // The copy needs the class of its original, because restore tells experts from
            // residents by it. A list of A, B, A comes out as A, B and a copy of A.
            record =
                as<CelebrityState>(first) ? Ref<KeeplingState>(makeRef<CelebrityState>()) : makeRef<KeeplingState>();
            first->clone(*record);
        }
        records.push_back(record);
    }
    return records;
}

}  // namespace

void Population::restore(const std::vector<Ref<KeeplingState>>& records) {
    for (const auto& record : withOwnRecords(records)) {
        if (as<CelebrityState>(record)) {
            restoreExpert(record);
        } else {
            restoreResident(record);
        }
    }
}

void Population::restoreExpert(const Ref<KeeplingState>& record) {
    auto* home = as<CelebrityFloor>(_shelter.floor(record->homeFloor()));
    // An expert floor is home to one. If two records name floor 4, the second expert goes to the
    // first vacant expert floor, say 9, and home, work and starting floor all become 9.
    if (!home || home->numberOfKeeplings() > 0) {
        const auto floors = _shelter.floorsOf<CelebrityFloor>();
        const auto vacant = std::ranges::find(floors, 0, &Floor::numberOfKeeplings);
        if (vacant != floors.end()) {
            home = *vacant;
            record->setHomeFloor(home->number());
            record->workFloor = record->startingFloor = home->number();
        }
    }
    if (!home) return;

    const auto expert = _context.keeplingFactory().createKeepling(record);
    _shelter.keeplings->push_back(expert);
    appearOn(*home, *expert);
}

void Population::restoreResident(const Ref<KeeplingState>& record) {
    // A workaholic's home is the floor that she works on, and a visitor's the tunnel floor on which he waits.
    Floor* home = _shelter.floor(record->homeFloor());
    const bool habitable = as<ResidentialFloor>(home) || as<ProductionFloor>(home) ||
                           (record->bonus && home && home->type() == FloorType::TUNNEL);
    // A resident whose home is gone, of the wrong kind or full is not brought back.
    if (!habitable || home->numberOfKeeplingsThatCanBeAdded() <= 0) return;

    Floor* work = _shelter.floor(record->workFloor);
    // Losing the workplace does not cost the resident the home: with home 3 and work on 8, where
    // no production floor stands, she returns to 3 without a job.
    if (record->workFloor > 0 && work != home && !as<ProductionFloor>(work)) {
        work = nullptr;
        record->workFloor = NO_FLOOR;
        record->tab = 0;
    }
    // A gift for a floor that is not there is drawn afresh.
    if (record->bonus && !_shelter.floor(record->desiredFloor)) record->bonus->type.clear();
    // The record has to be put right before this, as the keepling is made from it.
    const auto resident = _context.keeplingFactory().createKeepling(record);
    _shelter.keeplings->push_back(resident);
    appearOn(*home, *resident);
    // Skipped when she works where she lives, since appearOn has already added her to that floor.
    if (work && work != home) work->addKeepling(resident);
}

void Population::appearOn(Floor& floor, Keepling& keepling) {
    // Places the keepling at a random spot from 200 up: a draw of 0.25 gives 300.
    keepling.setX(200 + _context.random().next() * 400);
    keepling.hideHud(false);
    keepling.addToLayer();
    floor.addKeepling(&keepling);
}

// Someone in both lists would be ticked twice for the same stretch of time.
void Population::tick(double elapsedMillis) {
    for (const auto& keepling : _walk.over(*_shelter.keeplings)) keepling->tick(elapsedMillis);
    for (const auto& keepling : _walk.over(_notResidentialKeeplings)) keepling->tick(elapsedMillis);
}

void Population::addLivingKeepling(Keepling& keepling) {
    // Safe to call for a resident who is listed already: no second entry is made, and the
    // headcount stays right.
    if (!contains(*_shelter.keeplings, &keepling)) _shelter.keeplings->push_back(&keepling);
    reportHeadcount();
}

void Population::settle(Keepling& keepling, Floor& floor, std::string_view source) {
    addLivingKeepling(keepling);
    keepling.setHomeFloor(floor.number());
    appearOn(floor, keepling);
    keepling.sendMovieInStats(source, floor);
}

void Population::addPasserBy(Keepling& keepling) {
    // Entered in one list before leaving the other, so there is no moment at which the keepling is
    // in neither.
    _notResidentialKeeplings.push_back(&keepling);
    removeFirst(*_shelter.keeplings, &keepling);
}

void Population::watchExit(Floor& floor) {
    floor.addEventListener(SkelEvents::ON_KEEPLING_LEFT_TO_THE_RIGHT, this, &Population::onKeeplingRemoved);
}

void Population::onKeeplingRemoved(KeeplingEvent& event) {
    Keepling* keepling = event.keepling();
    // Experts stay in the shelter's list when they walk off to the right.
    if (as<Celebrity>(keepling)) return;
    _shelter.productionManager->removeKeepling(keepling);
    _shelter.residentialManager->removeKeepling(keepling);
    removeFirst(*_shelter.keeplings, keepling);
    removeFirst(_notResidentialKeeplings, keepling);
    keepling->removeKeepling();
    // Running tweens are stopped before the disposal, or they would go on changing a keepling that
    // is no longer in use.
    _context.engine().removeTweens(keepling);
    _context.keeplingFactory().disposeKeepling(keepling);
    // Comes after the removal, so that the count no longer includes the one who left.
    reportHeadcount();
}

void Population::reportHeadcount() const {
    using Id = SkelAchievements;
    _context.achievementManager().setTiers({Id::ACHI35, Id::ACHI36, Id::ACHI37, Id::ACHI38, Id::ACHI39},
                                           count(*_shelter.keeplings));
}

}  // namespace skv
