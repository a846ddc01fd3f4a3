/*
 * Plays the opening of the basic tutorial: the player picks an avatar, sees a staged busy shelter
 * for a moment, and meets the tutor, who comes by car and waits to be tapped. Each step function
 * sets its scene, registers its waits and returns; a later event then calls complete(). Some state
 * crosses steps: chooseAvatar hides the GUI and stops touches on the level, and endArrivalScene
 * gives both back.
 */
#include "assets/SoundManager.h"
#include "cars/CarAnimation.h"
#include "elevators/Elevator.h"
#include "enums/LanguageType.h"
#include "events/CutsceneEvent.h"
#include "hud/GUI.h"
#include "hud/TopPanel.h"
#include "lang/Language.h"
#include "popups/avatar/AvatarWindow.h"
#include "residents/Keepling.h"
#include "residents/KeeplingFactory.h"
#include "residents/arrivals/NextKeeplingSign.h"
#include "shelter/Level.h"
#include "shelter/floors/Floor.h"
#include "tutorial/basics/Steps.h"
#include "ui/Layers.h"
#include "ui/StyledTextField.h"
#include "vantor/Vantor.h"
#include "vantor/events/TouchEvent.h"

namespace skv::basics {
namespace {

// Where the arrow points at the avatar window's buttons, from their right.
constexpr Point BESIDE_AVATAR_BUTTON{200, 40};

// A busy street and two working floors, set up for a moment to show what a shelter can be.
class StagedScene : public RefCounted {
public:
    StagedScene(IContext& context, Level& level)
        : _context(context), _level(level), _avatar(level.getPlayerKeepling()) {
        Floor& upper = addFloor(1);
        Floor& lower = addFloor(8);
        level.setY(level.y() - 75);
        fillStreet();
        addWorker(upper, 532.8);
        addWorker(lower, 360);
        parkCar();
        level.nextKeeplingSign()->hide();
    }

    void cheer() {
        _context.soundManager().startSound(SkelSounds::BEFORE_TUTORIAL_KEEPLINGS_JUMP_FX);
        _avatar->jump();
        for (Keepling* extra : _extras) extra->jump();
    }

    // Call it once, as each call takes two floors off the level. The avatar is the level's own and
    // goes back to its layer and old place, while the extras were made for the scene and are
    // destroyed.
    void takeDown() {
        showStreetLayers(false);
        _avatar->idle();
        _avatar->removeFromLayer();
        _avatar->addToLayer();
        _avatar->setPosition(_avatarHome);
        for (Keepling* extra : _extras) {
            extra->idle();
            extra->removeFromLayer();
            extra->destroy();
        }
        _context.layers().removeFromLayer(_car);
        _car->destroy();
        _level.removeFloor(0);
        // Removing the first staged floor shifts the second to index 0, so the same call removes
        // both.
        _level.removeFloor(0);
        _level.nextKeeplingSign()->show();
    }

private:
    static constexpr double PAVEMENT = IContext::GROUND_LEVEL + 180;

    Floor& addFloor(int design) {
        Floor& floor = *_level.addOpenedFloor(design);
        floor.markerManager->enableFreeMarker = floor.markerManager->enableHireMarker = false;
        floor.markerManager->removeMarkers();
        return floor;
    }

    Keepling& addExtra(int homeFloor) {
        return *_extras.emplace_back(_context.keeplingFactory().createRandomKeepling(homeFloor));
    }

    void fillStreet() {
        for (const Point place : {Point{430, PAVEMENT}, Point{505, PAVEMENT}, Point{580, PAVEMENT + 20}}) {
            Keepling& neighbour = addExtra(0);
            neighbour.addToStreetLayer();
            neighbour.setPosition(place);
            // Only the first extra turns left: the one at 430, towards the avatar at 355. Those at
            // 505 and 580 find two and three extras and turn right, so the street must be filled
            // before any worker is added.
            _extras.size() == 1 ? neighbour.lookLeft() : neighbour.lookRight();
        }
        showStreetLayers(true);
        _avatarHome = {_avatar->x(), _avatar->y()};
        _avatar->setPosition(355, PAVEMENT + 20);
        _avatar->removeFromLayer();
        _avatar->addToStreetLayer();
    }

    void addWorker(Floor& floor, double x) {
        Keepling& worker = addExtra(1);
        worker.setX(x);
        worker.addToLayer();
        floor.addKeepling(&worker);
    }

    void parkCar() {
        _car = makeRef<CarAnimation>(_context);
        _car->init(SkelCars::CAR_01);
        _car->createGraphics();
        _car->setScaleX(-1);
        _car->setPosition(295, IContext::GROUND_LEVEL + 28);
        _context.layers().addToLayer(_car, LayerId::CAR);
    }

