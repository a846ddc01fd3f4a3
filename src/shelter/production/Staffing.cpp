/*
 * Hires and fires workers for production floors at the request of the production window. Who works
 * where is read from each resident's work floor number, so no worker lists are kept here. A hire
 * travels as one Hire value from the request, through a confirmation if one is due, to takeUp or
 * buyWorkaholic; a dismissal ends in fire. One stored function holds what OK will do, so one
 * question can be pending at a time. Both paths end by refreshing the window through the manager.
 */
#include "shelter/production/Staffing.h"

#include "assets/SoundManager.h"
#include "context/DeviceInfo.h"
#include "enums/CurrencyType.h"
#include "events/KeeplingEvent.h"
#include "events/ResourceEvent.h"
#include "events/TeleportKeeplingEvent.h"
#include "lang/Language.h"
#include "meta/AchievementManager.h"
#include "popups/production/PremiumHireConfirmationWindow.h"
#include "popups/production/WorkaholicHireConfirmationWindow.h"
#include "residents/Celebrity.h"
#include "residents/KeeplingFactory.h"
#include "residents/Workaholic.h"
#include "residents/WorkaholicHiredFx.h"
#include "shelter/Level.h"
#include "shelter/floors/ResidentialFloor.h"
#include "shelter/production/ProductionFloor.h"
#include "shelter/production/ProductionManager.h"
#include "ui/Layers.h"
#include "ui/windows/ConfirmationWindow.h"
#include "ui/windows/WindowManager.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

// The next worker's card takes the place of a fired one's, so the second half of a double click would fire again.
constexpr double DOUBLE_CLICK_SECONDS = 0.4;

// Numbers start at 1 and the list at 0, so number 3 is floors[2]. Zero, a negative number or one
// past the end gives null.
Floor* floorNumbered(const FloorList& floors, int number) {
    return number >= 1 && number <= count(floors) ? floors[number - 1].get() : nullptr;
}

}  // namespace

Staffing::Staffing(IContext& context, ProductionManager& manager, const Ref<KeeplingList>& keeplings,
                   const Ref<FloorList>& floors, Level* level)
    : _context(context), _manager(&manager), _keeplings(keeplings), _floors(floors), _level(level) {}

// Who works where

ProductionFloor* Staffing::workFloorOf(const Keepling& keepling) const {
    return as<ProductionFloor>(floorNumbered(*_floors, keepling.workFloor()));
}

std::vector<Ref<Keepling>> Staffing::workersOf(const ProductionFloor& floor) const {
    std::vector<Ref<Keepling>> workers;
    for (const auto& keepling : *_keeplings) {
        if (keepling->workFloor() == floor.number()) workers.push_back(keepling);
    }
    return workers;
}

Candidates Staffing::candidatesFor(const ProductionFloor& floor) {
    Candidates candidates;
    for (const auto& keepling : *_keeplings) {
        if (as<Celebrity>(keepling) || as<Workaholic>(keepling) || keepling->workFloor() == floor.number()) continue;
        const Floor* whereabouts = floorNumbered(*_floors, keepling->currentFloor());
        if (!whereabouts || whereabouts->type() == FloorType::TUNNEL) continue;
        (keepling->workFloor() < 0 ? candidates.unemployed : candidates.employed).push_back(keepling);
    }
    // Pairs compare their first part first, so a matching speciality outranks any skill: a
    // specialist with skill 2 comes before another resident with skill 9. Among equals the stable
    // sorts keep the order of the level's list.
    const auto fitness = [&floor](const Ref<Keepling>& keepling) {
        return std::pair(keepling->speciality() == floor.floorName(), keepling->getSkill(floor.type()));
    };
    std::ranges::stable_sort(candidates.unemployed, std::greater(), fitness);
    std::ranges::stable_sort(candidates.employed, std::greater(), fitness);

    // The earlier offer has to be disposed of before the field is overwritten. A workaholic who
    // was bought has left the field, so this does not touch one with a job.
    withdrawOffer();
    _workaholicOnOffer = _context.keeplingFactory().createRandomWorkaholic(floor.floorName(), floor.type());
    candidates.workaholic = _workaholicOnOffer;
    return candidates;
}

