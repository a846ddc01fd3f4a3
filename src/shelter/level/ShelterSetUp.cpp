/*
 * Builds the level in order of dependency, registers the listeners between its parts and restores
 * the saved floors and residents. The run method drives the helpers, each of which makes one part,
 * stores it in the shared struct and wires it to parts made before. Because wiring takes a
 * listener's pointer at once, moving a step up or down can leave a later one without its target.
 * Tunable values are requested last and handed out in a callback.
 */
#include "shelter/level/ShelterSetUp.h"

#include "data/content/Content.h"
#include "data/records/PlayerState.h"
#include "elevators/Elevator.h"
#include "events/CutsceneEvent.h"
#include "events/ElevatorEvent.h"
#include "events/FloorEvent.h"
#include "events/KeeplingEvent.h"
#include "events/PromotionEvent.h"
#include "events/SetLevelYEvent.h"
#include "events/TeleportKeeplingEvent.h"
#include "hud/ToDoManager.h"
#include "meta/TreasureManager.h"
#include "residents/CelebrityFloorManager.h"
#include "residents/ExpertAssessmentManager.h"
#include "residents/Keepling.h"
#include "residents/KeeplingFactory.h"
#include "residents/arrivals/KeeplingQueueManager.h"
#include "residents/arrivals/NextKeeplingSign.h"
#include "shelter/Background.h"
#include "shelter/GroundLevel.h"
#include "shelter/floors/ConstructFloor.h"
#include "shelter/floors/Floor.h"
#include "shelter/floors/FloorFactory.h"
#include "shelter/floors/ResidentialFloorManager.h"
#include "shelter/level/AmbientSound.h"
#include "shelter/level/Camera.h"
#include "shelter/level/ElevatorService.h"
#include "shelter/level/FloorBuilder.h"
#include "shelter/level/FloorPurchase.h"
#include "shelter/level/FloorTaps.h"
#include "shelter/level/OfferDelivery.h"
#include "shelter/level/Population.h"
#include "shelter/level/SignTaps.h"
#include "shelter/level/StreetTrip.h"
#include "shelter/level/TrainingTrip.h"
#include "shelter/level/VisitorTrip.h"
#include "shelter/level/WorkaholicTrip.h"
#include "shelter/production/ProductionManager.h"
#include "shop/PromotionManager.h"
#include "social/tunnel/TunnelManager.h"
#include "ui/Layers.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

using Events = SkelEvents;

// High in the sky, from where the view drops to the street.
constexpr double FIRST_LEVEL_Y = 221;
constexpr Point ELEVATOR_HOME{35, IContext::HOUSE_HEIGHT - 75};

// Reads the pointer out of the Ref at the moment of the call. The listener must therefore be set
// by then; assigning the member afterwards does not change what was registered.
template <class Object, class Method>
void wire(EventDispatcher& source, EventType type, const Ref<Object>& listener, Method method) {
    source.addEventListener(type, listener.get(), method);
}

}  // namespace

