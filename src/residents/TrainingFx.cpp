/*
 * Plays a training scene as a chain of callbacks. The expert walks to its place, and its arrival
 * starts three beams and a shower of stars. Each beam runs through its own steps; the last to end
 * trains the resident and brings up the headline, whose end clears the canvases and reports the
 * scene finished. PAY_OUT can grant the level earlier, so both ways go through train(), which acts
 * once.
 */
#include "residents/TrainingFx.h"

#include "enums/SkelSounds.h"
#include "events/TrainingFxFinishedEvent.h"
#include "lang/Texts.h"
#include "platform/Random.h"
#include "residents/Celebrity.h"
#include "residents/Flourishes.h"
#include "shelter/floors/Floor.h"
#include "ui/Layers.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

constexpr double EXPERT_X = 330;
constexpr double CANVAS_ABOVE_FEET = 250;

// A beam of light over the trainee. The x are counted from the trainee.
struct Scan {
    double startX;
    double scaleX;
    // It sweeps to here, then as far to the other side, and closes at `endX`.
    double sweepX;
    double endX;
};

// The first beam starts 70 left of the trainee, widens to full size, sweeps to 60 on the right,
// back to 60 on the left, and closes there.
constexpr std::array SCANS = {Scan{-70, 1, 60, -60}, Scan{0, 0.8, -20, 0}, Scan{70, 1.1, -60, 60}};
// This one passes behind the residents.
constexpr int BACK_SCAN = 1;
constexpr double SCAN_WIDTH = 263;
constexpr double SCAN_START_SCALE = 0.2;
constexpr double SCAN_STEP_SECONDS = 0.6;
// In playing order, since runScan() goes on with step + 1; OVER must stay last.
enum ScanStep { LOWER, WIDEN, SWEEP, SWEEP_BACK, CLOSE, OVER };

constexpr int STARS = 15;
constexpr double FIRST_STAR_AT = 1.9;
constexpr double STAR_INTERVAL = 0.05;
constexpr double TEXT_MILLIS = 300;

// Half the scaled width, negative: -26.3 at scale 0.2 and -131.5 at 1. It has to change along with
// the scale to keep a beam centred while it widens.
constexpr double centringPivot(double scaleX) {
    return scaleX * -SCAN_WIDTH / 2;
}

}  // namespace

TrainingFx::TrainingFx(IContext& context, Celebrity& celebrity, Floor& floorWithTraining)
    : _context(context),
      _trainedKeepling(celebrity.keeplingToBeTrained()),
      _celebrity(&celebrity),
      _floorWithTraining(&floorWithTraining),
      _scansCanvas(makeRef<SkelSprite>(context)),
      _starsCanvas(makeRef<SkelSprite>(context)) {
    floorWithTraining.setOnlyOneKeeplingToBeInTheMiddle(_trainedKeepling);
    floorWithTraining.markerManager->removeMarkers();
    context.addEventListener(IContext::PAY_OUT, this, &TrainingFx::train);
}

void TrainingFx::init() {
    frameFloor(*this, *_floorWithTraining);
}

void TrainingFx::hightLight() {
    // startScan() and startStar() read the mark on the canvases, so pictures added later are
    // highlighted as well.
    _scansCanvas->highlightAll();
    _starsCanvas->highlightAll();
    _trainedKeepling->highlight();
    _celebrity->highlight();
    _floorWithTraining->highlight();
}

void TrainingFx::onCelebrityOnFloor() {
    // The trainee may still be on the way to the middle after a short ride.
    const Point place{_trainedKeepling->getTarget(), _trainedKeepling->y() - CANVAS_ABOVE_FEET};
    _scansCanvas->setPosition(place);
    _starsCanvas->setPosition(place);
    _context.layers().addToLayer(_starsCanvas, LayerId::EFFECTS);
    _context.layers().addToLayer(_scansCanvas, LayerId::FLOOR_CANVAS);
    _celebrity->walkTo(EXPERT_X);
    _celebrity->addEventListenerOnce(SkelEvents::KEEPLING_WALKED, this, &TrainingFx::onCelebrityInPlace);
}

void TrainingFx::onCelebrityInPlace() {
    _celebrity->playSound(SkelSounds::EXPERT_TRAINING_FX);
    for (int number = 0; number < count(SCANS); ++number) startScan(number);
    for (int star = 0; star < STARS; ++star) {
        // Each star has a slot of its own: the first starts between 1.9 and 1.95, the fifteenth
        // between 2.6 and 2.65.
        _context.engine().delay(FIRST_STAR_AT + (star + _context.random().next()) * STAR_INTERVAL, this,
                                &TrainingFx::startStar);
    }
}

