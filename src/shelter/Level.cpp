/*
 * Gives the game a single front to the shelter: nearly all methods hand their call to one of the
 * concerns held in the shared Shelter struct. The constructor makes the lists and the camera, and
 * init then runs ShelterSetUp and reports READY, so the calls that reach managers belong after
 * init. What is decided here is the scroll position, which layers take touches, what is hidden
 * during the avatar window, and the order of the steps in tick and removeFloor.
 */
#include "shelter/Level.h"

#include "data/records/PlayerState.h"
#include "elevators/Elevator.h"
#include "hud/ToDoManager.h"
#include "meta/TreasureManager.h"
#include "residents/CelebrityFloorManager.h"
#include "residents/ExpertAssessmentManager.h"
#include "residents/Keepling.h"
#include "residents/arrivals/KeeplingQueueManager.h"
#include "residents/arrivals/NextKeeplingSign.h"
#include "shelter/GroundLevel.h"
#include "shelter/Paralax.h"
#include "shelter/floors/ConstructFloor.h"
#include "shelter/floors/FloorFactory.h"
#include "shelter/floors/ResidentialFloorManager.h"
#include "shelter/level/AmbientSound.h"
#include "shelter/level/Camera.h"
#include "shelter/level/ElevatorService.h"
#include "shelter/level/FloorBuilder.h"
#include "shelter/level/FloorPurchase.h"
#include "shelter/level/OfferDelivery.h"
#include "shelter/level/Population.h"
#include "shelter/level/ShelterSetUp.h"
#include "shelter/level/StreetTrip.h"
#include "shelter/level/TrainingTrip.h"
#include "shelter/production/ProductionFloor.h"
#include "shelter/production/ProductionManager.h"
#include "shop/PromotionManager.h"
#include "social/tunnel/TunnelManager.h"
#include "ui/Layers.h"