// Expects the camera to be set already, since it is not made here and the first listeners on the
// street point at it.
void ShelterSetUp::run(PlayerState& saved, ToDoManager& todoManager) {
    Shelter& shelter = _shelter;
    shelter.todoManager = &todoManager;
    _level.addChild(&_context.layers());
    // Comes before the street and the managers, whose events are wired straight to these concerns.
    makeConcerns();
    makeStreet(saved);
    _level.setY(FIRST_LEVEL_Y);

    shelter.digSlot = makeRef<ConstructFloor>(_context);
    wire(*shelter.digSlot, Events::TOUCH_FAP, shelter.floorPurchase, &FloorPurchase::onDigSlotTapped);
    shelter.floorFactory = makeRef<FloorFactory>(_context, shelter.floors, saved.avaiablePremiumFloors,
                                                 saved.timeWhenNextPremiumFloorsRandomOccurs, todoManager);
    // Needs the street, which the car opens and closes, and must precede the tunnel manager, which
    // is given a reference to the car.
    makeElevator(saved.elevatorId);
    wire(_level, TouchEvent::TOUCH, shelter.camera, &Camera::onTouch);
    makeTunnelManager();
    makeCelebrityManager();
    // Made here because the residential manager takes it, but started only in startQueue, once the
    // shelter is populated.
    shelter.queue = makeRef<KeeplingQueueManager>(_context, saved.keeplingQueue);
    makeResidentialManager(saved);
    makeAssessmentManager();
    wire(todoManager, Events::SET_LEVEL_Y, shelter.camera, &Camera::onToDoJump);

    // Floors come back before residents, as a resident without a valid home is dropped: restored
    // the other way round, they would find no floors to live on.
    shelter.floorBuilder->restore(saved.floors);
    shelter.population->restore(saved.keeplings);
    _context.keeplingFactory().initFloorsData(shelter.floors, saved.specialityKeeplingCounter);
    // Waits for the restored floors and residents, so that newcomers are dealt with against the
    // shelter as it was saved.
    startQueue();
    shelter.floorBuilder->positionConstructionFloor();

    makeProductionManager();
    makePromotionManager(saved);
    shelter.treasureManager = makeRef<TreasureManager>(_context);
    forward(*shelter.treasureManager, {Events::TREASURE_EVENT});
    shelter.dirt = makeRef<Background>(_context);

    // The price is asked for only when the tunnel manager is ready. If it is ready already,
    // listening for the event would wait for something that has passed, so the call is made
    // directly.
    if (shelter.tunnelManager->isReady()) {
        shelter.floorPurchase->getNewFloorPrice();
    } else {
        wire(*shelter.tunnelManager, Events::READY, shelter.floorPurchase, &FloorPurchase::getNewFloorPrice);
    }
    shelter.sign = makeRef<NextKeeplingSign>(_context);
    wire(*shelter.sign, Events::TOUCH_FAP, shelter.signTaps, &SignTaps::onNewKeeplingSignClicked);
    // The answer may come after run has returned. Until then the concerns work with their initial
    // values, such as a speed-up cost of 0 in SignTaps.
    _context.content()
        .fetchParameters({"ScreenSwipingSpeed", "TutorialPromotionsConstruction", "VIPMoneyValue", "SpeedUpQueue"})
        ->then(this, &ShelterSetUp::onParameters);
}

// Each concern is handed the whole struct while the ground, the elevator and the managers are
// still unset. Their constructors must not reach for those; they can look them up later, when an
// event arrives.
void ShelterSetUp::makeConcerns() {
    _shelter.ambientSound = makeRef<AmbientSound>(_shelter);
    _shelter.population = makeRef<Population>(_shelter);
    _shelter.floorPurchase = makeRef<FloorPurchase>(_shelter);
    _shelter.floorBuilder = makeRef<FloorBuilder>(_shelter);
    _shelter.floorTaps = makeRef<FloorTaps>(_shelter);
    _shelter.elevatorService = makeRef<ElevatorService>(_shelter);
    _shelter.streetTrip = makeRef<StreetTrip>(_shelter);
    _shelter.visitorTrip = makeRef<VisitorTrip>(_shelter);
    _shelter.trainingTrip = makeRef<TrainingTrip>(_shelter);
    _shelter.workaholicTrip = makeRef<WorkaholicTrip>(_shelter);
    _shelter.offerDelivery = makeRef<OfferDelivery>(_shelter);
    _shelter.signTaps = makeRef<SignTaps>(_shelter);
}

void ShelterSetUp::makeStreet(const PlayerState& saved) {
    GroundLevel& ground = *(_shelter.ground = makeRef<GroundLevel>(_context));
    wire(ground, TouchEvent::TOUCH, _shelter.camera, &Camera::onTouch);
    wire(ground, Events::SET_LEVEL_Y, _shelter.camera, &Camera::onTopLimit);
    removeOn(Events::KEEPLING_REMOVED_FROM_FLOOR, ground);
    forward(ground, {Events::NEW_WINDOW, Events::CHANGE_AVATAR});
    // Called after the wiring, so that an event sent during init would already find its listeners.
    ground.init(saved.houseType, saved.flagType, saved.avatar);
}