void TrainingFx::startScan(int number) {
    const Ref<SkelSprite> scan =
        _scansCanvas->addPicture("training_completed/scan", {SCANS[number].startX, 0}, SCAN_START_SCALE);
    scan->setPivotX(centringPivot(SCAN_START_SCALE));
    if (_scansCanvas->highlighted()) scan->highlight();
    if (number == BACK_SCAN) {
        detach(scan);
        scan->setIndex(1);
        // Off the canvas, the beam's position no longer counts from it, so the canvas position is
        // added; runScan() does the same through `middle`.
        scan->setPosition(scan->x() + _scansCanvas->x(), _scansCanvas->y());
        _context.layers().addToLayer(scan, LayerId::FLOOR);
    }
    runScan(scan, number, LOWER);
}

void TrainingFx::runScan(const Ref<SkelSprite>& scan, int number, int step) {
    if (step == OVER) return onScanOver(*scan);
    const Scan& path = SCANS[number];
    const double middle = number == BACK_SCAN ? _scansCanvas->x() : 0;
    // Widening lasts 0.03 longer for each further beam, so they end one after another, after about
    // 3, 3.03 and 3.06 seconds.
    const auto tween = _context.engine()
                           .tween(scan, SCAN_STEP_SECONDS + (step == WIDEN ? number * 0.03 : 0))
                           .onComplete(this, &TrainingFx::runScan, scan, number, step + 1);
    switch (step) {
        case LOWER: tween.scaleY(1); break;
        case WIDEN: tween.scaleX(path.scaleX).pivotX(centringPivot(path.scaleX)); break;
        case SWEEP: tween.x(middle + path.sweepX); break;
        case SWEEP_BACK: tween.x(middle - path.sweepX); break;
        default: tween.scaleX(0).pivotX(0).x(middle + path.endX);
    }
}

void TrainingFx::onScanOver(SkelSprite& scan) {
    // The back beam is no longer on the canvas, so finish() would not take it away.
    detach(&scan);
    scan.destroy();
    if (++_scansOver < count(SCANS)) return;
    train();
    // The scene keeps its own reference to the trainee, so finish() can still name it in the
    // event.
    _celebrity->setKeeplingToBeTrained(nullptr);
    afterMillis(_context, TEXT_MILLIS, this, &TrainingFx::showText);
}

// The expert's rest has begun already, so a player who leaves the game during the scene gets the level there and then.
void TrainingFx::train() {
    if (!std::exchange(_trained, true)) _celebrity->trainKeepling();
}

void TrainingFx::startStar() {
    const Ref<SkelSprite> star = _starsCanvas->addPicture("training_completed/star", {-15, 230});
    star->setAlpha(0);
    if (_starsCanvas->highlighted()) star->highlight();

    platform::Random& random = _context.random();
    // Later draws override earlier ones: 43 has a chance of 27% to either side, 25 has 18% to
    // either side, and 10, always to the right, has 10%.
    double drift = random.next() < 0.6 ? 43 : 25;
    if (random.next() < 0.5) drift = -drift;
    if (random.next() < 0.1) drift = 10;
    _context.engine().tween(star, 0.2).x(star->x() + drift);
    // The rise depends on the drift: 128.5 for a drift of 43, but 171.5 for -43.
    _context.engine()
        .tween(star, 0.2, Transitions::EASE_OUT)
        .y(star->y() - 150 + drift / 2)
        .alpha(1)
        .onComplete(this, &TrainingFx::dropStar, star, drift);
}

void TrainingFx::dropStar(const Ref<SkelSprite>& star, double drift) {
    Vantor& engine = _context.engine();
    engine.tween(star, 2).x(star->x() + drift * 5);
    engine.tween(star, 1.5, Transitions::EASE_BOUNCE).y(star->y() + 255).scale(0).alpha(0).onComplete([star] {
        detach(star);
        star->destroy();
    });
    for (const double bounceAt : {0.35, 0.9}) {
        // `engine` is itself a reference to the context's engine, so the capture stays valid after
        // this method has returned.
        engine.delay(bounceAt, this, [&engine, star] { engine.tween(star, 0.2, Transitions::EASE_SIN).scaleY(0.5); });
    }
}

void TrainingFx::showText() {
    const auto headline = makeRef<Headline>(_context, *_starsCanvas, text::TrainingCompleted);
    headline->addEventListener(Headline::READABLE, this, &TrainingFx::onTextShown);
    headline->addEventListener(Event::COMPLETE, this, &TrainingFx::finish);
}

void TrainingFx::onTextShown() {
    dispatch(SkelEvents::CUTSCENE_OFF);
    _floorWithTraining->jumpOnceAllKeeplings();
}

void TrainingFx::finish() {
    _floorWithTraining->checkState();
    _context.layers().removeFromLayer(_scansCanvas);
    _context.layers().removeFromLayer(_starsCanvas);
    // Sent last, when both canvases are off their layers.
    dispatch<TrainingFxFinishedEvent>(_floorWithTraining, _celebrity, _trainedKeepling);
}

}  // namespace skv
