/*
 * Takes an expert's home floor through its cycle: he leaves to train, comes back, rests until a
 * deadline and is ready again. The training state, the deadline and the flag that he is back
 * decide what the floor shows, and checkState turns them into a clock or a star marker. Methods
 * that change the state therefore set the state and deadline first and call checkState last. The
 * deadline ends the rest, not the count on the clock.
 */
#include "shelter/floors/CelebrityFloor.h"

#include "assets/IImageManager.h"
#include "data/content/Content.h"
#include "enums/SkelSounds.h"
#include "events/SetClockEvent.h"
#include "residents/Celebrity.h"
#include "shelter/floors/Clock.h"
#include "vantor/Numbers.h"
#include "vantor/display/MovieClip.h"

namespace skv {
namespace {

constexpr std::string_view HURRY_ANIMATION = "expert_speedup";
constexpr double STAR_GAP = 4;

}  // namespace

Celebrity* CelebrityFloor::celebrity() const {
    return _keeplings.empty() ? nullptr : as<Celebrity>(_keeplings.front());
}

// The expert stays registered for good, wherever he goes to train.
void CelebrityFloor::setKeepling(Keepling* keepling) {
    auto* expert = as<Celebrity>(keepling);
    // A second registration would list him twice and ask for the name again.
    if (!expert || contains(_keeplings, keepling)) return;
    expert->hideHud();
    expert->setHomeFloor(number());
    expert->setWorkFloor(number());
    _keeplings.emplace_back(expert);
    // The name comes later, so the state is checked once more when it is there.
    _context.content().getCelebrityFloorsName(expert->celebrityId())->then(this, [this](int name) {
        setFloorName(name);
        checkState();
    });
}

void CelebrityFloor::setKeeplingIsBackAtFloor(bool back) {
    _keeplingIsBackAtFloor = back;
    if (back) checkState();
}

void CelebrityFloor::keeplingArrivedFromTheRight(Keepling* keepling) {
    Floor::keeplingArrivedFromTheRight(keepling);
    setKeeplingIsBackAtFloor(true);
}

// Does nothing while the expert is away, in training mode or not yet moved in. A state other than
// PREPARING ends up as READY_TO_TRAIN, with a star and waving.
void CelebrityFloor::checkState() {
    if (!_keeplingIsBackAtFloor || _trainingMode || !celebrity()) return;
    if (trainingState() == TrainingStateType::PREPARING) {
        addClock(cut(preparationTimeLeft()));
        wonderAroundAllKeeplings();
    } else {
        setTrainingState(TrainingStateType::READY_TO_TRAIN);
        markerManager->addStarMarker();
        waveAllKeeplings();
    }
}

double CelebrityFloor::preparationTimeLeft() const {
    const Millis left = finishTrainingPreparationTime() - _context.now();
    // Whole seconds, rounded down: 2500 ms left gives 2. With no time left it falls through to the
    // full rest, or to 0 without an expert.
    if (left > 0) return std::floor(static_cast<double>(left) / 1000);
    return celebrity() ? celebrity()->wasteTime / 1000.0 : 0;
}

// Needs an expert who has moved in. Clearing the flag at the end keeps checkState from showing a
// clock or star until he is back.
void CelebrityFloor::enterTrainingMode() {
    const Ref<Celebrity> expert = celebrity();
    expert->setStartingFloor(expert->homeFloor());
    expert->setDesiredFloor(expert->homeFloor());
    expert->walkTo(200);
    expert->setSpeed(4);
    _keeplingIsBackAtFloor = false;
}

void CelebrityFloor::setTrainingStateAsPrepparing() {
    const int rest = Ref(celebrity())->wasteTime;
    setTrainingState(TrainingStateType::PREPARING);
    setFinishTrainingPreparationTime(_context.now() + rest);
    // wasteTime is in milliseconds, so 90500 shows as 90 seconds. The clock is set here as well
    // because checkState returns early while he is away.
    addClock(rest / 1000);
    markerManager->removeClockMarker();
    checkState();
}

void CelebrityFloor::hurryPrepparation() {
    // Clicks are ignored until the flourish ends, though the floor becomes ready at once.
    _fxInProgress = true;
    MovieClip* flourish = _canvas->add(_context.imageManager().getAnimation(HURRY_ANIMATION), {350, 105});
    flourish->addEventListener(Event::COMPLETE, this, &CelebrityFloor::onHurryShown);
    flourish->playOnce();
    playSound(SkelSounds::CELEBRITY_SPEED_UP);
    setTrainingStateAsReadyToTrain();
}

void CelebrityFloor::onHurryShown(Event& event) {
    // The clip leaves the display before its animation is removed from the image manager.
    detach(as<DisplayObject>(event.currentTarget));
    _context.imageManager().removeAnimation(HURRY_ANIMATION);
    _fxInProgress = false;
}

void CelebrityFloor::setTrainingStateAsReadyToTrain() {
    removeClock();
    setTrainingState(TrainingStateType::READY_TO_TRAIN);
    // With the deadline at 0, preparationTimeLeft gives a whole rest again.
    setFinishTrainingPreparationTime(0);
    checkState();
}

void CelebrityFloor::tick(double elapsedMillis) {
    Floor::tick(elapsedMillis);
    if (trainingState() == TrainingStateType::READY_TO_TRAIN) return;
    // The comparison is strict, so a deadline equal to now waits for a later frame.
    if (trainingState() == TrainingStateType::PREPARING && finishTrainingPreparationTime() < _context.now()) {
        setTrainingStateAsReadyToTrain();
    }
    dispatch<SetClockEvent>(SkelEvents::SET_CLOCK, _clock->time());
}

void CelebrityFloor::openGates() {
    // A floor that came whole still opens itself once the level has opened it, and that must not end a rest.
    if (isOpened()) return;
    Floor::openGates();
    markerManager->removeClockMarker();
    setTrainingStateAsReadyToTrain();
}

// True means only that the assets were asked for; they arrive later in onFloorAssetsLoaded.
bool CelebrityFloor::openFloor() {
    const Celebrity* expert = celebrity();
    if (!expert || expert->celebrityId() <= 0) return false;
    _context.content().getCelebrityFloorAssets(expert->celebrityId())->then(this, &CelebrityFloor::onFloorAssetsLoaded);
    return true;
}

void CelebrityFloor::initOpenedFloor(const FloorAssets& assets) {
    Floor::initOpenedFloor(assets);
    const StyledTextField& name = *nameLabel();
    SkelSprite* leftStar = _canvas->addPicture("star_comic");
    leftStar->setPosition(name.x() - leftStar->width() - STAR_GAP, name.y());
    // Only its height is known for good here. Its x depends on the width of the written name, so
    // it is placed again on each LOADED event and language change.
    _rightStar = _canvas->addPicture("star_comic", {0, name.y()});
    nameLabel()->addEventListener(Event::LOADED, this, &CelebrityFloor::placeRightStar);
    placeRightStar();
}

void CelebrityFloor::placeRightStar() {
    // Measured from the first row of text, not the label's box: x 100 and a row of 80 give 184.
    // The star is null until the floor has been opened.
    if (_rightStar) _rightStar->setX(nameLabel()->x() + nameLabel()->getRowWidth(0) + STAR_GAP);
}

void CelebrityFloor::onLanguageChanged() {
    Floor::onLanguageChanged();
    placeRightStar();
}

void CelebrityFloor::onClick(TouchEvent& event) {
    if (!_fxInProgress) Floor::onClick(event);
}

void CelebrityFloor::setY(double y) {
    Floor::setY(y);
    // His y is set separately, so he has to be moved along with the floor.
    if (Celebrity* expert = celebrity()) expert->setY(y + WALKED_IN_Y);
}

}  // namespace skv