void ShelterSetUp::makeElevator(int kind) {
    Elevator& car = *(_shelter.elevator = makeRef<Elevator>(_context, kind));
    car.setPosition(ELEVATOR_HOME);
    forward(car, {Events::ELEVATOR_UP, Events::ELEVATOR_DOWN, Events::ELEVATOR_UPGRADE_END});
    // The trips book the car through this service with callbacks, so arrivals are reported to it
    // and not to each trip.
    wire(car, Events::ELEVATOR_ON_FLOOR, _shelter.elevatorService, &ElevatorService::onElevatorOnFloor);
    wire(car, Events::OPEN_STREET, _shelter.ground, &GroundLevel::openStreet);
    wire(car, Events::CLOSE_STREET, _shelter.ground, &GroundLevel::closeStreet);
}

void ShelterSetUp::makeTunnelManager() {
    TunnelManager& manager = *(_shelter.tunnelManager = makeRef<TunnelManager>(_context, *_shelter.elevator));
    wire(manager, Events::NEW_KEEPLING, _shelter.visitorTrip, &VisitorTrip::onNewVisitor);
    removeOn(Events::MOVE_OUT_KEEPLING, manager);
    // Registered for a single event: the tutorial's start is passed on at most once in the life of
    // this manager.
    manager.addEventListenerOnce(Events::START_TUNNEL_TUTORIAL, &_level, &Level::relay);
}

void ShelterSetUp::makeCelebrityManager() {
    _shelter.celebrityManager = makeRef<CelebrityFloorManager>(_context, _shelter.keeplings, _shelter.floors);
    CelebrityFloorManager& manager = *_shelter.celebrityManager;
    allowJumps(manager);
    allowCutscenes(manager);
    wire(manager, Events::START_TRAINING_MODE, _shelter.trainingTrip, &TrainingTrip::startTrainingMode);
    forward(manager, {Events::TRAINING_FINISHED, Events::NOT_ENOUGH_FUNDS, Events::PREMIUM_CURRENCY});
    manager.addEventListenerOnce(Events::START_CELEBRITY_TUTORIAL, &_level, &Level::relay);
    // Last, for the same reason as on the street: the listeners above are in place before the
    // manager starts.
    manager.init();
}

void ShelterSetUp::makeResidentialManager(const PlayerState& saved) {
    _shelter.residentialManager = makeRef<ResidentialFloorManager>(
        _context, _shelter.keeplings, _shelter.floors, _shelter.queue, saved.residentialFloorKeeplingsTimes);
    ResidentialFloorManager& manager = *_shelter.residentialManager;
    removeOn(Events::MOVE_OUT_KEEPLING, manager);
    allowJumps(manager);
    // This call goes through the check for a cut-scene and is dropped during one. The queue's
    // event of the same type is wired to onQueueCall in startQueue and skips that check.
    wire(manager, Events::ELEVATOR_MODE, _shelter.streetTrip, &StreetTrip::callElevatorOnGround);
    wire(manager, Events::START_FRIENDS_TUTORIAL, _shelter.floorTaps, &FloorTaps::onStartFriendsTutorial);
    forward(manager, {Events::START_HIRE_PROMOTION, Events::MOVED_IN_SKILLED_KEEPLING, Events::PREMIUM_CURRENCY,
                      Events::NOT_ENOUGH_FUNDS});
}

void ShelterSetUp::makeAssessmentManager() {
    _shelter.assessmentManager = makeRef<ExpertAssessmentManager>(_context);
    _shelter.assessmentManager->init(_shelter.floors);
    // The finished assessment is shown by the floor builder, which makeConcerns has made by now.
    wire(*_shelter.assessmentManager, Event::COMPLETE, _shelter.floorBuilder,
         &FloorBuilder::showFloorsLeftToAssessment);
}

