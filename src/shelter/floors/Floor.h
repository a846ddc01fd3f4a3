#pragma once

#include <optional>
#include <vector>

#include "data/records/FloorState.h"
#include "hud/ToDoManager.h"
#include "shelter/markers/MarkerManager.h"
#include "ui/TapTracker.h"

namespace skv {

class BuildingFloor;
class Celebrity;
class Clock;
class FloorGates;
class Keepling;
class ProductionInfo;
enum class LayerId;
struct FloorAssets;

// One storey of the shelter. It has no picture of its own: its parts lie on the level's layers, and are made when it
// first comes into view in each building state. It reads and writes its saved record in place.
// It sends FLOOR_CLICKED, FLOOR_BUILT, NOT_ENOUGH_FUNDS, GATES_CLOSED, FLOOR_OPENING, FLOOR_OPENED, FLOOR_NAME_LOADED,
// MARKER_STATE_CHANGED and ON_KEEPLING_LEFT_TO_THE_RIGHT.
class Floor : public ToDoFloor {
public:
    static constexpr int PLACES = 5;
    static constexpr int NO_NAME = -1;
    // On the canvas.
    static constexpr Point CLOCK_PLACE{452, 185};

    Floor(IContext& context, const Ref<FloorState>& state);

    // The record and what it holds
    const Ref<FloorState>& state() const { return _state; }
    void setState(const Ref<FloorState>& state) { _state = state; }
    int id() const { return _state->id; }
    virtual void setId(int id) { _state->id = id; }
    FloorType type() const { return _state->type; }
    void setType(FloorType type) { _state->type = type; }
    // From 1 at the top.
    int number() const { return _state->nr; }
    bool isPremium() const { return _state->isPremium; }
    void setIsPremium(bool premium) { _state->isPremium = premium; }
    bool isPromotion() const { return _state->isPromotion; }
    bool canBeSpeededUp() const { return _state->floorCanFinishNow; }
    // A text id, NO_NAME until it is known.
    int floorName() const { return _name; }
    void setFloorName(int textId);
    BuildingState buildingState() const { return _state->buildingState; }
    // The look follows at the next showing.
    void setBuildingState(BuildingState state);
    bool isOpened() const { return buildingState() == BuildingState::OPENED; }
    TrainingStateType trainingState() const { return _state->training->state; }
    void setTrainingState(TrainingStateType state) { _state->training->state = state; }
    Millis finishTrainingPreparationTime() const { return _state->training->finishTrainingPreparationTime; }
    void setFinishTrainingPreparationTime(Millis time) { _state->training->finishTrainingPreparationTime = time; }

    // Construction and opening
    void startBuild(double hours, bool canFinishNow, int finishNowPrice);
    virtual void tick(double elapsedMillis);
    virtual void openGates();
    // A visiting friend's gift.
    virtual void addBonus(Keepling* keepling);

    // Residents. Those registered live or work here; a passer-by with a bonus is only shown.
    const std::vector<Ref<Keepling>>& keeplings() const { return _keeplings; }
    int numberOfKeeplings() const { return count(_keeplings); }
    int numberOfKeeplingsThatCanBeAdded() const { return PLACES - numberOfKeeplings(); }
    virtual void addKeepling(Keepling* keepling);
    virtual void addKeeplingFromTheRight(Keepling* keepling);
    virtual void removeKeepling(Keepling* keepling);
    void setOnlyOneKeeplingToBeInTheMiddle(Keepling* keepling);
    void addKeeplingThatWillLeaveToTheRight(Keepling* keepling);
    void addKeeplingThatWillLeaveToTheRightWithPause(Keepling* keepling, double seconds);
    void onTrainingFinishedOnThisfloor(Keepling* keepling) { addKeeplingThatWillLeaveToTheRight(keepling); }
    void jumpAllKeeplings();
    void jumpOnceAllKeeplings();
    void waveAllKeeplings();
    void wonderAroundAllKeeplings();
    // Brings moods, markers and the clock into line with the floor's state.
    virtual void checkState();

    // Touch
    void enableTouch() { _touchEnabled = true; }
    void disableTouch() { _touchEnabled = false; }
    void click() override;

    // The look
    // The layer's culling calls this every frame, and the look is built here.
    void setVisible(bool visible) override;
    // A storey, so that it counts as in view while any of it is.
    double height() const override { return IContext::TILE_SIZE; }
    void highlight() override;
    void greyOut() override;
    virtual void onLanguageChanged();
    void setShadowAsLong();
    // For a floor that leaves the shelter.
    void removeFromLayers();
    // With a good's picture beside it, if one is named.
    void addClock(int seconds, std::string_view goodsAsset = {});
    void removeClock();
    // Holds the number, the name, the clock and the markers.
    SkelSprite* canvas() const { return _canvas; }
    std::vector<std::string> markerIcons() const override;
    void setMarkersVisible(bool visible) override { markerManager->container->setVisible(visible); }

    // An expert's training
    virtual void onTrainingMode(Celebrity* celebrity);
    virtual void onTrainingModeOff();
    void setAsBlackedOut();
    void setNotAsBlackedOut();

