/*
 * Drives expert floors through preparation and training, with _floor as the one whose expert is
 * meant throughout. A tap opens either the preparation window or training mode; in the latter a
 * floor and then a worker are chosen, and a TrainingFx plays the lesson. When it finishes, the
 * floors leave training mode and the expert walks home. The first floor to open may have to wait
 * in _nextFloor, so each path that ends a use of _floor clears its own mark before calling
 * takeNextFloor.
 */
#include "residents/CelebrityFloorManager.h"

#include "data/records/CurrencyManager.h"
#include "events/FloorEvent.h"
#include "events/KeeplingEvent.h"
#include "events/NotEnoughFundsEvent.h"
#include "events/ResourceEvent.h"
#include "events/SetClockEvent.h"
#include "events/SetLevelYEvent.h"
#include "events/TrainingEvent.h"
#include "events/TrainingFxFinishedEvent.h"
#include "popups/experts/CelebrityFloorWindow.h"
#include "popups/experts/CelebrityReadyToTrainWindow.h"
#include "popups/experts/ChooseKeeplingToTrainWindow.h"
#include "popups/experts/TrainingNotices.h"
#include "residents/Celebrity.h"
#include "residents/TrainingFx.h"
#include "shelter/floors/CelebrityFloor.h"
#include "ui/windows/WindowManager.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"