// Second half of the queue's set-up. It needs the elevator as well as the floors, and from here on
// arrivals and departures reach StreetTrip, which fetches the first in line.
void ShelterSetUp::startQueue() {
    KeeplingQueueManager& queue = *_shelter.queue;
    queue.init(_shelter.floors);
    queue.watchElevator(_shelter.elevator);
    allowCutscenes(queue);
    wire(queue, Events::KEEPLING_IN_QUEUE, _shelter.streetTrip, &StreetTrip::onKeeplingInQueue);
    wire(queue, Events::KEEPLING_LEFT, _shelter.streetTrip, &StreetTrip::onKeeplingLeft);
    wire(queue, Events::ELEVATOR_MODE, _shelter.streetTrip, &StreetTrip::onQueueCall);
}

void ShelterSetUp::makeProductionManager() {
    _shelter.productionManager = makeRef<ProductionManager>(_context, _shelter.keeplings, _shelter.floors, &_level);
    ProductionManager& manager = *_shelter.productionManager;
    forward(manager, {Events::GOLD, Events::PREMIUM_CURRENCY, Events::SOCIAL_CURRENCY, Events::NOT_ENOUGH_FUNDS,
                      Events::START_PRODUCTION_PROMOTION, Events::START_SELLING_PROMOTION,
                      Events::START_UNLOCK_PROMOTION, Events::SHOW_SOCIAL_TOP_PANEL, Events::SHOW_GOLD_TOP_PANEL});
    allowJumps(manager);
    allowCutscenes(manager);
    wire(manager, Events::CENTER_FLOOR, _shelter.camera, &Camera::onCenterFloor);
    // The worker's ride is a trip of its own, so the production manager only asks for it and does
    // not touch the car here.
    wire(manager, Events::TELEPORT_KEEPLING_TO_PRODUCTION_FLOOR, _shelter.workaholicTrip,
         &WorkaholicTrip::onTeleportWorkaholicToProductionFloor);
}

void ShelterSetUp::makePromotionManager(const PlayerState& saved) {
    _shelter.promotionManager =
        makeRef<PromotionManager>(_context, _shelter.floors, saved.promotionsState, _shelter.floorFactory);
    // The context gets it too, so that code which knows only the context can reach the promotions.
    _context.setPromotionManager(_shelter.promotionManager);
    forward(*_shelter.promotionManager, {Events::NOT_ENOUGH_FUNDS, Events::PREMIUM_CURRENCY, Events::PURCHASE});
    wire(*_shelter.promotionManager, Events::PROMOTION_BOUGHT, _shelter.offerDelivery,
         &OfferDelivery::onPromotionBought);
}

// The two belong together: StreetTrip ignores a tap on the car while the camera reports a
// cut-scene, so a source wired for the start alone could leave the car deaf to taps.
void ShelterSetUp::allowCutscenes(EventDispatcher& source) const {
    wire(source, Events::CUTSCENE_ON, _shelter.camera, &Camera::onCutsceneOn);
    wire(source, Events::CUTSCENE_OFF, _shelter.camera, &Camera::onCutsceneOff);
}

// The same event type has other handlers for other senders: the ground's goes to onTopLimit and
// the to-do manager's to onToDoJump. Use this helper only for a plain jump to a new height.
void ShelterSetUp::allowJumps(EventDispatcher& source) const {
    wire(source, Events::SET_LEVEL_Y, _shelter.camera, &Camera::onNewLevelY);
}

// The type is a parameter because senders differ: the ground reports a removal from its floor, the
// tunnel and residential managers a move out. All of them end in the same handler, which keeps
// experts from leaving.
void ShelterSetUp::removeOn(EventType type, EventDispatcher& source) const {
    wire(source, type, _shelter.population, &Population::onKeeplingRemoved);
}

void ShelterSetUp::onParameters(const ParameterValues& values) {
    // The stored speed is in tenths: 20 becomes 2. Without a stored value the camera keeps the
    // speed it has.
    if (const auto speed = values.find("ScreenSwipingSpeed")) _shelter.camera->setScrollSpeed(*speed / 10);
    _shelter.floorBuilder->setConstructionPromotionCount(cut(values["TutorialPromotionsConstruction"]));
    _shelter.visitorTrip->setRichmanShare(values["VIPMoneyValue"]);
    _shelter.signTaps->setSpeedUpCost(cut(values["SpeedUpQueue"]));
}

}  // namespace skv