namespace skv {

Level::Level(IContext& context) : SkelSprite(context), _shelter(std::make_unique<Shelter>(context, *this)) {
    // The lists are made once and then shared, so they must be changed in place. A new list put
    // here later would leave the managers with the old one.
    _shelter->floors = makeRef<FloorList>();
    _shelter->keeplings = makeRef<KeeplingList>();
    _shelter->camera = makeRef<Camera>(*_shelter);
}

// Defined here because the header only declares Shelter, and unique_ptr needs the complete type to
// delete it.
Level::~Level() = default;

void Level::init(PlayerState& saved, ToDoManager& todoManager) {
    makeRef<ShelterSetUp>(*_shelter)->run(saved, todoManager);
    // Sent after run has returned, so listeners may use the getters.
    dispatch(SkelEvents::READY);
}

// Reads from the ground, queue, factories and managers without a check, so it may be called only
// once init has run. The receiving fields are overwritten, not merged.
void Level::storeInto(PlayerState& saved) const {
    saved.setFloors(*floors());
    saved.setKeeplings(*keeplings());
    saved.keeplingQueue = _shelter->queue->keeplingQueue();
    saved.houseType = getHouseType();
    saved.flagType = getFlagType();
    saved.avatar = getPlayerAnimation();
    saved.timeWhenNextPremiumFloorsRandomOccurs = _shelter->floorFactory->getTimeWhenNextPremiumFloorsRandomOccurs();
    saved.avaiablePremiumFloors = _shelter->floorFactory->getAvailablePremiumFloors();
    saved.promotionsState = _shelter->promotionManager->promotionsState();
    saved.residentialFloorKeeplingsTimes = _shelter->residentialManager->getResidentialFloorKeeplingsTimes();
}

void Level::tick(double elapsedMillis) {
    Shelter& shelter = *_shelter;
    shelter.population->tick(elapsedMillis);
    for (const auto& floor : _floorWalk.over(*shelter.floors)) floor->tick(elapsedMillis);
    shelter.elevatorService->tick(elapsedMillis);
    shelter.camera->tick();
    shelter.ground->tick(elapsedMillis);

    shelter.productionManager->tick(elapsedMillis);
    shelter.residentialManager->tick(elapsedMillis);
    shelter.queue->tick(elapsedMillis);
    shelter.tunnelManager->tick(elapsedMillis);
    shelter.promotionManager->tick(elapsedMillis);

    // Asked for after residentialManager has ticked, so the sign works with the time as it stands
    // after this tick. NEVER is a marker and not a time, and is turned into an empty optional so
    // that the sign cannot count down to it.
    const double arrival = shelter.residentialManager->getTimeWhenNextKeeplingComes();
    shelter.sign->tick(arrival == ResidentialFloorManager::NEVER ? std::nullopt : std::optional(cut<Millis>(arrival)));
    shelter.ambientSound->tick(elapsedMillis);
}

void Level::destroy() {
    // The level can be destroyed before init has given it a queue.
    if (_shelter->queue) _shelter->queue->destroy();
    SkelSprite::destroy();
}

// What there is

const Ref<FloorList>& Level::floors() const {
    return _shelter->floors;
}

const Ref<KeeplingList>& Level::keeplings() const {
    return _shelter->keeplings;
}

// Floors still under construction are left out: with three opened and one in progress the answer
// is 3.
int Level::levelInFloors() const {
    return static_cast<int>(std::ranges::count_if(*floors(), &Floor::isOpened));
}

HouseTypes Level::getHouseType() const {
    return _shelter->ground->getHouseType();
}

int Level::getFlagType() const {
    return _shelter->ground->getFlagType();
}

KeeplingState* Level::getPlayerAnimation() const {
    return _shelter->ground->getPlayerAnimation();
}

Keepling* Level::getPlayerKeepling() const {
    return _shelter->ground->getPlayerKeepling();
}

Elevator* Level::getElevator() const {
    return _shelter->elevator;
}

NextKeeplingSign* Level::nextKeeplingSign() const {
    return _shelter->sign;
}

KeeplingQueueManager* Level::keeplingQueueManager() const {
    return _shelter->queue;
}

TunnelManager* Level::tunnelManager() const {
    return _shelter->tunnelManager;
}

CelebrityFloorManager* Level::getCelebrityFloorManager() const {
    return _shelter->celebrityManager;
}

// Null before init, so a caller that may come that early has to test the result.
PromotionManager* Level::promotionManager() const {
    return _shelter->promotionManager;
}

bool Level::queueEmpty() const {
    return !_shelter->queue->isThereKeeplingAwaitingInQueue();
}

// Passes production's collect count to the price check, so the answer takes in that amount and is
// not about the present balance alone.
bool Level::canAffordNewFloorAfterCollect() const {
    return _shelter->floorPurchase->canAfford(_shelter->productionManager->getCollectCount());
}

TunnelFloor* Level::getFirstOpenedTunnel() const {
    return _shelter->tunnelManager->getFirstOpenedTunnel();
}

CelebrityFloor* Level::getCelebrityFloor(int index) const {
    return _shelter->celebrityManager->getFloor(index);
}

ResidentialFloor* Level::getResidentialFloor() const {
    return _shelter->residentialManager->getFloor();
}

ProductionFloor* Level::getProductionFloor() const {
    return _shelter->productionManager->getFloor();
}

// The list runs from the top down, so the search from its end finds the deepest floor in progress.
// With opened, in progress, opened, in progress it returns the fourth, and null if none is being
// built.
Floor* Level::getLastFloorInConstruction() const {
    const auto found =
        std::ranges::find(floors()->rbegin(), floors()->rend(), BuildingState::IN_PROGRESS, &Floor::buildingState);
    return found == floors()->rend() ? nullptr : found->get();
}

std::array<DisplayObject*, 2> Level::getConstructFloor() const {
    return {_shelter->digSlot, getConstructionFloorFront()};
}

DisplayObject* Level::getConstructionFloorFront() const {
    return _shelter->digSlot->constructionFloorFront();
}

DisplayObject* Level::getConstructionFloorBack() const {
    return _shelter->digSlot->constructionFloorBack();
}

DisplayObject* Level::getConstructionFloorHeader() const {
    return _shelter->digSlot->constructionFloorHeader();
}

// The camera and touch

void Level::setY(double y) {
    _context.currentScreenY = std::floor(y);
    SkelSprite::setY(_context.currentScreenY);
    // The camera exists before the ground does, so the level can be moved while there is no
    // scenery yet.
    if (_shelter->ground) _shelter->ground->moveParalax(_context.currentScreenY);
}

void Level::setMinY(double minY) {
    _shelter->camera->setMinY(minY);
}

void Level::setVelocity(double pixelsPerTick) {
    _shelter->camera->setVelocity(pixelsPerTick);
}

void Level::setEnableMoving(bool enabled) {
    _shelter->camera->setEnableMoving(enabled);
}

void Level::gotoFloor(Floor& floor, bool raised) {
    _shelter->camera->gotoFloor(floor, raised);
}

void Level::glideToFloor(Floor& floor) {
    _shelter->camera->gotoFloor(floor, false, false);
}

void Level::onCutsceneOn(CutsceneEvent& event) {
    _shelter->camera->onCutsceneOn(event);
}

// The event may be null. The camera is then told to end the cut-scene without one.
void Level::onCutsceneOff(Event* event) {
    event ? _shelter->camera->onCutsceneOff(*event) : _shelter->camera->endCutscene();
}

bool Level::cutsceneOn() const {
    return _shelter->camera->cutsceneOn();
}

bool Level::gliding() const {
    return _shelter->camera->gliding();
}

bool Level::assessing() const {
    return _shelter->assessmentManager->underWay();
}

bool Level::training() const {
    return _shelter->celebrityManager->isTraining();
}

bool Level::constructionPromotionDue() const {
    return _shelter->floorBuilder->constructionPromotionDue();
}

void Level::enableTouch() {
    setSceneTouchable(true);
}

void Level::disableTouch() {
    setSceneTouchable(false);
}

// The scene is a range of LayerId values, both ends included, so the order of that enum matters: a
// layer inserted between the two is switched along with the rest. KEEPLINGS is passed over in both
// directions and keeps whatever setting it has.
void Level::setSceneTouchable(bool touchable) {
    for (const auto& [id, layer] : _context.layers().getLayers()) {
        const bool inScene = id >= LayerId::GROUND_LEVEL_SKY && id <= LayerId::TOP_LEVEL;
        if (inScene && id != LayerId::KEEPLINGS) layer->setTouchable(touchable);
    }
}

// Switches the FLOOR_FRONT layer by itself, so speed-up taps can be allowed or barred apart from
// the other layers.
void Level::enableSpeedUp() {
    _context.layers().layer(LayerId::FLOOR_FRONT).setTouchable(true);
}

void Level::disableSpeedUp() {
    _context.layers().layer(LayerId::FLOOR_FRONT).setTouchable(false);
}

// Floors

Floor* Level::buildAndOpenFloor(FloorType type, const PremiumFloor& premium, int id) {
    Floor& floor = _shelter->floorBuilder->buildFloor(type, premium, id);
    floor.setBuildingState(BuildingState::OPENED);
    return &floor;
}

void Level::buildAndOpenPromotionFloor(int id) {
    Floor& floor = *_shelter->floorFactory->buildPromotionFloor(id);
    // The floor comes straight from the factory and not through floorBuilder, so it has to be
    // initialised here before it is opened.
    _shelter->floorBuilder->initFloor(floor);
    floor.setBuildingState(BuildingState::OPENED);
}

void Level::buildPromotionFloor(int id) {
    _shelter->floorBuilder->buildPromotionFloor(id);
}

// Skips floorBuilder's initFloor, unlike the promotion floor above, which is why such a floor is
// for show only. The dig slot is positioned last, once the new floor has its state and its design.
Floor* Level::addOpenedFloor(int id, FloorType type) {
    Floor* floor = _shelter->floorFactory->buildFloor(type);
    floor->setBuildingState(BuildingState::OPENED);
    _shelter->floorFactory->redesign(*floor, id);
    _shelter->floorBuilder->positionConstructionFloor();
    return floor;
}

// The index counts from the top, starting at 0, and must name an existing floor. After the erase
// the floors below move up by one: with index 2 removed, the former 3 is 2.
void Level::removeFloor(int index) {
    floors()->at(index)->removeFromLayers();
    // Has to run before the erase, while the index still means the same floor to both the list and
    // the to-do manager.
    _shelter->todoManager->removeFloor(index);
    floors()->erase(floors()->begin() + index);
    // With one floor fewer, the dig slot has to find its place again.
    _shelter->digSlot->positionFloor(false);
}

void Level::buyPromotion(const PurchaseItem& item) {
    _shelter->offerDelivery->buyPromotion(item);
}

// The street

Keepling* Level::addKeepling(KeeplingState* state) {
    return _shelter->queue->createKeepling(false, state);
}

Keepling* Level::addMaleKeepling() {
    return _shelter->queue->createMaleKeepling();
}

Keepling* Level::addKeeplingInCar(bool premium, KeeplingState* state) {
    return _shelter->queue->createKeepling(premium, state, ArrivalType::CAR);
}

void Level::addWaitingKeepling(Keepling& keepling) {
    _shelter->queue->addWaitingKeepling(&keepling);
}

void Level::callCar(Keepling& keepling) {
    _shelter->queue->tryToStartCarEvent(&keepling);
}

void Level::checkIfThereIsKeeplingInQueue() {
    _shelter->elevatorService->checkIfThereIsKeeplingInQueue();
}

void Level::startAvatarWindow(const std::string& nickname, bool firstStart) {
    _shelter->ground->startAvatarWindow(nickname, firstStart);
    // Registered for a single use, so each opening adds its own listener and none piles up. The
    // ground sends this event after a confirmation as well as after a cancel.
    _shelter->ground->addEventListenerOnce(SkelEvents::WINDOW_DISPOSED, this, &Level::onAvatarWindowClosed);
    setStreetLifeVisible(false);
    // The view jumps here at once, without a glide. With a house height of 1000 this would be
    // -590.
    setY(-0.59 * IContext::HOUSE_HEIGHT);
}

void Level::onAvatarWindowClosed(Event& event) {
    setStreetLifeVisible(true);
    // Through setY this also places the stages of the scenery, including one that the player's
    // answer has just created.
    setY(Paralax::HOUSE_VIEW_Y);
    // Passed on last, so whoever listens to the level finds the street visible and the view back
    // in place.
    dispatchEvent(event);
}

void Level::setStreetLifeVisible(bool visible) {
    visible ? _shelter->queue->showKeeplings() : _shelter->queue->hideKeeplings();
    _shelter->elevator->setVisible(visible);
    visible ? _shelter->sign->show() : _shelter->sign->hide();
}

// The elevator

bool Level::callElevator(int floorNumber, ElevatorCall how) {
    return _shelter->elevatorService->call({.floor = floorNumber, .how = how});
}

// Goes through streetTrip and not through callElevator with floor 0, so changes to the one do not
// reach the other.
void Level::callElevatorOnGround() {
    _shelter->streetTrip->callElevatorOnGround();
}

void Level::elevatorButtonState(bool pressed) {
    _shelter->elevatorService->setButton(pressed);
}

void Level::elevatorModeOff() {
    _shelter->elevatorService->elevatorModeOff();
}

void Level::cancelTrainingMode() {
    _shelter->trainingTrip->cancelTrainingMode();
}

void Level::improveElevator(int kind) {
    _shelter->elevator->improve(kind);
}

void Level::temporaryImproveElevator(int kind, double seconds) {
    _shelter->elevator->temporaryImprove(kind, cut(seconds));
}

void Level::cancelTemporaryElevatorImprovement() {
    _shelter->elevator->cancelTemporaryImprovement();
}

// Notices

void Level::onLanguageChanged() {
    // The language may be set before the shelter is built.
    if (!_shelter->sign) return;
    // The sign stands for the whole set-up here: the dig slot is used below without a test of its
    // own, so it must exist whenever the sign does.
    for (const auto& floor : *floors()) floor->onLanguageChanged();
    _shelter->sign->onLanguageChanged();
    _shelter->digSlot->onLanguageChanged();
}

void Level::onTutorialStarted() {
    _shelter->promotionManager->onTutorialStarted();
}

void Level::onTutorialComplete() {
    // Called as a request at the end of the tutorial; whatever price it returns is not used here.
    _shelter->floorPurchase->getNewFloorPrice();
}

void Level::onBasicTutorialEnded() {
    _shelter->residentialManager->onBasicTutorialEnded();
    _shelter->queue->onBasicTutorialEnded();
    for (ProductionFloor* floor : _shelter->floorsOf<ProductionFloor>()) floor->onBasicTutorialEnded();
    // Despite its name this fetches nothing: it makes the ground send the camera's top limit once
    // more.
    _shelter->ground->getMinY();
}

void Level::onTreasureRewardAnimationComplete() {
    _shelter->treasureManager->onRewardAnimationComplete();
}

void Level::onSwitchToTunnel() {
    _shelter->promotionManager->onSwitchToTunnel();
    _shelter->queue->onSwitchToTunnel();
}

// Only the queue is told of the return, while the switch to the tunnel also goes to
// promotionManager.
void Level::onIsBackFromTunnel() {
    _shelter->queue->onIsBackFromTunnel();
}

}  // namespace skv