namespace skv {
namespace {

// Where a floor's top is put: above the bottom of the screen for its own window, and below the top for a notice.
constexpr double ABOVE_FLOOR_WINDOW = 878;
constexpr double ABOVE_NOTICE = 138;

}  // namespace

CelebrityFloorManager::CelebrityFloorManager(IContext& context, const Ref<KeeplingList>& keeplings,
                                             const Ref<FloorList>& floors)
    : _context(context), _keeplings(keeplings), _floors(floors) {}

void CelebrityFloorManager::init() {
    // Loops over a snapshot, so a change to the list during checkState does not disturb the loop.
    for (const auto& floor : _floors->snapshot()) {
        if (as<CelebrityFloor>(floor)) floor->checkState();
    }
}

void CelebrityFloorManager::addFloor(CelebrityFloor* floor) {
    // Tested before the floor is added, so the listener goes to the first floor alone, the one
    // that front() returns in the handler.
    if (_celebrityFloors.empty()) {
        floor->addEventListenerOnce(SkelEvents::FLOOR_OPENING, this, &CelebrityFloorManager::onFirstFloorOpening);
    }
    _celebrityFloors.emplace_back(floor);
}

// A training under way goes on with the expert who was sent for, and an open window speaks for its own expert: the
// floor that opened is taken up when they are over.
void CelebrityFloorManager::onFirstFloorOpening() {
    const Ref<CelebrityFloor>& first = _celebrityFloors.front();
    (floorInUse() ? _nextFloor : _floor) = first;
    const bool anyoneWorks = std::ranges::any_of(*_floors, [](const auto& floor) {
        return contains(PRODUCTION_FLOOR_TYPES, floor->type()) && floor->numberOfKeeplings() > 0;
    });
    // The check also stores the candidate's floor, so floor() is up to date when the tutorial
    // starts.
    if (anyoneWorks && thereIsKeeplingToTrain(first->celebrity())) dispatch(SkelEvents::START_CELEBRITY_TUTORIAL);
}

bool CelebrityFloorManager::floorInUse() const {
    return _expertSentFor || _floorWindow;
}

void CelebrityFloorManager::takeNextFloor() {
    // Does nothing while the current floor is in use. The exchange empties _nextFloor, so a
    // waiting floor is taken up once.
    if (_nextFloor && !floorInUse()) _floor = std::exchange(_nextFloor, nullptr);
}

CelebrityFloor* CelebrityFloorManager::getFloor(int index) const {
    return index >= 0 && index < count(_celebrityFloors) ? _celebrityFloors[index].get() : nullptr;
}

Celebrity* CelebrityFloorManager::getTrainingCelebrity() const {
    return _floor ? _floor->celebrity() : nullptr;
}

Floor& CelebrityFloorManager::floorNumbered(int number) const {
    // Floor numbers start at 1 and list positions at 0: floor 3 is at position 2. The number must
    // belong to an existing floor.
    return *_floors->at(number - 1);
}

void CelebrityFloorManager::onFloorClicked(CelebrityFloor* floor) {
    // Set before the checks, so getTrainingCelebrity() follows the tap even when no window opens.
    _floor = floor;
    // Outside the tutorial, an expert who is still on the way home cannot be used.
    if (!floor->celebrity() || (!floor->keeplingIsBackAtFloor() && !_context.tutorial)) return;
    if (floor->trainingState() == TrainingStateType::PREPARING) {
        showPreparation();
    } else if (floor->trainingState() == TrainingStateType::READY_TO_TRAIN) {
        startTrainingMode();
    }
}

void CelebrityFloorManager::showPreparation() {
    // The shift that brings the floor's top to its place: with a height of 1280 and a floor at y =
    // -500 it is 902, and 902 - 500 = 402 is 878 above the bottom.
    dispatch<SetLevelYEvent>(_context.bounds().height - ABOVE_FLOOR_WINDOW - _floor->y());
    const auto window = _context.windowManager().open<CelebrityFloorWindow>();
    // From here floorInUse() holds, until the window closes.
    _floorWindow = window;
    window->addEventListener(SkelEvents::HURRY, this, &CelebrityFloorManager::onHurry);
    window->addEventListenerOnce(SkelEvents::WINDOW_DISPOSED, this, &CelebrityFloorManager::onWindowClosed);
    _floor->addEventListener(SkelEvents::SET_CLOCK, window.get(), &CelebrityFloorWindow::onSetClock);

    const Celebrity& expert = *getTrainingCelebrity();
    window->init(expert.fullName(), *expert.avatar(), expert.skillType(), _floor->finishTrainingPreparationTime(),
                 expert.celebrityDesc, expert.speedUpCost);
}

void CelebrityFloorManager::onHurry() {
    const int cost = getTrainingCelebrity()->speedUpCost;
    // Without enough diamonds the preparation goes on and the window stays open.
    if (!_context.currencyManager().canAfford(CurrencyType::PREMIUM, cost)) {
        return dispatch<NotEnoughFundsEvent>(SkelEvents::NOT_ENOUGH_FUNDS, CurrencyType::PREMIUM, cost);
    }
    // The charge saves the game, so the rest is over before it.
    _floor->hurryPrepparation();
    dispatch<ResourceEvent>(SkelEvents::PREMIUM_CURRENCY, -cost, std::nullopt, StatisticSource::SPEED_UP_CELEBRITY);
    _context.statistics().sendPaymentStatistics(StatisticSource::SPEED_UP_CELEBRITY, 1, toString(CurrencyType::PREMIUM),
                                                0, 0, {{"promotion", 0}, {"cost", cost}, {"level", count(*_floors)}});
    dispatch(SkelEvents::RESTORE_LEVEL_Y);
    _floorWindow->closeWindow();
}

// Scrolls to the floor passed in but shows the expert of _floor; the two differ when a tapped
// floor cannot be trained on.
template <class Notice>
void CelebrityFloorManager::showNotice(const Floor& floor) {
    dispatch<SetLevelYEvent>(ABOVE_NOTICE - floor.y());
    const auto window = _context.windowManager().open<Notice>();
    window->addEventListenerOnce(SkelEvents::WINDOW_DISPOSED, this, &CelebrityFloorManager::onWindowClosed);
    window->init(*getTrainingCelebrity()->avatar());
}

void CelebrityFloorManager::onWindowClosed(Event& event) {
    // Serves the preparation window and the notices alike. _expertSentFor is left alone, so
    // closing a notice while an expert is out does not let the next floor replace his.
    _isTraining = false;
    event.currentTarget->removeListenersOf(this);
    // Must precede takeNextFloor, which would otherwise still find the floor in use.
    if (event.currentTarget == _floorWindow) _floorWindow = nullptr;
    dispatch(SkelEvents::RESTORE_LEVEL_Y);
    takeNextFloor();
}

void CelebrityFloorManager::startTrainingMode() {
    _isTraining = true;
    // With nobody to teach, just a notice opens and no expert is sent for; closing it clears
    // _isTraining again.
    if (!thereIsKeeplingToTrain(getTrainingCelebrity())) return showNotice<NoMoreKeeplingsToTrainWindow>(*_floor);

    _expertSentFor = true;
    _floor->enterTrainingMode();
    for (const auto& candidate : getKeeplingsToBeTrained(getTrainingCelebrity())) candidate->wave();
    const auto window = _context.windowManager().open<CelebrityReadyToTrainWindow>();
    window->init(*getTrainingCelebrity()->avatar());
    window->addEventListenerOnce(SkelEvents::WINDOW_DISPOSED, this, &CelebrityFloorManager::onReadyWindowClosed);
    dispatch<FloorEvent>(SkelEvents::START_TRAINING_MODE, _floor);
}

void CelebrityFloorManager::onReadyWindowClosed(Event& event) {
    // Floors enter training mode when the ready window has closed, and before this manager's own
    // listeners hear of it.
    for (const auto& floor : _floors->snapshot()) floor->onTrainingMode(getTrainingCelebrity());
    relay(event);
}

// Besides answering, it remembers where the first candidate works. Without candidates, or without
// an expert, the earlier number stays.
bool CelebrityFloorManager::thereIsKeeplingToTrain(const Celebrity* expert) {
    const auto candidates = getKeeplingsToBeTrained(expert);
    if (!candidates.empty()) _candidateFloor = candidates.front()->workFloor();
    return !candidates.empty();
}

// Of the workers who can still learn, those whom the lesson suits best: first those who work in the expert's kind of
// production and have their speciality there, then the others who work in it, and then anybody.
std::vector<Ref<Keepling>> CelebrityFloorManager::getKeeplingsToBeTrained(const Celebrity* expert) const {
    if (!expert) return {};
    const FloorType skill = expert->skillType();
    std::array<std::vector<Ref<Keepling>>, 3> ranks;
    for (const auto& worker : *_keeplings) {
        // The work floor is tested first because floorNumbered below needs a number from 1 up.
        if (worker->workFloor() <= 0 || as<Celebrity>(worker) || worker->getSkill(skill) >= Keepling::MAX_SKILL)
            continue;
        const bool worksInIt = floorNumbered(worker->workFloor()).type() == skill;
        // The work floor outweighs the speciality: a worker with the expert's speciality on
        // another kind of floor gets rank 2, behind one without it on the right floor, who gets
        // rank 1.
        ranks[!worksInIt ? 2 : worker->specialityType() == skill ? 0 : 1].push_back(worker);
    }
    // The ranks are not mixed: a single worker in the best one hides the others. If nobody
    // qualifies, the last rank is returned empty.
    return !ranks[0].empty() ? ranks[0] : !ranks[1].empty() ? ranks[1] : ranks[2];
}

void CelebrityFloorManager::showYouCantTrainHereWindow(Floor* floor) {
    if (!_trainingFx) showNotice<YouCantTrainOnShelterFloorWindow>(*floor);
}

void CelebrityFloorManager::onFloorToTrainChosen(Floor* floor) {
    // While a lesson plays, further taps on floors are ignored.
    if (_trainingFx) return;
    const auto window = _context.windowManager().open<ChooseKeeplingToTrainWindow>();
    window->addEventListener(SkelEvents::KEEPLING_TO_TRAIN_CHOSEN, this, &CelebrityFloorManager::onTraineeChosen);

    const FloorType skill = getTrainingCelebrity()->skillType();
    ChooseKeeplingToTrainWindow::Places places;
    // Kept parallel to the window's places, so the place chosen leads back to the worker. Places
    // without a worker stay null.
    _keeplingsAddedToTrainingWindow.assign(places.size(), nullptr);
    for (const auto& worker : *_keeplings) {
        // Tabs count from 1, so tab 2 fills place 1; a worker whose tab gives no valid place is
        // left out.
        const int place = worker->tab() - 1;
        if (worker->workFloor() != floor->number() || place < 0 || place >= count(places)) continue;
        places[place] = {worker->avatar(), worker->fullName(), worker->getSkill(skill)};
        _keeplingsAddedToTrainingWindow[place] = worker;
    }
    window->init(skill, places);
}

void CelebrityFloorManager::onTraineeChosen(TrainingEvent& event) {
    Celebrity& expert = *getTrainingCelebrity();
    // Takes the worker out and empties the list in one step, so it does not hold on to the others.
    const Ref<Keepling> trainee = std::exchange(_keeplingsAddedToTrainingWindow, {}).at(event.keeplingTab());
    // Plans the ride before listeners of the event below are told of the choice.
    expert.setKeeplingToBeTrained(trainee);
    dispatch(SkelEvents::KEEPLING_TO_TRAIN_CHOSEN);
    _floor->setTrainingStateAsPrepparing();

    _trainingFx = makeRef<TrainingFx>(_context, expert, floorNumbered(trainee->workFloor()));
    _context.statistics().sendActionStatistics("training", {{"celebrity_id", expert.id()},
                                                            {"floor_type", static_cast<int>(_floor->type())},
                                                            {"floor_speciality", _floor->floorName()}});
    _trainingFx->addEventListener(SkelEvents::FX_FINISHED, this, &CelebrityFloorManager::onTrainingFinished);
    _trainingFx->addEventListener(SkelEvents::CUTSCENE_ON, this, &CelebrityFloorManager::relay);
    _trainingFx->addEventListener(SkelEvents::CUTSCENE_OFF, this, &CelebrityFloorManager::relay);
    // Started after the listeners are attached, so nothing it sends from init is missed.
    _trainingFx->init();
    dispatch(SkelEvents::FX_STARTED);
}

void CelebrityFloorManager::onCelebrityOnFloorToTrain() {
    if (_trainingFx) _trainingFx->onCelebrityOnFloor();
}

void CelebrityFloorManager::onTrainingFinished(TrainingFxFinishedEvent& event) {
    _trainingFx->removeListenersOf(this);
    // Sent while _trainingFx is still set, so listeners can reach the effect through
    // getTrainingFx().
    dispatch(SkelEvents::TRAINING_FINISHED);
    _trainingFx = nullptr;
    leaveTrainingMode();

    // leaveTrainingMode may have switched _floor to the waiting one, so from here the floor and
    // the expert come from the event.
    Floor& floor = *event.floorWithTraining();
    // Listed before the floor is told to let him go, so his leaving is recognised even if it is
    // reported at once.
    _leaving.push_back(event.celebrity());
    floor.addEventListener(SkelEvents::ON_KEEPLING_LEFT_TO_THE_RIGHT, this,
                           &CelebrityFloorManager::onKeeplingLeftFloor);
    floor.onTrainingFinishedOnThisfloor(event.celebrity());
}

// A courier or a visitor may be walking off the same floor.
void CelebrityFloorManager::onKeeplingLeftFloor(KeeplingEvent& event) {
    const Ref<Keepling>& leaver = event.keepling();
    // Being in _leaving is what marks an expert on his way home. Anyone else is ignored, and the
    // expert is removed, so one departure brings him home once.
    if (removeFirst(_leaving, leaver)) floorNumbered(leaver->homeFloor()).addKeeplingFromTheRight(leaver);
}

void CelebrityFloorManager::cancelTrainingMode(bool expertBack) {
    _context.windowManager().removeWindowByType(ChooseKeeplingToTrainWindow::NAME);
    // Must come before leaveTrainingMode, which can replace _floor and would leave the mark on the
    // wrong floor.
    if (_floor) _floor->setKeeplingIsBackAtFloor(expertBack);
    leaveTrainingMode();
}

void CelebrityFloorManager::leaveTrainingMode() {
    for (const auto& floor : _floors->snapshot()) floor->onTrainingModeOff();
    // Cleared before takeNextFloor, which refuses while an expert counts as sent for.
    _isTraining = _expertSentFor = false;
    takeNextFloor();
}

}  // namespace skv