void Staffing::withdrawOffer() {
    if (_workaholicOnOffer) _context.keeplingFactory().disposeKeepling(std::exchange(_workaholicOnOffer, nullptr));
}

void Staffing::removeKeepling(Keepling* keepling) {
    if (Floor* floor = floorNumbered(*_floors, keepling->workFloor())) floor->removeKeepling(keepling);
}

// Confirmations

void Staffing::awaitAnswer(Window& confirmation, std::function<void()> onOk) {
    _onOk = std::move(onOk);
    confirmation.addEventListenerOnce(SkelEvents::OK, this, &Staffing::onAnswer);
    confirmation.addEventListenerOnce(SkelEvents::CANCEL, this, &Staffing::onAnswer);
}

void Staffing::onAnswer(Event& event) {
    // Taken out before it runs, which frees the slot for work that asks a further question. After
    // a cancel the work is dropped.
    const auto onOk = std::exchange(_onOk, nullptr);
    if (event.type == SkelEvents::CANCEL) {
        _manager->refreshWindow();
    } else if (onOk) {
        onOk();
    }
}

void Staffing::offerToFinishProduction(Keepling& worker, const Ref<ProductionFloor>& floor,
                                       std::function<void()> work) {
    // The price is fixed as the question is asked. On OK it is charged only if production still
    // runs; if the funds then fall short, the production goes on and the work is dropped.
    const int cost = floor->finishNowCost();
    const auto confirmation = _context.windowManager().open<PremiumHireConfirmationWindow>();
    confirmation->init(*worker.avatar(), cost);
    awaitAnswer(*confirmation, [this, floor, cost, work = std::move(work)] {
        if (floor->inProduction()) {
            if (!_manager->checkFunds(CurrencyType::PREMIUM, cost)) return;
            // Finished ahead of the charge, because the charge saves the game and the save has to
            // show the production as done.
            floor->finishProduction();
            _manager->dispatch<ResourceEvent>(SkelEvents::PREMIUM_CURRENCY, -cost, std::nullopt,
                                              StatisticSource::PRODUCTION);
        }
        work();
    });
}

// Hiring

void Staffing::onHireKeepling(KeeplingEvent& event) {
    const Ref<Keepling> keepling = event.keepling();
    ProductionFloor* floor = _manager->getFloor();
    // A resident's work floor changes when the portrait lands, so until then workersOf still
    // reports the place as free. Refusing requests during the flight keeps a second hire from
    // overfilling the floor.
    if (_portraitInFlight || count(workersOf(*floor)) >= ProductionFloor::MAX_WORKERS) return;
    _context.engine().removeTweens(keepling);
    DeviceInfo::log("Production Window / onHireKeepling");

    const Window& window = *as<Window>(event.currentTarget);
    const Point row = event.position().value_or(Point{});
    const Hire hire{keepling,
                    floor,
                    {row.x - window.globalX() - _context.offset(), row.y},
                    {window.x(), window.y()},
                    event.parameter()};
    WindowManager& windows = _context.windowManager();

    // Somebody with a job is poached after a question, a workaholic is bought after another, and a
    // resident without a job is hired at once.
    if (const Ref<ProductionFloor> from = workFloorOf(*keepling)) {
        const auto poachNow = [this, hire, from] { poach(hire, *from); };
        if (from->inProduction()) return offerToFinishProduction(*keepling, from, poachNow);
        const auto confirmation = windows.open<ConfirmationWindow>();
        Language& language = _context.language();
        confirmation->init(language.getText(text::HireEmployedQuestion, language.getText(from->floorName())),
                           *keepling->avatar());
        awaitAnswer(*confirmation, poachNow);
    } else if (auto* workaholic = as<Workaholic>(keepling)) {
        const auto confirmation = windows.open<WorkaholicHireConfirmationWindow>();
        confirmation->init(*workaholic);
        awaitAnswer(*confirmation, [this, hire, cost = workaholic->hireCost()] { buyWorkaholic(hire, cost); });
        windows.dispatch(WorkaholicHireConfirmationWindow::INITIALISED);
    } else {
        hireResident(hire);
    }
}

