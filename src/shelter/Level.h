#pragma once

#include <array>
#include <memory>
#include <string>

#include "enums/FloorType.h"
#include "enums/HouseTypes.h"
#include "shelter/Lists.h"
#include "ui/SkelSprite.h"

namespace skv {

class CelebrityFloor;
class CelebrityFloorManager;
class CutsceneEvent;
class Elevator;
class KeeplingQueueManager;
class KeeplingState;
class NextKeeplingSign;
class ProductionFloor;
class PurchaseItem;
class ResidentialFloor;
class ToDoManager;
class TunnelFloor;
class TunnelManager;
struct FloorPremiumRow;
struct Shelter;

// How the elevator is to be sent for.
struct ElevatorCall {
    // Sends ELEVATOR_MODE, which brings up the elevator's controls.
    bool announce = true;
    // A car that is out of sight first jumps to the edge of the screen.
    bool teleport = false;
    // The camera follows the car.
    bool follow = true;
};

// The root of the visible shelter, and its camera: the scene's layers hang under it, so its y scrolls them all.
// It is the game's one way into the shelter, and passes on what the managers report. The work is done by the
// concerns in shelter/level/.
class Level : public SkelSprite {
public:
    explicit Level(IContext& context);
    ~Level() override;

    // Builds the shelter from the saved game, and sends READY.
    void init(PlayerState& saved, ToDoManager& todoManager);
    // Copies the shelter into the saved game.
    void storeInto(PlayerState& saved) const;
    void tick(double elapsedMillis);
    void destroy() override;

    // What there is.
    const Ref<FloorList>& floors() const;
    const Ref<KeeplingList>& keeplings() const;
    // The number of opened floors.
    int levelInFloors() const;
    HouseTypes getHouseType() const;
    int getFlagType() const;
    KeeplingState* getPlayerAnimation() const;
    Keepling* getPlayerKeepling() const;
    Elevator* getElevator() const;
    NextKeeplingSign* nextKeeplingSign() const;
    KeeplingQueueManager* keeplingQueueManager() const;
    TunnelManager* tunnelManager() const;
    CelebrityFloorManager* getCelebrityFloorManager() const;
    // None before `init`.
    PromotionManager* promotionManager() const;
    bool queueEmpty() const;
    bool canAffordNewFloorAfterCollect() const;

    // Floors that tutorials point at; each may be none.
    TunnelFloor* getFirstOpenedTunnel() const;
    CelebrityFloor* getCelebrityFloor(int index) const;
    // The ones tapped last.
    ResidentialFloor* getResidentialFloor() const;
    ProductionFloor* getProductionFloor() const;
    Floor* getLastFloorInConstruction() const;

    // The dig slot and its front.
    std::array<DisplayObject*, 2> getConstructFloor() const;
    DisplayObject* getConstructionFloorFront() const;
    DisplayObject* getConstructionFloorBack() const;
    DisplayObject* getConstructionFloorHeader() const;

    // The camera. It rests on whole pixels only.
    void setY(double y) override;
    void setMinY(double minY);
    void setVelocity(double pixelsPerTick);
    // Either way this ends a drag and a fling.
    void setEnableMoving(bool enabled);
    // Glides to the floor and opens its gates, if they are shut. `raised` shows it half a floor higher.
    void gotoFloor(Floor& floor, bool raised = false);
    // The same glide, which leaves the gates as they are.
    void glideToFloor(Floor& floor);
    // These pass the event on.
    void onCutsceneOn(CutsceneEvent& event);
    void onCutsceneOff(Event* event);
    // Whether a cut-scene holds the camera.
    bool cutsceneOn() const;
    // Whether the view is on its way to a floor, and may take a floor that is in view now out of it.
    bool gliding() const;
    // Whether the shelter is being assessed.
    bool assessing() const;
    // From the moment an expert is sent for until his training is over or called off.
    bool training() const;
    // Whether the construction that began last may still be shown to be sped up.
    bool constructionPromotionDue() const;

    // Whether the scene's layers take touches.
    void enableTouch();
    void disableTouch();
    // Whether the speed-up buttons of floors under construction do.
    void enableSpeedUp();
    void disableSpeedUp();

    // Floors that are not bought at the dig slot.
    Floor* buildAndOpenFloor(FloorType type, const std::shared_ptr<const FloorPremiumRow>& premium = {}, int id = -1);
    void buildAndOpenPromotionFloor(int id);
    void buildPromotionFloor(int id);
    // A floor for show, which takes no taps and is known to no manager.
    Floor* addOpenedFloor(int id, FloorType type = FloorType::CULTURE);
    void removeFloor(int index);
    // Delivers an offer that was bought in the store.
    void buyPromotion(const PurchaseItem& item);

    // The street. Without a record a newcomer is drawn at random.
    Keepling* addKeepling(KeeplingState* state = nullptr);
    Keepling* addMaleKeepling();
    Keepling* addKeeplingInCar(bool premium = false, KeeplingState* state = nullptr);
    void addWaitingKeepling(Keepling& keepling);
    void callCar(Keepling& keepling);
    void checkIfThereIsKeeplingInQueue();
    // At the first start the window cannot be cancelled.
    void startAvatarWindow(const std::string& nickname, bool firstStart);

    // The elevator. Floor 0 is the street; the answer is whether the car was free.
    bool callElevator(int floorNumber, ElevatorCall how = {});
    void callElevatorOnGround();
    void elevatorButtonState(bool pressed);
    void elevatorModeOff();
    void cancelTrainingMode();
    void improveElevator(int kind);
    void temporaryImproveElevator(int kind, double seconds);
    void cancelTemporaryElevatorImprovement();

    // Notices from the game.
    void onLanguageChanged();
    void onTutorialStarted();
    void onTutorialComplete();
    void onBasicTutorialEnded();
    void onTreasureRewardAnimationComplete();
    void onSwitchToTunnel();
    void onIsBackFromTunnel();

private:
    // The queue, the elevator and the sign make way for the avatar window.
    void setStreetLifeVisible(bool visible);
    void onAvatarWindowClosed(Event& event);
    void setSceneTouchable(bool touchable);

    std::unique_ptr<Shelter> _shelter;
    WalkBuffer<Ref<Floor>> _floorWalk;
};

}  // namespace skv