    void showStreetLayers(bool show) {
        for (const LayerId id : {LayerId::KEEPLINGS_ON_STREET, LayerId::KEEPLINGS_SHADOWS_ON_STREET}) {
            _context.layers().layer(id).setVisible(show);
        }
    }

    IContext& _context;
    Level& _level;
    Ref<Keepling> _avatar;
    Point _avatarHome;
    std::vector<Ref<Keepling>> _extras;
    Ref<CarAnimation> _car;
};

// complete() comes last because it can run the next step's script before it returns, and that
// script should find the GUI shown and the level taking touches.
void endArrivalScene(State& step) {
    step.level().onCutsceneOff(nullptr);
    step.level().enableTouch();
    step.gui().setVisible(true);
    step.complete();
}

}  // namespace

void chooseAvatar(State& step, EventDispatcher& introEnd) {
    step.level().disableTouch();
    step.gui().setVisible(false);
    step.level().startAvatarWindow("", true);
    step.topPanel().setVisible(false);

    const Ref<AvatarWindow> window = step.windows().find<AvatarWindow>();
    step.on(introEnd, SkelEvents::INTRO_FINISHED, [&step, window] {
        window->onIntroFinished();
        step.pointAt(*window->getRandomButton(), BESIDE_AVATAR_BUTTON, ArrowSide::RIGHT);
    });
    // The player may tap the random button many times, so this wait repeats, and each tap points
    // the arrow at the confirm button.
    step.onEach(*window->getRandomButton(), SkelEvents::TOUCH_FAP, [&step, window](Event&) {
        step.pointAt(*window->getConfirmButton(), BESIDE_AVATAR_BUTTON, ArrowSide::RIGHT);
    });
    // The step ends when the window is gone, not on the confirm tap.
    step.on(*window, SkelEvents::WINDOW_DISPOSED, [&step] {
        step.topPanel().setVisible(true);
        step.complete();
    });
}

void stagedScene(State& step) {
    const auto window = step.windows().open<TutorialModalBigTutorWindow>();
    window->init(step.context().language().getText(text::TutorialOpening));
    if (step.speaks(LanguageType::ZH_ZH)) window->scaleWords(0.9, 30);
    step.topPanel().setVisible(false);
    const auto scene = makeRef<StagedScene>(step.context(), step.level());

    // The closures keep the staged scene alive: once this function returns, first this wait and
    // then the one-second wait hold its Ref.
    step.on(*window, SkelEvents::OK, [&step, window, scene] {
        window->closeWindow();
        scene->cheer();
        step.after(1, [&step, scene] {
            scene->takeDown();
            step.topPanel().setVisible(true);
            step.complete();
        });
    });
}

void tutorArrives(State& step) {
    Level& level = step.level();
    Keepling& tutor = step.tutor();
    level.onCutsceneOn(*CutsceneEvent::onTheStreet(step.context().bounds().width));
    // step, level and tutor are all references, so [&] reaches the objects themselves and still
    // works after this function has returned. A local value captured this way would dangle.
    step.on(tutor, SkelEvents::OUT_OF_CAR, [&] {
        level.addWaitingKeepling(tutor);
        tutor.hideHud();
        step.on(tutor, SkelEvents::KEEPLING_WALKED, [&] {
            step.context().engine().setTutorialMode();
            tutor.highlight();
            tutor.wave();
            const auto barsOut = makeRef<CutsceneEvent>(SkelEvents::CUTSCENE_OFF, cut(level.y()));
            // This callback belongs to the event and not to the step's waits, so release() does
            // not drop it, and it holds its own Ref to the step.
            barsOut->setCallback([held = Ref<State>(&step)] { endArrivalScene(*held); });
            level.dispatchEvent(*barsOut);
        });
    });
    level.callCar(tutor);
    // endArrivalScene shows the GUI as a whole but leaves this alpha alone, so the button stays
    // unseen when the rest returns.
    step.gui().getElevatorActionButton()->setAlpha(0);
    level.getElevator()->setVisible(false);
}

void greetTutor(State& step) {
    Keepling& tutor = step.tutor();
    tutor.showHudWithText("...");
    step.light(tutor);
    step.talk();
    step.pointAt(tutor, {25, -40}, ArrowSide::RIGHT);
    // TOUCH also comes for the press, which would use up a one-time wait. The press finds a touch
    // that is not at its end and returns; the release passes the test and completes the step.
    step.onEach(tutor, TouchEvent::TOUCH, [&](Event& event) {
        const Touch* touch = dynamic_cast<TouchEvent&>(event).getTouch(&tutor);
        if (!touch || !touch->isEnd()) return;
        tutor.hideHud();
        tutor.idle();
        step.complete();
    });
}

}  // namespace skv::basics