// Joining and leaving are counted separately. For a specialist moving between two floors of their
// speciality, +1 and -1 cancel out; a move to another kind of floor leaves -1.
void Staffing::poach(const Hire& hire, const ProductionFloor& from) {
    hire.keepling->sendFireStats(from);
    hireResident(hire);
    countSpecialist(*hire.keepling, from, -1);
}

void Staffing::hireResident(const Hire& hire) {
    hire.keepling->sendHireStats(*hire.floor);

    const Ref<SkelSprite> portrait = hire.keepling->avatar();
    portrait->setPosition(hire.start);
    portrait->setTouchable(false);
    portrait->highlight();
    _context.layers().addToLayer(portrait, LayerId::TEXT);
    _portraitInFlight = true;

    Vantor& engine = _context.engine();
    // The sideways move takes 0.35 s. The vertical one goes to window.y - 75 in 0.25 s and to
    // window.y + 10 in another 0.25 s, so the portrait is in its column before it lands at 0.5 s.
    // Tab 2 lies 85 + 105 * 2 = 295 from the window's corner.
    engine.tween(portrait, 0.35).x(hire.window.x + 85 + 105 * hire.tab);
    engine.tween(portrait, 0.25, Transitions::EASE_OUT).y(hire.window.y - 75).onComplete(this, [this, portrait, hire] {
        _context.engine()
            .tween(portrait, 0.25, Transitions::EASE_OUT_BOUNCE)
            .y(hire.window.y + 10)
            .onComplete(this, [this, portrait, hire] {
                _context.layers().discard(portrait);
                _portraitInFlight = false;
                takeUp(hire);
            });
    });
    countSpecialist(*hire.keepling, *hire.floor, +1);
}

void Staffing::takeUp(const Hire& hire) {
    // The flight took half a second, in which the manager may have gone or the resident may have
    // left the shelter.
    if (!_manager || !contains(*_keeplings, hire.keepling)) return;
    // The old floor is found and left first, while the resident's work floor number still names
    // it.
    if (ProductionFloor* from = workFloorOf(*hire.keepling)) {
        from->finishProduction();
        from->removeKeepling(hire.keepling);
    }
    // Only now, so that a hire that comes to nothing leaves the place on the old floor as it was.
    hire.keepling->setTab(hire.tab);
    hire.floor->addKeeplingFromTheRight(hire.keepling);
    welcome();
}

void Staffing::buyWorkaholic(const Hire& hire, int cost) {
    // A refresh while the question was open disposes of this workaholic and offers another, so the
    // purchase lapses. Testing that first also avoids a NOT_ENOUGH_FUNDS for an offer that is
    // gone.
    if (hire.keepling != _workaholicOnOffer || !_manager->checkFunds(CurrencyType::PREMIUM, cost)) return;
    Keepling& workaholic = *hire.keepling;
    ProductionFloor& floor = *hire.floor;

    // The charge saves the game, and that save must hold what was paid for.
    _workaholicOnOffer = nullptr;
    // A workaholic lives where it works, so home and work floor are the same number.
    workaholic.setHomeFloor(floor.number());
    workaholic.setWorkFloor(floor.number());
    workaholic.setTab(hire.tab);
    _keeplings->push_back(hire.keepling);

    _manager->dispatch<ResourceEvent>(SkelEvents::PREMIUM_CURRENCY, -cost, std::nullopt,
                                      StatisticSource::BOUGHT_WORKAHOLIC);
    _context.statistics().sendPaymentStatistics("workaholic", cost, toString(CurrencyType::PREMIUM), 0, 0,
                                                {{"cost", cost}});
    workaholic.sendHireStats(floor);
    workaholic.sendMovieInStats(StatisticSource::BOUGHT_WORKAHOLIC, floor);

    const auto scene = makeRef<WorkaholicHiredFx>(_context, floor, workaholic, *_level);
    // Attached before init, so that events the scene sends while starting reach the manager.
    for (const EventType type : {SkelEvents::CENTER_FLOOR, SkelEvents::CUTSCENE_ON, SkelEvents::CUTSCENE_OFF}) {
        scene->addEventListener(type, _manager.get(), &ProductionManager::relay);
    }
    scene->init();
    _manager->dispatch<TeleportKeeplingEvent>(hire.keepling, floor.number());
    welcome();
    countSpecialist(workaholic, floor, +1);
    if (Window* window = _context.windowManager().getWindowByType(SkelWindows::PRODUCTION_WINDOW)) {
        window->closeWindow();
    }
}