    // Goods, which only a production floor has
    const std::vector<Ref<ProductionInfo>>& productions() const { return _productions; }
    virtual void finishProduction() {}
    virtual void finishSelling() {}
    virtual void produce(ProductionInfo* /*info*/, Point /*stagePoint*/) {}
    virtual void instantProduce(ProductionInfo* /*info*/, SkelSprite* /*avatar*/) {}
    virtual void startSelling(ProductionInfo* /*info*/) {}
    virtual void readyToSell(ProductionInfo* /*info*/) {}
    virtual void sell(ProductionInfo* /*info*/) {}
    virtual int collect(ProductionInfo* /*info*/) { return 0; }
    virtual bool inProduction() const { return false; }
    virtual int collectCount(ProductionInfo* /*info*/) const { return 0; }

    // What tutorials point at. Buttons and gates are null while the floor has none.
    SkelButton* getSpeedUpButton() const;
    SkelButton* getOpenButton() const;
    SkelSprite* getLeftGate() const;
    SkelSprite* getRightGate() const;
    Marker* getGoodsMarker() const { return markerManager->goodsMarker; }
    Marker* getGoldMarker() const { return markerManager->sellMarker; }
    Marker* getExclamationMarker() const { return markerManager->exclamationMarker; }

    Ref<MarkerManager> markerManager;
    // Bought since the game started: its building site comes with a sound and an animation.
    bool justBuilt = true;
    // The last FLOOR_CLICKED came from the to-do button. Whoever reads it clears it.
    bool fromToDoMarker = false;

protected:
    // Where a resident's feet are below the floor's top: one who was put there, and one who walked in.
    static constexpr double STANDING_Y = 142.5;
    static constexpr double WALKED_IN_Y = 145;

    // Builds the look of the present building state, unless that is done.
    void init();
    // Starts on the opened look. False when it cannot yet, and is to be asked again.
    virtual bool openFloor();
    void onFloorAssetsLoaded(const std::optional<FloorAssets>& assets);
    virtual void initOpenedFloor(const FloorAssets& assets);
    virtual void addShadow();
    // Replaces the shadow. The place is counted from the floor's corner, as in placeOnLayer.
    void setShadow(std::string_view picture, Point at);
    // The background, which takes the floor's taps.
    SkelSprite* addBack(std::string_view name);
    SkelSprite* addFront(std::string_view name);
    void placeOnLayer(DisplayObject* part, Point at, LayerId layer);
    StyledTextField* nameLabel() const { return _floorName; }
    std::string_view getFontStyle() const;
    virtual void onClick(TouchEvent& event);

    // Registers a resident, whom the floor that had him registered lets go.
    virtual void setKeepling(Keepling* keepling);
    // A registered resident has been registered elsewhere.
    virtual void onKeeplingRemoved(Event& event);
    virtual void keeplingArrivedFromTheRight(Keepling* keepling);
    // Whether a registered resident waves, idles and wanders with the floor.
    virtual bool followsMood(const Keepling& /*keepling*/) const { return true; }
    void idleKeeplings();
    void giveRandomSpeed(Keepling& keepling) const;

    Ref<FloorState> _state;
    Ref<SkelSprite> _canvas;
    Ref<Clock> _clock;
    Ref<SkelSprite> _frontSprite;
    Ref<SkelSprite> _title;
    Ref<SkelSprite> _floorShadow;
    // In the order of registration.
    std::vector<Ref<Keepling>> _keeplings;
    std::vector<Ref<ProductionInfo>> _productions;
    bool _trainingMode = false;
    bool _highlighted = false;
    bool _blackedOut = false;
    bool _touchEnabled = true;

private:
    void onMarkerStateChanged(MarkerStateChangeEvent& event);
    bool takesTaps() const;

    void showBuildingSite();
    void removeBuildingSite();
    void onSpeedUp();
    void finishBuild();
    void onOpenButton();
    void makeGates();
    void onGatesClosed();
    void announceGatesClosed() { dispatch(SkelEvents::GATES_CLOSED); }
    void callAfter(double millis, void (Floor::*method)());

    Ref<SkelSprite> addPart(std::string_view picture, Point at, LayerId layer);
    std::string nameText() const;
    void tintParts(void (DisplayObject::*tint)());

    void onPasserByPaused(Event& event);
    void onPasserByAtExit(Event& event);
    void onKeeplingInTheMiddle(Event& event);
    void setMood(void (Keepling::*mood)());

    int _name = NO_NAME;
    bool _inited = false;
    bool _lastSecondsSounded = false;
    // How long the building was given when it was started in this run of the game.
    std::optional<Millis> _buildMillis;
    TapTracker _tap;
    Ref<BuildingFloor> _buildingFloor;
    Ref<FloorGates> _gates;
    Ref<SkelSprite> _backSprite;
    Ref<SkelSprite> _elevatorCorner;
    Ref<SkelSprite> _entrance;
    Ref<SkelSprite> _header;
    Ref<StyledTextField> _floorName;
    Ref<Quad> _blackoutQuad;
    // Passers-by on their way to the middle, with the seconds that each will stay there.
    std::vector<std::pair<Weak<Keepling>, double>> _pauses;
};

}  // namespace skv