void Staffing::welcome() {
    // With nobody left out of work, this hire may have taken the last one, which affects every
    // floor's marker.
    if (_context.numberOfFreeKeeplings == 0) checkAllFloors();
    _manager->refreshWindow();
    _context.soundManager().startPlayingRandomHireKeeplingSound();
}

// Firing

void Staffing::onFireKeepling(KeeplingEvent& event) {
    const Ref<Keepling>& worker = event.keepling();
    const Ref<ProductionFloor> floor = workFloorOf(*worker);
    if (!floor || _justFired) return;
    if (floor->inProduction()) {
        offerToFinishProduction(*worker, floor, [this, worker, floor] { fire(worker, *floor); });
    } else {
        fire(worker, *floor);
    }
}

void Staffing::fire(const Ref<Keepling>& worker, const ProductionFloor& floor) {
    _justFired = true;
    _context.engine().delay(DOUBLE_CLICK_SECONDS, this, [this] { _justFired = false; });

    worker->sendFireStats(floor);
    // Before a workaholic goes for good, and its record with it.
    countSpecialist(*worker, floor, -1);
    if (as<Workaholic>(worker)) {
        removeWorkaholic(worker);
    } else if (auto* home = as<ResidentialFloor>(floorNumbered(*_floors, worker->homeFloor()))) {
        home->moveKeeplingToResidential(worker);
    }
    _context.soundManager().startSound(SkelSounds::KEEPLING_FIRE);
    // The step from none to one out of work is what changes the markers; with two or more,
    // somebody was free before.
    if (_context.numberOfFreeKeeplings == 1) checkAllFloors();
    _manager->refreshWindow();
}

void Staffing::removeWorkaholic(const Ref<Keepling>& workaholic) {
    workaholic->removeKeepling();
    // The floor is found through the work floor number, so this must run before the number is
    // cleared. Disposal comes last, after the floor and the list have let go.
    removeKeepling(workaholic);
    workaholic->setWorkFloor(NO_FLOOR);
    workaholic->dispatch(SkelEvents::KEEPLING_REMOVED_FROM_FLOOR);
    removeFirst(*_keeplings, workaholic);
    _context.keeplingFactory().disposeKeepling(workaholic);
}

// Follows the specialists now at work, not the hires ever made: a dismissal takes back the step a
// hire gave. All three achievements move together.
void Staffing::countSpecialist(const Keepling& keepling, const ProductionFloor& floor, int change) const {
    if (keepling.speciality() != floor.floorName()) return;
    _context.achievementManager().progressTiers(
        {SkelAchievements::ACHI7, SkelAchievements::ACHI8, SkelAchievements::ACHI9}, change);
}

// The hire markers of all floors hang on whether anybody is out of work.
void Staffing::checkAllFloors() const {
    for (const auto& floor : _floors->snapshot()) {
        if (as<ProductionFloor>(floor)) floor->checkState();
    }
}

}  // namespace skv
