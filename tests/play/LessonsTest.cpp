#include "app/ElevatorShop.h"
#include "app/GameSaver.h"
#include "app/UpdateNotice.h"
#include "data/records/TutorialState.h"
#include "data/save/SaveManager.h"
#include "elevators/Elevator.h"
#include "enums/FriendType.h"
#include "enums/GameMode.h"
#include "enums/SkelAchievements.h"
#include "enums/SkelSounds.h"
#include "hud/ElevatorPanel.h"
#include "hud/GUI.h"
#include "hud/Hud.h"
#include "platform/desktop/LocalServer.h"
#include "play/Digging.h"
#include "play/Experts.h"
#include "play/MetaMoves.h"
#include "play/Producing.h"
#include "play/Pupil.h"
#include "play/Street.h"
#include "play/Tunnel.h"
#include "play/gallery/Gallery.h"
#include "popups/arrivals/SpeedUpMoveInKeeplingWindow.h"
#include "popups/elevator/BuyElevatorWindow.h"
#include "popups/experts/CelebrityReadyToTrainWindow.h"
#include "popups/experts/ChooseKeeplingToTrainWindow.h"
#include "popups/experts/ExpertAssessmentTimeAndRewardWindow.h"
#include "popups/menu/MenuWindow.h"
#include "popups/meta/AchievementUnlockedPopup.h"
#include "popups/meta/DailyRewardKeeplingWindow.h"
#include "popups/meta/GiftCodeWindow.h"
#include "popups/meta/TreasureWindow.h"
#include "popups/production/WorkaholicHireConfirmationWindow.h"
#include "popups/shop/NotEnoughFundsWindow.h"
#include "popups/system/SaveChoiceWindow.h"
#include "popups/tutorial/PromotionFirstWindow.h"
#include "presentation/Cutscene.h"
#include "residents/Workaholic.h"
#include "shelter/production/ProductionFloor.h"
#include "social/FriendManager.h"
#include "support/EventRecorder.h"
#include "support/TestServer.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialManager.h"
#include "ui/Layers.h"
#include "ui/Layout.h"
#include "vantor/Vantor.h"

using namespace skv;
using namespace test;

namespace {

using Good = ProductionStateType;

constexpr int HOME = 1;
constexpr int WORK = 2;
// What a lesson adds to the small shelter.
constexpr int THIRD = 3;

struct Lesson {
    const char* name;
    TutorialType type;
    // Null for the courier's, which is counted.
    bool TutorialState::*done;
    void (*prepare)(SavedShelter&);
    void (*trigger)(Player&);
    // Whether the player has really done what was taught.
    bool (*learnt)(Player&);

    // The player is penniless, so a promotion has to pay for itself.
    SavedShelter shelter(void (*before)(SavedShelter&) = nullptr) const {
        SavedShelter shelter = street::quietShelter();
        shelter->currencies->premium = shelter->currencies->social = 0;
        if (done) (*shelter->tutorialState).*done = false;
        if (before) before(shelter);
        prepare(shelter);
        return shelter;
    }
};

Tutorial* running(Player& player) {
    return player.game().tutorialManager->running();
}

// Unless a lesson begins meanwhile.
void closeWindows(Player& player);

ProductionInfo& good(Player& player, int index) {
    return *player.floor(WORK).productions().at(index);
}

// The good that is under way outlasts a slow player.
void stockWith(SavedShelter& shelter, Good first) {
    stock(*shelter->floors[WORK - 1], {first, Good::FREE, Good::FREE});
    ProductionState& slot = *shelter->floors[WORK - 1]->productions.front();
    if (first == Good::PRODUCTION) slot.productionFinishTime += DAY;
    if (first == Good::SELL) slot.sellingFinishTime += DAY;
}

// The goods of the first floors cost nothing to unlock, so these are priced as for a deeper one.
void lockSecondGood(std::vector<Ref<ProductionState>>& goods) {
    for (ProductionState* slot : goods) {
        slot->floor = contentNumber("SELECT min(FloorNumber) FROM GoodsParameters WHERE SlotNumber = 2 AND UnlockCost");
        slot->unlocked = slot->slot == 1;
    }
}

// With nobody out of work, a production window opens on its goods.
void employEverybody(SavedShelter& shelter) {
    shelter->keeplings.resize(1);
}

void tapWork(Player& player) {
    player.tapFloor(WORK);
}

const Lesson FRIENDS{"friends",
                     TutorialType::FRIENDS_TUTORIAL,
                     &TutorialState::tutorialFriendsCompleted,
                     [](SavedShelter& shelter) {
                         shelter.addFloor(FloorType::SHELTER);
                         shelter.addGoods(WORK);
                     },
                     [](Player& player) { player.tapFloor(THIRD); },
                     [](Player& player) {
                         const Keepling& hired = *player.floor(THIRD).keeplings().at(0);
                         return hired.isFriend() && hired.workFloor() == WORK &&
                                hired.speciality() == player.floor(WORK).floorName() &&
                                good(player, 1).state() >= Good::SELL;
                     }};

const Lesson TUNNEL{"tunnel",
                    TutorialType::TUNNEL_TUTORIAL,
                    &TutorialState::tutorialTunnelCompleted,
                    [](SavedShelter& shelter) {
                        shelter->floors.push_back(tunnel::shelter()->floors.back());
                        shelter->floors.back()->buildingState = BuildingState::CLOSED;
                    },
                    [](Player& player) { player.scrollToFloor(THIRD); },
                    [](Player& player) { return player.money().social == 1; }};

// Nobody works in the expert's field, so the pupil is just any worker.
const Lesson EXPERT{
    "expert",
    TutorialType::CELEBRITY_TUTORIAL,
    &TutorialState::tutorialCelebritiesCompleted,
    [](SavedShelter& shelter) {
        experts::addExpert(shelter, FloorType::SCIENCE);
        shelter->floors.back()->buildingState = BuildingState::READY_TO_OPEN;
        shelter->floors.back()->training->state = TrainingStateType::FREE;
    },
    [](Player& player) {
        player.scrollToFloor(THIRD);
        if (!player.floor(THIRD).isOpened()) openBuiltFloor(player, player.floor(THIRD));
    },
    [](Player& player) { return player.level().keeplings()->at(0)->getSkill(FloorType::SCIENCE) == 6; }};

const Lesson COURIER{"courier",
                     TutorialType::COURIERS_TUTORIAL,
                     nullptr,
                     [](SavedShelter& shelter) {
                         shelter->tutorialState->tutorialCouriersShowCount = 0;
                         for (int i = 0; i < 2; ++i) street::addCourier(shelter, WORK);
                     },
                     [](Player& player) {
                         street::tapQueue(player);
                         street::waitUntilBoarded(player);
                     },
                     [](Player& player) {
                         street::sendDown(player);
                         street::waitUntilOut(player);
                         return player.saved()->tutorialState->tutorialCouriersShowCount == 1;
                     }};

const Lesson CONSTRUCTION{"construction",
                          TutorialType::PROMOTION_CONSTRUCTION,
                          &TutorialState::constructionPromotionCompleted,
                          [](SavedShelter& shelter) {
                              // Past the first tunnel and the first inspection.
                              while (count(shelter->floors) < 6) shelter.addFloor(FloorType::SHELTER);
                              shelter->currencies->gold = 1'000'000;
                          },
                          [](Player& player) {
                              player.tap(openFloorChoice(player).buttonOf(FloorType::FOOD));
                              player.wait(2 * SECOND);
                              if (player.windows().isWindowUpByType(SkelWindows::TREASURE_WINDOW))
                                  player.tapText(text::Ok);
                          },
                          [](Player& player) { return !player.level().getLastFloorInConstruction(); }};

const Lesson UNLOCK{"unlock",
                    TutorialType::PROMOTION_UNLOCK,
                    &TutorialState::unlockPromotionCompleted,
                    [](SavedShelter& shelter) { lockSecondGood(shelter.addGoods(WORK)); },
                    [](Player& player) {
                        player.context().productionWindowCounter =
                            contentNumber("SELECT Value FROM Parameters WHERE Name = 'TutorialPromotionsSupplies'") - 1;
                        tapWork(player);
                    },
                    [](Player& player) { return good(player, 1).unlocked() && player.money().social == 0; }};

const Lesson HIRE{"hire",
                  TutorialType::PROMOTION_HIRE_SPECIALIST,
                  &TutorialState::hireSpecialistPromotionCompleted,
                  [](SavedShelter&) {},
                  [](Player& player) { player.tapFloor(HOME); },
                  [](Player& player) { return player.floor(HOME).numberOfKeeplings() == 4; }};

const Lesson WORKAHOLIC{"workaholic",
                        TutorialType::PROMOTION_WORKAHOLIC,
                        &TutorialState::tutorialWorkaholicCompleted,
                        [](SavedShelter& shelter) { shelter.addGoods(WORK); },
                        tapWork,
                        [](Player& player) { return count(*player.level().keeplings()) == 4; }};

bool goodIsSold(Player& player) {
    return good(player, 0).state() == Good::COLLECT;
}

const Lesson PRODUCTION{"production",
                        TutorialType::PROMOTION_PRODUCTION,
                        &TutorialState::productionPromotionCompleted,
                        [](SavedShelter& shelter) { stockWith(shelter, Good::PRODUCTION); },
                        tapWork,
                        goodIsSold};

const Lesson SELLING{"selling",
                     TutorialType::PROMOTION_SELLING,
                     &TutorialState::sellPromotionCompleted,
                     [](SavedShelter& shelter) {
                         stockWith(shelter, Good::SELL);
                         employEverybody(shelter);
                     },
                     tapWork,
                     goodIsSold};

const std::array LESSONS = {&FRIENDS, &TUNNEL, &EXPERT,     &COURIER,    &CONSTRUCTION,
                            &UNLOCK,  &HIRE,   &WORKAHOLIC, &PRODUCTION, &SELLING};

void begin(Player& player, const Lesson& lesson) {
    lesson.trigger(player);
    player.waitUntil([&] { return running(player); }, lesson.name);
    EXPECT_EQ(running(player)->type(), lesson.type);
}

class EveryLesson : public PlayTest, public testing::WithParamInterface<std::tuple<const Lesson*, Temper, bool>> {};

TEST_P(EveryLesson, LeadsToItsEndIsSavedAndDoesNotComeAgain) {
    const auto [lesson, temper, online] = GetParam();
    std::optional<TestServer> host;
    if (online) server = &host.emplace();
    start(lesson->shelter());
    begin(*this, *lesson);
    followTutorial(*this, temper);
    EXPECT_FALSE(context().tutorial);
    EXPECT_TRUE(!lesson->done || (*saved()->tutorialState).*lesson->done);
    EXPECT_TRUE(lesson->learnt(*this));
    // What it leaves open closes with the back key, as any window does once it is in place.
    for (int press = 0;; ++press) {
        wait(SECOND);
        if (!windows().getWindowAtTop() || press == 2) break;
        pressBack();
    }
    EXPECT_FALSE(windows().getWindowAtTop()) << windows().getWindowAtTopType();

    restart();
    lesson->trigger(*this);
    wait(SECOND);
    EXPECT_FALSE(running(*this));
    quit();
}

INSTANTIATE_TEST_SUITE_P(Lessons, EveryLesson,
                         testing::Combine(testing::ValuesIn(LESSONS), testing::Values(Temper::HASTY, Temper::SLOW),
                                          testing::Bool()),
                         [](const auto& info) {
                             return concat(std::get<0>(info.param)->name,
                                           std::get<1>(info.param) == Temper::HASTY ? "Hasty" : "Slow",
                                           std::get<2>(info.param) ? "" : "Offline");
                         });

struct Lessons : PlayTest {
    void startWith(const Lesson& lesson) {
        start(lesson.shelter());
        begin(*this, lesson);
    }
    void takeGift() {
        window<PromotionFirstWindow>();
        tapText(text::GiftTake);
    }
    // The expert's lesson from its start, calmly, with `atStep` called at each step; it must be learnt.
    void followExpertLesson(const std::function<void(int)>& atStep) {
        start(EXPERT.shelter());
        begin(*this, EXPERT);
        followTutorial(*this, Temper::CALM, atStep);
        EXPECT_TRUE(EXPERT.learnt(*this));
    }
    // Saves what became of the first few of the friends that everybody has.
    static void knowBuiltInFriends(SavedShelter& shelter, int friends, int homeFloor, Millis collectTime) {
        for (int number = 1; number <= friends; ++number) {
            OwnedFriendState& owned = *shelter->ownedFriends.emplace_back(makeRef<OwnedFriendState>());
            owned.deviceId = concat("fakeDevice00", number);
            owned.homeFloor = homeFloor;
            owned.collectTime = collectTime;
        }
    }
};

// The Train button goes dark as soon as it is tapped, though the lesson goes on until the training is over.
TEST_F(Lessons, TheExpertsTrainButtonGoesDarkOnItsTap) {
    int darkAfterTap = 0;
    followExpertLesson([&](int step) {
        auto* window = windows().find<ChooseKeeplingToTrainWindow>();
        if (step != 5 || !window || !window->getTrainButton()) return;
        SkelButton& button = *window->getTrainButton();
        ASSERT_TRUE(button.highlighted());
        tap(button);
        darkAfterTap += !button.highlighted() && running(*this)->currentState() == 4;
    });
    EXPECT_EQ(darkAfterTap, 1);
}

// Whoever gets into the elevator while the ready window is up makes the ride: closing the window then ends the step
// before the expert is aboard.
TEST_F(Lessons, TheExpertsSendOffCountsAnyRideSinceItBegan) {
    int endedOnTheClose = 0;
    followExpertLesson([&](int step) {
        auto* window = windows().find<CelebrityReadyToTrainWindow>();
        if (step != 3 || !window || endedOnTheClose > 0) return;
        Elevator& elevator = *level().getElevator();
        elevator.dispatch(SkelEvents::KEEPLING_IN_ELEVATOR);
        ASSERT_EQ(running(*this)->currentState(), 2);
        tap(window->getOkButton());
        endedOnTheClose += running(*this)->currentState() == 3 && !elevator.keeplingInside();
    });
    EXPECT_EQ(endedOnTheClose, 1);
}

// The pupil works next to the expert, and the first floor where anybody can learn is far above: the training's view
// sets off for that one as the ready window closes. With the expert already aboard, the lesson's next step begins at
// that moment, with the pupil's floor still in view, and must not be left pointing at it once the view has gone.
TEST_F(Lessons, TheExpertsLessonKeepsThePupilsFloorInViewAsTheTrainingBegins) {
    constexpr int PUPILS = 7;
    constexpr int EXPERTS = PUPILS + 1;
    start(EXPERT.shelter([](SavedShelter& shelter) {
        while (count(shelter->floors) < PUPILS - 1) shelter.addFloor(FloorType::SHELTER);
        shelter.addFloor(FloorType::SCIENCE);
        shelter.addResident(HOME, PUPILS);
    }));
    scrollToFloor(EXPERTS);
    openBuiltFloor(*this, floor(EXPERTS));
    waitUntil([&] { return running(*this); }, "the expert's lesson");
    int closedWithTheExpertAboard = 0;
    followTutorial(*this, Temper::CALM, [&](int step) {
        if (step != 3 || !windows().find<CelebrityReadyToTrainWindow>()) return;
        waitUntil([&] { return level().getElevator()->keeplingInside(); }, "the expert aboard");
        closedWithTheExpertAboard += level().getCelebrityFloorManager()->floor() == PUPILS;
    });
    EXPECT_EQ(closedWithTheExpertAboard, 1);
    EXPECT_TRUE(context().tutorialState().tutorialCelebritiesCompleted);
    EXPECT_EQ(floor(PUPILS).keeplings().at(0)->getSkill(FloorType::SCIENCE), 6);
}

TEST_F(Lessons, TheCourierSpeaksOnThreeDays) {
    for (const int shown : {2, 3}) {
        SavedShelter shelter = COURIER.shelter();
        shelter->tutorialState->tutorialCouriersShowCount = shown;
        start(shelter);
        COURIER.trigger(*this);
        EXPECT_EQ(running(*this) != nullptr, shown == 2);
        if (shown == 2) {
            waitUntil([&] { return sees(text::CourierLessonTitle) && sees(text::CourierLessonInfo) && sees(text::Ok); },
                      "the courier's words and his OK");
        }
        quit();
    }
}

DisplayObject* elevatorShopButton(Player& player) {
    const auto panels = findAll<ElevatorPanel>(*player.game().gui);
    return panels.empty() ? nullptr : panels.front()->buyButton();
}

// The courier gets into the car while the player's finger is on something that opens a window. His words wait for the
// finger and for the windows: opened over them, a window would take no taps, and hide the OK under it.
TEST_F(Lessons, TheCourierWaitsForWhatThePlayerWasOpening) {
    struct Press {
        const char* what;
        // Null while it is not there.
        DisplayObject* (*button)(Player&);
        WindowName opens;
        // He boards once more in the very turn of the tap, before what it opens has come.
        bool boardsOnTheTap = false;
    };
    const Press presses[] = {
        {"the elevator shop, as he boards", elevatorShopButton, SkelWindows::BUY_ELEVATOR_WINDOW, true},
        {"the cash shop, short of supplies for an elevator",
         [](Player& player) -> DisplayObject* {
             if (auto* shortfall = player.windows().find<NotEnoughFundsWindow>())
                 return findAll<SkelButton>(*shortfall).at(0);
             if (!player.windows().getWindowAtTop() && elevatorShopButton(player)) {
                 player.tap(elevatorShopButton(player));
                 player.tap(findAll<SkelIconizedButton>(player.window<BuyElevatorWindow>()).at(0));
             }
             return nullptr;
         },
         SkelWindows::CASH_SHOP_WINDOW},
        {"an achievement's banner",
         [](Player& player) -> DisplayObject* {
             const auto banners = findAll<AchievementUnlockedPopup>(player.context().layers().layer(LayerId::TEXT));
             if (banners.empty()) completeAchievement(player, SkelAchievements::ACHI1);
             return banners.empty() ? nullptr : banners.front();
         },
         SkelWindows::ACHIEVEMENTS_WINDOW},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.what);
        start(COURIER.shelter());
        street::tapQueue(*this);
        std::optional<Point> spot;
        waitUntil([&] { return press.button(*this) && (spot = reach(*press.button(*this))); }, press.what);
        this->press(*spot);
        street::waitUntilBoarded(*this);
        release(*spot);
        if (press.boardsOnTheTap) {
            ASSERT_FALSE(windows().getWindowAtTop());
            level().getElevator()->dispatch(SkelEvents::KEEPLING_IN_ELEVATOR);
        }
        window(press.opens);
        wait(SECOND);
        EXPECT_FALSE(running(*this));

        // The back key closes them one by one.
        for (int open = 0; open < 3 && !running(*this); ++open) {
            pressBack();
            wait(SECOND);
        }
        waitUntil([&] { return running(*this); }, "the courier's words");
        followTutorial(*this, Temper::CALM);
        EXPECT_TRUE(COURIER.learnt(*this));
        quit();
    }
}

// Nothing else that the player may do while the courier speaks keeps him from the OK; a restart forgets the words,
// and the next courier's ride brings them again.
TEST_F(Lessons, TheCourierIsAnsweredAfterTheBackKeyAnAbsenceOrARestart) {
    const std::pair<const char*, void (*)(Player&)> moves[] = {
        {"the back key", [](Player& player) { player.pressBack(); }},
        {"a minute away", [](Player& player) { player.minimise(MINUTE); }},
        {"a restart", [](Player& player) { player.restart(); }},
    };
    for (const auto& [what, move] : moves) {
        SCOPED_TRACE(what);
        startWith(COURIER);
        move(*this);
        if (!running(*this)) begin(*this, COURIER);
        followTutorial(*this, Temper::CALM);
        EXPECT_TRUE(COURIER.learnt(*this));
        EXPECT_FALSE(windows().getWindowAtTop());
        quit();
    }
}

// The tunnel's gates open while the player holds the menu button: the lesson begins once he has let go, over the menu.
TEST_F(Lessons, TheTunnelWaitsForTheFingerOnTheMenuButton) {
    start(TUNNEL.shelter());
    const Point spot = *reach(*game().gui->menuBtn());
    press(spot);
    TUNNEL.trigger(*this);
    waitUntil([&] { return floor(THIRD).isOpened(); }, "the tunnel's gates");
    wait(SECOND);
    EXPECT_FALSE(running(*this));

    release(spot);
    waitUntil([&] { return running(*this); }, "the tunnel's lesson");
    EXPECT_TRUE(windows().isWindowUpByType(SkelWindows::MENU_WINDOW));
    followTutorial(*this, Temper::CALM);
    EXPECT_TRUE(TUNNEL.learnt(*this));
}

// A resident whose move-in was paid to be hurried comes by car at the start, and calls the car to the street by
// himself once he is there. The tunnel's gates open as he drives up: the lesson waits for him to have ridden down, as
// it could not go on while the player steers the car.
TEST_F(Lessons, TheTunnelWaitsForAHurriedArrivalsRide) {
    SavedShelter shelter = TUNNEL.shelter();
    KeeplingState& hurried = shelter.addResident(1);
    hurried.desiredFloor = 1;
    hurried.speededUpMovingIn = true;
    shelter->residentialFloorKeeplingsTimes = {{&hurried, 0}};
    shelter->keeplings.pop_back();
    start(shelter);
    waitUntil([&] { return context().gameMode == GameMode::ELEVATOR_MODE || running(*this); }, "his drive");
    TUNNEL.trigger(*this);
    waitUntil([&] { return floor(THIRD).isOpened(); }, "the tunnel's gates");
    waitUntil([&] { return street::elevator(*this).keeplingInside() || running(*this); }, "him in the car");
    EXPECT_FALSE(running(*this));

    street::sendDown(*this);
    waitUntil([&] { return running(*this); }, "the tunnel's lesson");
    EXPECT_EQ(floor(1).numberOfKeeplings(), 4);
    followTutorial(*this, Temper::CALM);
    EXPECT_TRUE(TUNNEL.learnt(*this));
}

// The elevator shop opens a turn after its button, once its data is in. The tunnel's gates open in that turn: the
// lesson waits for the shop, which would otherwise come over its words with nothing in it that could be answered, and
// begins over it, as over any window that the player has opened.
TEST_F(Lessons, TheTunnelWaitsForTheElevatorShopOnItsWay) {
    start(TUNNEL.shelter());
    tap(game().gui->menuBtn());
    tap(window<MenuWindow>().buttonFor(SkelWindows::BUY_ELEVATOR_WINDOW));
    ASSERT_TRUE(game().elevatorShop->opening());
    floor(THIRD).openGates();
    EXPECT_FALSE(running(*this));

    waitUntil([&] { return running(*this); }, "the tunnel's lesson");
    EXPECT_TRUE(windows().isWindowUpByType(SkelWindows::BUY_ELEVATOR_WINDOW));
    followTutorial(*this, Temper::CALM);
    EXPECT_TRUE(TUNNEL.learnt(*this));
}

// A workaholic's welcome holds the screen: the touch goes as she is hired, and a turn later bars close over her floor
// and every window goes, a lesson's too. The tunnel's gates open in that turn: the lesson waits for the welcome to end.
TEST_F(Lessons, TheTunnelWaitsForAWorkaholicsWelcome) {
    SavedShelter shelter = TUNNEL.shelter();
    shelter->currencies->premium = 10;
    start(shelter);
    openProduction(*this, WORK);
    tap(findCandidate(*this));
    tap(window<WorkaholicHireConfirmationWindow>().getOkBtn());
    floor(THIRD).openGates();
    waitUntil([&] { return game().cutscene->isOn() || running(*this); }, "the bars");
    EXPECT_FALSE(running(*this));

    waitUntil([&] { return running(*this); }, "the tunnel's lesson");
    followTutorial(*this, Temper::CALM);
    EXPECT_TRUE(TUNNEL.learnt(*this));
    EXPECT_TRUE(as<Workaholic>(floor(WORK).keeplings().back()));
}

// A resident whose move-in was paid to be hurried comes by car once the car before him has gone, and his drive is a
// scene that clears every window. The promotion begins as the car before him still drives: his drive waits for its end.
TEST_F(Lessons, AHurriedArrivalsDriveWaitsForTheLessonToEnd) {
    SavedShelter shelter = PRODUCTION.shelter();
    shelter->keeplingQueue->timerWhenNextPremiumKeeplingInQueue = VirtualClock::START;
    KeeplingState& hurried = shelter.addResident(HOME);
    hurried.desiredFloor = HOME;
    hurried.speededUpMovingIn = true;
    shelter->residentialFloorKeeplingsTimes = {{&hurried, 0}};
    shelter->keeplings.pop_back();
    start(shelter);
    ASSERT_FALSE(game().cutscene->isOn()) << "a car before his";
    begin(*this, PRODUCTION);
    wait(10 * SECOND);
    EXPECT_FALSE(game().cutscene->isOn());
    followTutorial(*this, Temper::CALM);
    EXPECT_TRUE(PRODUCTION.learnt(*this));
    waitUntil([&] { return game().cutscene->isOn(); }, "his drive");
}

// A new floor brings on an inspection, whose windows follow one another by themselves. The tunnel's gates open while
// it goes on: the lesson waits for its last window to have been answered, as none of them could be while it runs.
TEST_F(Lessons, TheTunnelWaitsForAnInspectionToEnd) {
    experts::bringOnAssessment(*this, TUNNEL.shelter());
    TUNNEL.trigger(*this);
    waitUntil([&] { return floor(THIRD).isOpened(); }, "the tunnel's gates");
    window(SkelWindows::EXPERT_ASSESSMENT_SCORE_WINDOW);
    waitUntil([&] { return platform().recordingAudio().heard(SkelSounds::EXPERT_ASSESSMENT_5); }, "the total");
    EXPECT_FALSE(running(*this));
    tapText(text::Continue);
    window<ExpertAssessmentTimeAndRewardWindow>();
    EXPECT_FALSE(running(*this));
    pressBack();

    waitUntil([&] { return running(*this); }, "the tunnel's lesson");
    followTutorial(*this, Temper::CALM);
    EXPECT_TRUE(TUNNEL.learnt(*this));
}

// Six floors, the gold for a seventh, and the construction promotion still to come.
SavedShelter promotionShelter(SavedShelter shelter = tunnel::shelter()) {
    while (count(shelter->floors) < 6) shelter.addFloor(FloorType::SHELTER);
    shelter->currencies->gold = 1'000'000;
    shelter->tutorialState->constructionPromotionCompleted = false;
    return shelter;
}

// Buys a floor and takes the treasure it turns up, whose rewards then fly before the promotion may begin.
void buyFloorWithTreasure(Player& player) {
    player.tap(openFloorChoice(player).buttonOf(FloorType::FOOD));
    player.window<TreasureWindow>();
    player.tapText(text::Ok);
}

// The rewards of the treasure that the new floor turned up are still in the air when the player goes into the tunnel.
// The promotion would point at the floor's button behind the tunnel, so it waits for him to be back. A finger that is
// on the tunnel floor as they land is let go of into the tunnel too: the promotion must not have begun under it.
TEST_F(Lessons, TheConstructionPromotionWaitsForThePlayerToBeBackFromTheTunnel) {
    const std::pair<const char*, void (*)(Player&)> ways[] = {
        {"walking in while the rewards fly", [](Player& player) { tunnel::enter(player); }},
        {"holding the tunnel floor as they land",
         [](Player& player) {
             player.scrollToFloor(tunnel::FLOOR);
             struct Witness : RefCounted {
                 void onLanded() { landed = true; }
                 bool landed = false;
             };
             const auto witness = makeRef<Witness>();
             player.level().addEventListener(SkelEvents::START_BUILDING_FLOOR, witness.get(), &Witness::onLanded);
             const Point spot{player.context().offset() + 420,
                              player.level().y() + player.floor(tunnel::FLOOR).y() + 70};
             player.press(spot);
             ASSERT_FALSE(witness->landed);
             player.waitUntil([&] { return witness->landed; }, "the treasure's rewards");
             player.level().removeListenersOf(witness.get());
             EXPECT_FALSE(running(player));
             player.release(spot);
             tunnel::waitForShafts(player);
         }},
    };
    for (const auto& [what, goIn] : ways) {
        SCOPED_TRACE(what);
        SavedShelter shelter = promotionShelter();
        start(shelter);
        buyFloorWithTreasure(*this);
        goIn(*this);
        wait(2 * SECOND);
        EXPECT_FALSE(running(*this));

        tunnel::leave(*this);
        waitUntil([&] { return running(*this); }, "the promotion", 5 * SECOND);
        followTutorial(*this, Temper::CALM);
        EXPECT_TRUE(CONSTRUCTION.learnt(*this));
        quit();
    }
}

// One lesson at a time: a request that comes in the middle of one is left for later, not lost.
TEST_F(Lessons, ARequestDuringALessonWaitsForTheNextOccasion) {
    SavedShelter shelter = FRIENDS.shelter();
    shelter->tutorialState->hireSpecialistPromotionCompleted = false;
    start(shelter);
    begin(*this, FRIENDS);
    level().dispatch(SkelEvents::START_HIRE_PROMOTION);
    EXPECT_EQ(running(*this)->type(), TutorialType::FRIENDS_TUTORIAL);

    followTutorial(*this, Temper::CALM);
    EXPECT_TRUE(FRIENDS.learnt(*this));
    EXPECT_FALSE(context().tutorial);
    closeWindows(*this);
    HIRE.trigger(*this);
    ASSERT_TRUE(running(*this));
    EXPECT_EQ(running(*this)->type(), TutorialType::PROMOTION_HIRE_SPECIALIST);
}

// The lesson moves two friends in. A place kept for a paid resident on his way is not one that the window offers, so
// with three living there and one coming the lesson waits for another floor; with two, it goes to its end.
TEST_F(Lessons, FriendsComeOnlyWhereTwoPlacesAreOffered) {
    for (const int living : {3, 2}) {
        SCOPED_TRACE(living);
        SavedShelter shelter = FRIENDS.shelter();
        for (int i = 0; i < living; ++i) shelter.addResident(THIRD);
        KeeplingState& paid = street::addArrival(shelter, THIRD);
        paid.isPremium = paid.isPremiumFree = true;
        start(shelter);
        tapFloor(THIRD);
        wait(SECOND);
        if (living == 3) {
            EXPECT_FALSE(context().tutorial);
            EXPECT_TRUE(windows().isWindowUpByType(SkelWindows::RESIDENTIAL_FLOOR_WINDOW));
        } else {
            ASSERT_TRUE(running(*this));
            followTutorial(*this, Temper::CALM);
            EXPECT_TRUE(context().tutorialState().tutorialFriendsCompleted);
            EXPECT_EQ(street::queue(*this).placesKeptOn(THIRD), 1);
            EXPECT_LE(floor(THIRD).numberOfKeeplings(), 4) << "the place kept is still free";
        }
        quit();
    }
}

TEST_F(Lessons, FriendsWaitForAFloorWithAHireRow) {
    SavedShelter shelter = FRIENDS.shelter();
    lockSecondGood(shelter->floors[WORK - 1]->productions);
    start(shelter);
    tapFloor(THIRD);
    window(SkelWindows::RESIDENTIAL_FLOOR_WINDOW);
    EXPECT_FALSE(context().tutorial);
    pressBack();
    waitForNoWindow();

    good(*this, 1).unlock();
    begin(*this, FRIENDS);
}

// A good that flies to the clock has taken its slot already: the lesson, which shows a good made at once, waits for
// a floor that makes none. The home lies in view below the floor, and is tapped as the good flies.
TEST_F(Lessons, FriendsWaitForAFloorWhoseGoodIsOnItsWayToTheClock) {
    start(FRIENDS.shelter());
    scrollToFloor(WORK);
    tap(*openProduction(*this, WORK).getProductionSlot(0)->getButton());
    ASSERT_TRUE(floor<ProductionFloor>(WORK).isBusy());
    FRIENDS.trigger(*this);
    wait(SECOND);
    EXPECT_FALSE(running(*this));
    EXPECT_TRUE(floor<ProductionFloor>(WORK).isProducing());
    EXPECT_TRUE(windows().isWindowUpByType(SkelWindows::RESIDENTIAL_FLOOR_WINDOW));
}

// A friend's picture over a floor only shows who he is: the lesson's arrow may point at it, and the tap goes to the
// floor beneath. He is made to stand there as the player taps.
TEST_F(Lessons, AFriendsPictureUnderTheArrowLetsTheTapThroughToTheFloor) {
    SavedShelter shelter = FRIENDS.shelter();
    KeeplingState& atWork = shelter.addResident(HOME, WORK);
    atWork.friendState = makeRef<FriendState>();
    atWork.friendState->deviceId = "fakeDevice002";
    start(shelter);
    begin(*this, FRIENDS);
    int covered = 0;
    followTutorial(*this, Temper::CALM, [&](int step) {
        if (step != 7) return;
        const auto& workers = floor(WORK).keeplings();
        const auto found = std::ranges::find_if(workers, &Keepling::isFriend);
        ASSERT_NE(found, workers.end());
        Keepling& friendly = **found;
        const Point spot = *promptedSpot(*this);
        friendly.setX(spot.x - level().x());
        const Rectangle picture = friendly.hud()->getBounds(nullptr);
        covered += spot.x >= picture.x && spot.x <= picture.x + picture.width && spot.y >= picture.y &&
                   spot.y <= picture.y + picture.height;
    });
    EXPECT_GT(covered, 0) << "the picture lay elsewhere";
    EXPECT_TRUE(context().tutorialState().tutorialFriendsCompleted);
}

TEST_F(Lessons, FriendsAreIntroducedWhenTheServerAnswersWithAnError) {
    start(FRIENDS.shelter());
    platform().testHttp().answer(std::string(platform::localServerRoot()),
                                 R"({"action":"friendInfo","status":"error"})");
    begin(*this, FRIENDS);
    followTutorial(*this, Temper::CALM);
    EXPECT_TRUE(FRIENDS.learnt(*this));
}

// Another request is lost while the friends are looked up: the built-in friends fill the grid, and then the server's
// answer fills it again with tiles of its own. The first of those is the one to tap.
TEST_F(Lessons, FriendsCanBePickedWhenTheirGridIsFilledTwice) {
    constexpr int PICK_FRIEND = 4;
    start(FRIENDS.shelter());
    TestHttp& http = platform().testHttp();
    http.holding = true;
    // Someone else's look-up, which goes ahead of the grid's and which the network loses.
    context().friendManager().getFriendInfo({}, {});
    begin(*this, FRIENDS);
    while (running(*this)->currentState() + 1 < PICK_FRIEND) {
        std::optional<Point> spot;
        waitUntil([&] { return (spot = promptedSpot(*this)).has_value(); }, "something to tap");
        tapAt(*spot);
        wait(SECOND);
    }
    ASSERT_EQ(http.held(), 1);
    http.release({.failure = platform::HttpFailure::IO, .error = "timed out"});
    waitUntil([&] { return http.held() == 1; }, "the look-up");
    http.holding = false;
    http.release(platform::HttpResponse::withStatus(200, R"({"action":"friendInfo","status":"ok","data":{}})"));

    followTutorial(*this, Temper::CALM);
    EXPECT_TRUE(FRIENDS.learnt(*this));
}

TEST_F(Lessons, FriendsWhoAllLiveHereNeedNoIntroduction) {
    SavedShelter shelter = FRIENDS.shelter();
    knowBuiltInFriends(shelter, 3, HOME, 0);
    start(shelter);
    tapFloor(THIRD);
    EXPECT_FALSE(context().tutorial);
    EXPECT_TRUE(saved()->tutorialState->tutorialFriendsCompleted);
}

TEST_F(Lessons, TheTunnelPointsAtAShaftThatIsReadyAndDoesWithoutOne) {
    for (const int emptied : {1, 2}) {
        SavedShelter shelter = TUNNEL.shelter();
        knowBuiltInFriends(shelter, emptied, NO_FLOOR, VirtualClock::START);
        start(shelter);
        begin(*this, TUNNEL);
        followTutorial(*this, Temper::HASTY);
        EXPECT_EQ(money().social, 2 - emptied);
        quit();
    }
}

// Begun while the player steers the elevator, it would point at a floor that takes no taps.
TEST_F(Lessons, TheTunnelWaitsForARideToEnd) {
    SavedShelter shelter = TUNNEL.shelter();
    street::addArrival(shelter, 1);
    start(shelter);
    TUNNEL.trigger(*this);
    street::tapQueue(*this);
    waitUntil([&] { return floor(THIRD).isOpened(); });
    wait(SECOND);
    street::sendDown(*this);
    street::waitUntilOut(*this);
    waitUntil([&] { return running(*this); });
    followTutorial(*this, Temper::CALM);
    EXPECT_TRUE(TUNNEL.learnt(*this));
}

// The player answers the neighbours' words as soon as they come, before the visit has given the row to his finger.
// The next step holds the row while its arrow points at the shaft: a drag over the shaft does not take it away.
TEST_F(Lessons, TheTunnelsShaftStaysUnderItsArrowWhenTheNeighboursAreAnsweredAtOnce) {
    constexpr int NEIGHBOURS = 4;
    startWith(TUNNEL);
    const auto step = [&] { return running(*this)->currentState() + 1; };
    while (step() <= NEIGHBOURS) {
        std::optional<Point> spot;
        const int asking = step();
        waitUntil([&] { return step() != asking || (spot = promptedSpot(*this)); }, "something to tap");
        if (step() != asking) continue;
        // The shelter may still be gliding to the floor; the neighbours' words are answered at once.
        if (asking < NEIGHBOURS) wait(SECOND / 2);
        tapAt(*spot);
        waitUntil([&] { return step() != asking; }, "the next step");
    }
    const TutorialArrow& arrow = running(*this)->arrow();
    waitUntil([&] { return arrow.visible(); }, "the arrow at the shaft");
    const FriendShaft& shaft = *tunnel::view(*this).getFriendShaft(0);
    const double shaftX = shaft.screenX();
    wait(SECOND);
    const Point onShaft = *promptedSpot(*this);
    drag(onShaft, onShaft + Point{-200, 0});
    wait(SECOND);
    EXPECT_EQ(shaft.screenX(), shaftX);

    followTutorial(*this, Temper::CALM);
    EXPECT_TRUE(TUNNEL.learnt(*this));
    tunnel::leave(*this);
    EXPECT_FALSE(context().tutorial);
    EXPECT_FALSE(windows().getWindowAtTop());
}

// Neither the menu nor the bars keep the player from what it asks.
TEST_F(Lessons, TheTunnelBeginsUnderTheMenuOrTheBarsAndIsLearnt) {
    for (const bool bars : {false, true}) {
        SCOPED_TRACE(bars ? "bars" : "menu");
        start(TUNNEL.shelter());
        TUNNEL.trigger(*this);
        if (bars) {
            game().cutscene->startCutscene(300, -1, 0.5);
        } else {
            pressBack();
            window(SkelWindows::MENU_WINDOW);
        }
        waitUntil([&] { return running(*this); });
        EXPECT_TRUE(bars ? game().cutscene->isOn() : windows().isWindowUpByType(SkelWindows::MENU_WINDOW));
        if (bars) game().cutscene->finishCutscene();
        followTutorial(*this, Temper::CALM);
        EXPECT_TRUE(TUNNEL.learnt(*this));
        quit();
    }
}

TEST_F(Lessons, TheDaysLeftAreToldAfterALessonThatBeganAsTheDailyRewardFlew) {
    SavedShelter shelter = withRewardDue(0);
    shelter->tutorialState->hireSpecialistPromotionCompleted = false;
    start(shelter);
    waitForTouchable(*this, SkelWindows::DAILY_REWARD_STANDARD_WINDOW);
    tapText(text::DailyRewardClaim);
    waitUntil([&] { return !windows().getWindowAtTop(); });
    begin(*this, HIRE);
    wait(3 * SECOND);
    EXPECT_EQ(windows().getWindowAtTopType(), PromotionFirstWindow::NAME);
    followTutorial(*this, Temper::CALM);
    window(SkelWindows::DAILY_REWARD_INFO_WINDOW);
}

// A newer version that is heard of in the middle of a lesson is told of after it: the lesson would let nothing on
// the notice be tapped.
TEST_F(Lessons, ANewerVersionHeardOfDuringALessonIsToldOfAfterIt) {
    prepare = [](TestPlatform& platform) {
        platform.testHttp().answer("get_current_game_version", "999.0.0");
        platform.testHttp().answer("get_new_features", "More floors");
    };
    start(HIRE.shelter());
    window(SkelWindows::UPDATE_WINDOW);
    pressBack();
    waitForNoWindow();
    begin(*this, HIRE);
    game().updateNotice->showUpdateWindow();
    followTutorial(*this, Temper::CALM);
    EXPECT_TRUE(HIRE.learnt(*this));
    window(SkelWindows::UPDATE_WINDOW);
    EXPECT_TRUE(sees("More floors"));
}

// Each arrow from the place and side that its step gives it, from the corner of what it shows; a floor's point lies
// halfway across the screen, and a shaft's on a line of the screen.
TEST_F(Lessons, SendEachArrowToItsStepsPlace) {
    constexpr double ACROSS = 320;
    constexpr double SHAFT_LINE = 500;
    using enum ArrowSide;
    const std::vector<std::pair<const Lesson*, std::vector<ArrowPlace>>> lessons = {
        {&FRIENDS,
         {
             {2, {100, 0}, ABOVE},       // move a friend in
             {4, {100, 50}, RIGHT},      // the friend
             {7, {ACROSS, 50}, ABOVE},   // the workplace
             {8, {110, 0}, ABOVE},       // hire
             {9, {250, 0}, ABOVE},       // the friend's row
             {11, {100, 0}, ABOVE},      // produce
             {13, {-50, 50}, LEFT},      // take the goods
             {15, {ACROSS, 50}, ABOVE},  // the home
             {16, {100, 0}, ABOVE},      // move another friend in
         }},
        {&TUNNEL, {{2, {ACROSS, 50}, ABOVE}, {5, {70, SHAFT_LINE}, ABOVE}}},
        {&EXPERT, {{2, {ACROSS, 50}, ABOVE}, {3, {0, 50}, LEFT}, {4, {500, 100}, LEFT}, {5, {0, 50}, LEFT}}},
        {&CONSTRUCTION, {{2, {100, 30}, BELOW}}},
        {&UNLOCK, {{2, {100, 0}, ABOVE}}},
        {&HIRE, {{2, {100, -40}, ABOVE}}},
        {&WORKAHOLIC, {{2, {100, -40}, ABOVE}, {3, {50, -40}, ABOVE}}},
        {&PRODUCTION, {{2, {100, 0}, ABOVE}}},
        {&SELLING, {{2, {100, 0}, ABOVE}}},
    };
    for (const auto& [lesson, places] : lessons) {
        SCOPED_TRACE(lesson->name);
        startWith(*lesson);
        expectArrowsAt(*this, places);
        quit();
    }
}

// Wherever the view has left the floor that a step asks him to tap, the step brings it clear of its talk window and
// of the controls at the bottom, and the arrow's tap lands on it. The view is placed just before the step begins.
TEST_F(Lessons, AFloorToTapIsBroughtWithinReachFromWhereverItLies) {
    struct Place {
        const char* name;
        // Where the floor's top lies on the screen, from the screen's height.
        double (*top)(double height);
        bool glides;
    };
    const Place PLACES[] = {
        {"far above", [](double) { return -3000.0; }, true},
        {"far below", [](double height) { return height + 3000; }, true},
        {"under the talk window", [](double) { return 100.0; }, true},
        {"under the controls", [](double height) { return height - 200; }, true},
        {"in view", [](double height) { return height / 2 - 100; }, false},
    };
    struct FloorStep {
        int step;
        // 0 for the newest.
        int floor;
    };
    const std::vector<std::pair<const Lesson*, std::vector<FloorStep>>> lessons = {
        {&FRIENDS, {{7, WORK}, {13, WORK}, {15, THIRD}}},
        {&TUNNEL, {{2, THIRD}}},
        {&EXPERT, {{2, THIRD}}},
        {&CONSTRUCTION, {{2, 0}}},
    };
    for (const Place& place : PLACES) {
        for (const auto& [lesson, bound] : lessons) {
            const std::vector<FloorStep>& steps = bound;
            SCOPED_TRACE(concat(lesson->name, ", ", place.name));
            startWith(*lesson);
            const double height = context().bounds().height;
            std::set<int> placed;
            std::set<int> reached;
            followTutorial(*this, Temper::CALM, [&](int step) {
                for (const FloorStep& asks : steps) {
                    Floor& floor = asks.floor ? this->floor(asks.floor) : *level().floors()->back();
                    if (step == asks.step - 1 && placed.insert(asks.step).second) {
                        // Once what glides has come to rest, and the floor's window, which gives the view back as it
                        // closes, has gone.
                        wait(SECOND);
                        windows().removeWindowByType(SkelWindows::RESIDENTIAL_FLOOR_WINDOW);
                        level().setVelocity(0);
                        level().setY(level().y() + place.top(height) - floor.globalY());
                    } else if (step == asks.step && placed.contains(step) && reached.insert(step).second) {
                        const double top = floor.globalY();
                        EXPECT_GE(top, screenBoxOf(*windows().getWindowAtTop()).bottom()) << "step " << step;
                        EXPECT_LE(top + IContext::TILE_SIZE, GUI::top(context())) << "step " << step;
                        EXPECT_EQ(top != place.top(height), place.glides) << "step " << step;
                    }
                }
            });
            EXPECT_EQ(count(reached), count(steps));
            EXPECT_TRUE(lesson->learnt(*this));
            quit();
        }
    }
}

TEST_F(Lessons, ATargetIsLiveOnlyOnceTheGiftHasLanded) {
    for (const Lesson* lesson : {&CONSTRUCTION, &UNLOCK, &WORKAHOLIC}) {
        startWith(*lesson);
        const int before = money().premium + money().social;
        takeGift();
        waitUntil([&] { return running(*this)->arrow().visible(); });
        EXPECT_GT(money().premium + money().social, before) << lesson->name;
        quit();
    }
}

// These begin as their floor's window slides in. The gift is taken at once, and leaving the game lands it before the
// window has come to rest: the arrow points where the target rests, not where it was passing.
TEST_F(Lessons, AGiftThatLandsAsTheWindowSlidesInLeavesTheTargetUnderTheArrow) {
    for (const Lesson* lesson : {&UNLOCK, &WORKAHOLIC, &PRODUCTION, &SELLING}) {
        SCOPED_TRACE(lesson->name);
        startWith(*lesson);
        tapText(text::GiftTake);
        platform().frame();
        ASSERT_GT(windows().find<ProductionWindow>()->y(), context().bounds().height / 2) << "still sliding in";
        minimise();
        followTutorial(*this, Temper::CALM);
        EXPECT_TRUE(lesson->learnt(*this));
        // The unlock leaves the floor's window open: its cross is the top right button in view.
        if (Window* open = windows().getWindowAtTop()) {
            std::vector<SkelButton*> inView = findAll<SkelButton>(*open);
            std::erase_if(inView, [&](SkelButton* button) { return !reach(*button); });
            tap(std::ranges::max(inView, {}, [](SkelButton* button) { return button->globalX() - button->globalY(); }));
        }
        waitForNoWindow();
        quit();
    }
}

// The gift's icon fades out at the panel but stays in its layer, which scrolls with the level and lies above the
// windows. Where the view has since taken it onto the confirmation's button, the tap goes through it to the button.
TEST_F(Lessons, ALandedGiftsIconLetsTheTapThroughToTheTarget) {
    constexpr int CONFIRM = 3;
    startWith(WORKAHOLIC);
    bool covered = false;
    followTutorial(*this, Temper::CALM, [&](int step) {
        const auto spot = promptedSpot(*this);
        if (step != CONFIRM || covered || !spot) return;
        // The gift is the one plain picture there.
        const SkelLayer& icons = context().layers().layer(LayerId::ULTIMATE_TOP);
        const auto gift = std::ranges::find_if(icons.objects(), [](const Ref<DisplayObject>& icon) {
            const DisplayObject& object = *icon;
            return typeid(object) == typeid(SkelSprite);
        });
        ASSERT_NE(gift, icons.objects().end());
        level().setVelocity(0);
        level().setY(level().y() + spot->y - screenBoxOf(**gift).centre().y);
        ASSERT_TRUE(screenBoxOf(**gift).contains(spot->x, spot->y));
        covered = true;
    });
    EXPECT_TRUE(covered);
    EXPECT_TRUE(WORKAHOLIC.learnt(*this));
}

TEST_F(Lessons, TheBackKeyTakesTheGiftAndClosesTheTalkButNoMore) {
    start(WORKAHOLIC.shelter());
    context().tutorialState().tutorialWorkaholicCompleted = true;
    ProductionWindow& production = openProduction(*this, WORK);
    context().tutorialState().tutorialWorkaholicCompleted = false;
    production.gotoHireTab();
    for (int presses = 0; presses < 3; ++presses) pressBack();
    EXPECT_EQ(windows().getWindowAtTop(), &production);
    followTutorial(*this, Temper::CALM);
    EXPECT_TRUE(WORKAHOLIC.learnt(*this));
}

TEST_F(Lessons, AGoodThatIsDoneBeforeTheGiftIsTakenPutsThePromotionOff) {
    startWith(PRODUCTION);
    skip(2 * DAY);
    EXPECT_FALSE(running(*this));
    EXPECT_EQ(windows().getWindowAtTopType(), SkelWindows::PRODUCTION_WINDOW);
    wait(SECOND);
    EXPECT_EQ(money().premium, 0);
    windows().removeAll();

    good(*this, 0).setProductionFinishTime(context().now() + DAY);
    good(*this, 0).setState(Good::PRODUCTION);
    floor(WORK).checkState();
    begin(*this, PRODUCTION);
}

TEST_F(Lessons, AGoodThatIsDoneJustAfterEndsThePromotionAndTheGiftIsKept) {
    for (const Lesson* lesson : {&PRODUCTION, &SELLING}) {
        startWith(*lesson);
        const int price = good(*this, 0).speedCost();
        takeGift();
        lesson == &PRODUCTION ? floor(WORK).finishProduction() : floor(WORK).finishSelling();
        // Well before the arrow would have been shown.
        wait(300);
        EXPECT_FALSE(running(*this));
        wait(2 * SECOND);
        EXPECT_EQ(saved()->currencies->premium, price);
        quit();
    }
}

TEST_F(Lessons, AFloorThatIsBuiltFirstStillBringsTheGift) {
    startWith(CONSTRUCTION);
    const int before = money().premium;
    skip(DAY);
    ASSERT_TRUE(running(*this));
    takeGift();
    waitForNoWindow();
    EXPECT_FALSE(running(*this));
    wait(SECOND);
    EXPECT_EQ(saved()->currencies->premium, before + level().floors()->back()->state()->floorFinishNowPrice);
}

// He goes up the shelter while the treasure's reward flies in, and the promotion begins when it has landed.
TEST_F(Lessons, TheConstructionPromotionBringsBackTheFloorThatThePlayerLeft) {
    start(CONSTRUCTION.shelter());
    tap(openFloorChoice(*this).buttonOf(FloorType::FOOD));
    window(SkelWindows::TREASURE_WINDOW);
    tapText(text::Ok);
    scrollToFloor(1);
    ASSERT_FALSE(running(*this));
    waitUntil([&] { return running(*this); }, CONSTRUCTION.name);
    followTutorial(*this, Temper::CALM);
    EXPECT_TRUE(CONSTRUCTION.learnt(*this));
}

// Built while the treasure was shown, the floor has nothing left to hurry, and the promotion would point at nothing.
TEST_F(Lessons, AFloorBuiltWhileItsTreasureIsShownStartsNoConstructionPromotion) {
    start(CONSTRUCTION.shelter());
    tap(openFloorChoice(*this).buttonOf(FloorType::FOOD));
    window(SkelWindows::TREASURE_WINDOW);
    skip(DAY);
    ASSERT_EQ(level().floors()->back()->buildingState(), BuildingState::READY_TO_OPEN);
    tapText(text::Ok);
    wait(5 * SECOND);
    EXPECT_FALSE(running(*this));
}

// Whether a lesson may begin by itself is one rule; the table plays every lesson that comes by itself against every
// state in which the player is busy. The player brings the state about, the lesson's moment comes while it lasts, and
// the lesson waits for it to end, then begins within a few seconds and is followed to its end. The tunnel's lesson
// begins over a window, as its words come above it.
//
// Cells that cannot occur:
// - the tunnel's lesson in the tunnel, or on the way in or out: it comes with the first tunnel, before any other;
// - the construction promotion during an assessment: its floor brings no promotion when it brings an assessment;
// - the construction promotion during the daily reward's resident: it comes as the session opens, before any floor
//   can have been bought, and the level takes no taps until he is out;
// - the construction promotion during another lesson: a lesson builds the floor in a few seconds, and there is then
//   no construction left to speed up; the promotion waits for the next floor;
// - any of them with the game in the background: nothing runs there, so no moment comes;
// - the lessons that a tap of the player's brings on (friends, hire, production, selling, unlock, workaholic): no floor
//   takes a tap, and no production window shows its hire list, while the player is busy in any of these ways; a
//   request during another lesson waits for the next such tap (`ARequestDuringALessonWaitsForTheNextOccasion`).
// - the courier's lesson in the other states: he boards only on a ride the player steers, in a car that carries
//   nobody else, and while it goes the floors take no taps and the menu's button is put away, so the rest cannot be
//   brought about; the other windows that his ride may bring up (the cash shop, an achievement's banner, the shop
//   opened as he boards) are in `TheCourierWaitsForWhatThePlayerWasOpening`;
// - the tunnel's lesson during a visitor's ride: visitors come through a tunnel, so not before the first.
// The courier's lesson begins on his own ride, as his words ask for no more than their OK.
struct SelfStarting {
    const Lesson* lesson;
    // Sets off what brings the moment, before the state; null when it comes at once.
    void (*sets)(Player&);
    // Brings the moment, or waits for it.
    void (*comes)(Player&);
    // Whether the floors that the state needs come before the lesson's own.
    bool stateFirst = false;
};

void openGatesOfThird(Player& player) {
    player.floor(THIRD).openGates();
}

// The rewards of the new floor's treasure fly for a while, and the promotion's moment is when they land.
Ref<EventRecorder> landing;

const SelfStarting TUNNEL_GATES{&TUNNEL, nullptr, openGatesOfThird};
const SelfStarting EXPERT_GATES{&EXPERT, nullptr, openGatesOfThird};
const SelfStarting COURIER_BOARDING{&COURIER, street::tapQueue, street::waitUntilBoarded};
const SelfStarting CONSTRUCTION_LANDING{&CONSTRUCTION,
                                        [](Player& player) {
                                            buyFloorWithTreasure(player);
                                            landing = recordEvents(player.level(), {SkelEvents::START_BUILDING_FLOOR});
                                        },
                                        [](Player& player) {
                                            player.waitUntil([&] { return !landing->types.empty(); },
                                                             "the treasure's rewards");
                                            player.level().removeListenersOf(landing.get());
                                        },
                                        true};

int floorOfType(Player& player, FloorType type) {
    for (const auto& floor : *player.level().floors()) {
        if (floor->type() == type && floor->isOpened()) return floor->number();
    }
    ADD_FAILURE() << "no open floor of that type";
    return 0;
}

// One by one, each once it has come to rest.
void closeWindows(Player& player) {
    while (player.windows().getWindowAtTop() && !running(player)) {
        player.wait(SECOND);
        const Ref<Window> closing = player.windows().getWindowAtTop();
        if (!closing || running(player)) return;
        // Over the menu the back key asks whether to leave, and it does not close a window that was opened in a
        // lesson: their close buttons do.
        if (closing->backButton()) {
            // The first may only put the keyboard away.
            for (int press = 0; press < 3 && player.windows().getWindowAtTop() == closing; ++press) {
                player.pressBack();
                player.wait(SECOND / 2);
            }
        } else {
            // The topmost of those on the right, on the page that is shown.
            std::vector<SkelButton*> buttons = findAll<SkelButton>(*closing);
            std::erase_if(buttons, [&](SkelButton* button) { return !player.reach(*button); });
            ASSERT_FALSE(buttons.empty());
            player.tap(
                *std::ranges::max_element(buttons, {}, [](SkelButton* b) { return b->globalX() - b->globalY(); }));
        }
        player.waitUntil([&] { return player.windows().getWindowAtTop() != closing || running(player); },
                         "the window to go");
    }
}

// The back key, as the menu button is put away while a treasure's rewards fly.
void openMenu(Player& player) {
    player.waitForNoWindow();
    player.pressBack();
}

void addOpenTunnel(SavedShelter& shelter) {
    FloorState& floor = shelter.addFloor(FloorType::TUNNEL);
    floor.tunnelState = makeRef<TunnelState>();
    floor.tunnelState->nextKeeplingDrawTime = VirtualClock::START + 100 * DAY;
}

void walkIntoTunnel(Player& player) {
    player.tapFloor(floorOfType(player, FloorType::TUNNEL));
    player.waitUntil([&] { return tunnel::view(player).state() == Tunnel::State::LOADING; }, "the walk");
}

// The expert's lesson comes with the first expert floor that was built, which may still be shut while another trains.
void sendForExpert(Player& player) {
    player.tapFloor(floorOfType(player, FloorType::CELEBRITY));
    player.tap(player.window<CelebrityReadyToTrainWindow>().getOkButton());
    ASSERT_TRUE(player.level().training());
}

void trainAndWait(Player& player) {
    player.waitUntil([&] { return player.context().gameMode == GameMode::TRAINING_MODE; }, "the training");
    // The window that sent for him may still be sliding out, and takes the tap.
    player.waitForNoWindow();
    experts::chooseTrainee(player);
    player.waitUntil([&] { return !player.level().training(); }, "the training to end");
}

// A rich friend bound for the first floor, at the end of the tunnel's queue.
void addVisitorInTunnel(SavedShelter& shelter) {
    addOpenTunnel(shelter);
    tunnel::addVisitor(shelter, FriendType::RICHMAN, HOME, 10, shelter->floors.back()->nr);
}

struct Busy {
    const char* name;
    void (*prepare)(SavedShelter&);
    void (*take)(Player&);
    void (*release)(Player&);
    std::vector<const SelfStarting*> lessons;
    // Those that begin over it.
    std::vector<const SelfStarting*> over = {};
    // Whether what sets off the moment comes only once the state is on.
    bool setsDuring = false;
    // Whether it is over within the second after the moment.
    bool brief = false;
};

// Where the finger is held.
Point pressed;

const Busy BUSY[] = {
    {"a finger down",
     [](SavedShelter&) {},
     [](Player& player) {
         // On the first floor, whose window opens as it is let go of.
         player.scrollToFloor(HOME);
         pressed = {player.context().offset() + 420, player.level().y() + player.floor(HOME).y() + 70};
         player.press(pressed);
     },
     [](Player& player) {
         player.release(pressed);
         closeWindows(player);
     },
     {&TUNNEL_GATES, &EXPERT_GATES, &CONSTRUCTION_LANDING}},
    {"a street ride",
     [](SavedShelter& shelter) { street::addArrival(shelter, HOME); },
     [](Player& player) {
         street::tapQueue(player);
         ASSERT_EQ(player.context().gameMode, GameMode::ELEVATOR_MODE);
     },
     [](Player& player) {
         street::sendDown(player);
         street::waitUntilOut(player);
     },
     {&TUNNEL_GATES, &EXPERT_GATES, &CONSTRUCTION_LANDING}},
    {"a finger on the elevator shop's button",
     [](SavedShelter&) {},
     [](Player& player) {
         std::optional<Point> spot;
         player.waitUntil(
             [&] { return elevatorShopButton(player) && (spot = player.reach(*elevatorShopButton(player))); },
             "the elevator shop's button");
         pressed = *spot;
         player.press(pressed);
     },
     [](Player& player) {
         player.release(pressed);
         player.window(SkelWindows::BUY_ELEVATOR_WINDOW);
         EXPECT_FALSE(running(player));
         closeWindows(player);
     },
     {&COURIER_BOARDING}},
    {"a visitor's ride",
     addVisitorInTunnel,
     [](Player& player) {
         player.tapFloor(floorOfType(player, FloorType::TUNNEL));
         player.window(SkelWindows::ADD_FRIEND_WINDOW);
         player.tapText(text::Ok);
         player.waitForNoWindow();
         street::waitUntilBoarded(player);
         ASSERT_EQ(player.context().gameMode, GameMode::ELEVATOR_MODE);
     },
     [](Player& player) {
         // Up, to the first floor.
         player.tapAt({320, 900});
         street::waitUntilOut(player);
     },
     {&EXPERT_GATES, &CONSTRUCTION_LANDING}},
    {"a hurried arrival's drive and ride",
     [](SavedShelter& shelter) {
         street::addArrival(shelter, shelter.addFloor(FloorType::SHELTER).nr);
         shelter->currencies->premium = 100;
     },
     [](Player& player) {
         street::tapSign(player);
         player.window<SpeedUpMoveInKeeplingWindow>();
         player.tapText(text::SpeedUpArrivalButton);
         player.waitUntil([&] { return player.game().cutscene->isOn(); }, "the drive");
     },
     [](Player& player) {
         player.waitUntil([&] { return !player.game().cutscene->isOn(); }, "him in the car");
         street::sendDown(player);
         street::waitUntilOut(player);
     },
     {&TUNNEL_GATES, &EXPERT_GATES, &CONSTRUCTION_LANDING}},
    // The seventh day's reward is a resident, who is driven to the street as the session opens.
    {"the daily reward's resident",
     [](SavedShelter& shelter) { makeRewardDue(shelter, 6); },
     [](Player& player) {
         waitForTouchable(player, DailyRewardKeeplingWindow::NAME);
         player.tapText(text::DailyRewardClaim);
         player.waitUntil([&] { return player.game().cutscene->isOn(); }, "the drive");
     },
     [](Player& player) {
         player.waitUntil([&] { return !player.game().cutscene->isOn(); }, "the resident on the street");
         closeWindows(player);
     },
     {&TUNNEL_GATES, &EXPERT_GATES}},
    {"the way into the tunnel",
     addOpenTunnel,
     walkIntoTunnel,
     [](Player& player) {
         tunnel::waitForShafts(player);
         tunnel::leave(player);
     },
     {&EXPERT_GATES, &CONSTRUCTION_LANDING}},
    {"the tunnel",
     addOpenTunnel,
     [](Player& player) {
         walkIntoTunnel(player);
         tunnel::waitForShafts(player);
     },
     tunnel::leave,
     {&EXPERT_GATES, &CONSTRUCTION_LANDING}},
    {"the way back from the tunnel",
     addOpenTunnel,
     [](Player& player) {
         walkIntoTunnel(player);
         tunnel::waitForShafts(player);
         player.pressBack();
     },
     tunnel::waitUntilHome,
     {&EXPERT_GATES, &CONSTRUCTION_LANDING}},
    {"a training",
     [](SavedShelter& shelter) { experts::addExpert(shelter, FloorType::FOOD); },
     sendForExpert,
     trainAndWait,
     {&TUNNEL_GATES, &EXPERT_GATES, &CONSTRUCTION_LANDING}},
    {"a training whose expert waits for the car",
     [](SavedShelter& shelter) {
         experts::addExpert(shelter, FloorType::FOOD);
         street::addArrival(shelter, HOME);
     },
     [](Player& player) {
         street::tapQueue(player);
         street::sendDown(player);
         player.wait(SECOND);
         player.pressBack();
         sendForExpert(player);
         ASSERT_TRUE(street::elevator(player).keepling()) << "the car is still on its way back";
     },
     trainAndWait,
     {&TUNNEL_GATES, &EXPERT_GATES, &CONSTRUCTION_LANDING},
     {},
     true},
    {"a workaholic's welcome",
     [](SavedShelter& shelter) {
         shelter.addGoods(WORK);
         shelter->currencies->premium = 10;
     },
     [](Player& player) {
         openProduction(player, WORK);
         player.tap(findCandidate(player));
         player.tap(player.window<WorkaholicHireConfirmationWindow>().getOkBtn());
         ASSERT_FALSE(player.context().engine().touchEnabled());
     },
     [](Player& player) {
         player.waitUntil([&] { return player.game().cutscene->isOn(); }, "the bars");
         player.waitUntil([&] { return !player.game().cutscene->isOn(); }, "the bars to go");
     },
     {&TUNNEL_GATES, &EXPERT_GATES, &CONSTRUCTION_LANDING}},
    {"an assessment",
     [](SavedShelter& shelter) {
         const int frequency = contentNumber("SELECT Value FROM Parameters WHERE Name = 'ExpertAssessmentFloor'");
         while (count(shelter->floors) < frequency - 1) shelter.addFloor(FloorType::SHELTER);
     },
     [](Player& player) { player.level().buildAndOpenFloor(FloorType::FOOD); },
     [](Player& player) {
         player.window(SkelWindows::EXPERT_ASSESSMENT_SCORE_WINDOW);
         player.waitUntil([&] { return player.platform().recordingAudio().heard(SkelSounds::EXPERT_ASSESSMENT_5); },
                          "the total");
         EXPECT_FALSE(running(player));
         player.tapText(text::Continue);
         player.window<ExpertAssessmentTimeAndRewardWindow>();
         EXPECT_FALSE(running(player));
         player.pressBack();
     },
     {&TUNNEL_GATES, &EXPERT_GATES}},
    {"a window sliding in",
     [](SavedShelter&) {},
     openMenu,
     closeWindows,
     {&EXPERT_GATES, &CONSTRUCTION_LANDING},
     {&TUNNEL_GATES},
     false,
     true},
    {"a window up",
     [](SavedShelter&) {},
     [](Player& player) {
         openMenu(player);
         player.window<MenuWindow>();
     },
     closeWindows,
     {&EXPERT_GATES, &CONSTRUCTION_LANDING},
     {&TUNNEL_GATES}},
    // Its code field is drawn above every window, and would take the taps meant for a lesson's.
    {"the gift code window",
     [](SavedShelter&) {},
     [](Player& player) {
         openMenu(player);
         player.tap(player.window<MenuWindow>().buttonFor(SkelWindows::GITF_CODE_WINDOW));
         player.window(GiftCodeWindow::NAME);
     },
     closeWindows,
     {&EXPERT_GATES, &CONSTRUCTION_LANDING},
     {&TUNNEL_GATES}},
    {"a window sliding out",
     [](SavedShelter&) {},
     [](Player& player) {
         openMenu(player);
         player.tap(closeButtonOf(player.window<MenuWindow>()));
     },
     [](Player& player) { player.waitForNoWindow(); },
     {&EXPERT_GATES, &CONSTRUCTION_LANDING},
     {&TUNNEL_GATES},
     false,
     true},
    {"the elevator shop on its way",
     [](SavedShelter&) {},
     [](Player& player) {
         openMenu(player);
         player.tap(player.window<MenuWindow>().buttonFor(SkelWindows::BUY_ELEVATOR_WINDOW));
         ASSERT_TRUE(player.game().elevatorShop->opening());
     },
     closeWindows,
     {&EXPERT_GATES, &CONSTRUCTION_LANDING},
     {&TUNNEL_GATES}},
    {"another lesson",
     [](SavedShelter& shelter) { shelter->tutorialState->hireSpecialistPromotionCompleted = false; },
     [](Player& player) { begin(player, HIRE); },
     [](Player& player) {
         followTutorial(player, Temper::CALM);
         EXPECT_TRUE(HIRE.learnt(player));
         closeWindows(player);
     },
     {&TUNNEL_GATES, &EXPERT_GATES}},
};

struct Cell {
    const Busy* busy;
    const SelfStarting* coming;
    bool over;
};

std::vector<Cell> cells() {
    std::vector<Cell> all;
    for (const Busy& busy : BUSY) {
        for (const SelfStarting* coming : busy.lessons) all.push_back({&busy, coming, false});
        for (const SelfStarting* coming : busy.over) all.push_back({&busy, coming, true});
    }
    return all;
}

class LessonByItself : public PlayTest, public testing::WithParamInterface<Cell> {};

TEST_P(LessonByItself, WaitsForThePlayerToBeFree) {
    const auto [busy, coming, over] = GetParam();
    const Lesson& lesson = *coming->lesson;
    SavedShelter shelter = lesson.shelter(coming->stateFirst ? busy->prepare : nullptr);
    if (!coming->stateFirst) busy->prepare(shelter);
    start(shelter);
    const auto begun = [&] { return running(*this) && running(*this)->type() == lesson.type; };
    if (coming->sets && !busy->setsDuring) coming->sets(*this);
    busy->take(*this);
    if (coming->sets && busy->setsDuring) coming->sets(*this);
    coming->comes(*this);
    if (!busy->brief) wait(SECOND);
    if (over) {
        EXPECT_TRUE(begun());
    } else {
        EXPECT_FALSE(begun());
        busy->release(*this);
    }
    waitUntil(begun, "the lesson", 5 * SECOND);
    followTutorial(*this, Temper::CALM);
    EXPECT_TRUE(lesson.learnt(*this));
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonByItself, testing::ValuesIn(cells()), [](const auto& info) {
    std::string name =
        concat(info.param.coming->lesson->name, info.param.over ? " over " : " after ", info.param.busy->name);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
});

}  // namespace

namespace test {
// One of the friends' moves, which come with another way of opening the menu than this file's.
void logIn(Player& player, const std::string& name);
}  // namespace test

namespace {

// The game's own questions, each a window that it opens by itself and whose answer it keeps or acts on, against what
// holds the player or clears the windows: a lesson, the bars of the tunnel's way, of a workaholic's welcome and of the
// daily reward's resident, a training. The question comes while he is held, or is up when the bars clear it away; it
// is up again once he is free, and until he has chosen between the two games no copy of this one goes to the server.
//
// Left out: a hurried arrival's drive, whose bars hold the player as a welcome's do, and a question up before a
// training or the drive, as the player cannot tap for either while it is up.
struct Asking {
    const char* name;
    WindowName window;
    // Before the start.
    void (*prepare)(Player&, TestServer&);
    // Once started: the question is pending, and no window is up.
    void (*settle)(Player&);
    void (*ask)(Player&);
    // Once it is up again; `copies` were sent before it was asked.
    void (*answer)(Player&, int copies);
};

const Asking SAVE_CHOICE{
    "the save choice",
    SaveChoiceWindow::NAME,
    [](Player& player, TestServer& host) {
        player.server = &host;
        Player other;
        other.server = &host;
        other.start(SavedShelter::small());
        logIn(other, "Ann");
        other.context().friendManager().dispatch(SkelEvents::SAVE_GAME);
        other.waitUntil([&] { return other.context().saveManager().lastCopyConfirmed() > 0; }, "the server's game");
    },
    [](Player& player) {
        logIn(player, "Ann");
        player.window<SaveChoiceWindow>();
        // Put away unanswered, so that the next online check asks at once.
        player.pressBack();
        player.waitUntil([&] { return !player.windows().find<SaveChoiceWindow>(); }, "the choice to go");
        closeWindows(player);
    },
    [](Player& player) { player.game().saver->onTryToLoadOnline(); },
    [](Player& player, int copies) {
        SaveManager& saves = player.context().saveManager();
        EXPECT_EQ(saves.lastCopySent(), copies);
        player.tapText(text::Cancel);
        player.waitUntil([&] { return saves.lastCopyConfirmed() > copies; }, "this game on the server");
    }};

const Asking UPDATE{"the update window",
                    SkelWindows::UPDATE_WINDOW,
                    [](Player& player, TestServer&) {
                        player.prepare = [](TestPlatform& platform) {
                            platform.testHttp().answer("get_current_game_version", "999.0.0");
                            platform.testHttp().answer("get_new_features", "More floors");
                        };
                    },
                    [](Player& player) {
                        player.window(SkelWindows::UPDATE_WINDOW);
                        player.pressBack();
                        player.waitForNoWindow();
                    },
                    [](Player& player) { player.game().updateNotice->showUpdateWindow(); },
                    [](Player& player, int) {
                        player.window(SkelWindows::UPDATE_WINDOW);
                        EXPECT_TRUE(player.sees("More floors"));
                        player.tapText(text::Skip);
                        player.waitUntil([&] { return !player.windows().isWindowUpByType(SkelWindows::UPDATE_WINDOW); },
                                         "the update window to go");
                    }};

// A state of the lessons' table, or moves of its own.
struct Holding {
    const Busy* busy;
    // Whether the question is up before he is held, or comes while he is.
    bool askedFirst;
    const char* name = busy->name;
    SavedShelter (*shelter)() = nullptr;
    void (*take)(Player&) = nullptr;
    void (*release)(Player&) = nullptr;
};

const Busy* busyNamed(std::string_view name) {
    return &*std::ranges::find(BUSY, name, &Busy::name);
}

const Holding HOLDING[] = {
    {nullptr, true, "the tunnel's lesson", [] { return TUNNEL.shelter(); },
     [](Player& player) {
         openGatesOfThird(player);
         player.waitUntil([&] { return running(player); }, "the lesson");
     },
     // It ends in the tunnel, which the bars of the way back clear again.
     [](Player& player) {
         followTutorial(player, Temper::CALM);
         tunnel::leave(player);
     }},
    {nullptr, false, "another lesson", [] { return HIRE.shelter(); }, [](Player& player) { begin(player, HIRE); },
     [](Player& player) { followTutorial(player, Temper::CALM); }},
    // The back key leaves the tunnel before it closes a window.
    {busyNamed("the tunnel"), false},
    {busyNamed("a workaholic's welcome"), false},
    {busyNamed("a training"), false},
    {busyNamed("a training whose expert waits for the car"), false},
    // Its window comes up as the training begins, and holds him as much.
    {nullptr, false, "a training's first window",
     [] {
         SavedShelter shelter = street::quietShelter();
         experts::addExpert(shelter, FloorType::FOOD);
         return shelter;
     },
     [](Player& player) {
         player.tapFloor(floorOfType(player, FloorType::CELEBRITY));
         player.window<CelebrityReadyToTrainWindow>();
     },
     [](Player& player) {
         player.tap(player.window<CelebrityReadyToTrainWindow>().getOkButton());
         trainAndWait(player);
     }},
    // The seventh day's reward comes as the game is back the next day, over the question, and it is a resident, whom
    // the bars close in on.
    {nullptr, true, "the daily reward's resident",
     [] {
         SavedShelter shelter = street::quietShelter();
         makeRewardDue(shelter, 6);
         shelter->dailyRewardTime = VirtualClock::START / SECOND;
         return shelter;
     },
     [](Player& player) {
         player.minimise(DAY);
         waitForTouchable(player, DailyRewardKeeplingWindow::NAME);
         player.tapText(text::DailyRewardClaim);
         ASSERT_TRUE(player.game().cutscene->isOn());
     },
     [](Player& player) {
         player.waitUntil([&] { return !player.game().cutscene->isOn(); }, "the resident on the street");
     }},
};

std::vector<const Holding*> holdings() {
    std::vector<const Holding*> all;
    for (const Holding& holding : HOLDING) all.push_back(&holding);
    return all;
}

class AQuestion : public PlayTest, public testing::WithParamInterface<std::tuple<const Asking*, const Holding*>> {};

TEST_P(AQuestion, IsUpOnceThePlayerIsFree) {
    const Asking* asking = std::get<0>(GetParam());
    const Holding* holding = std::get<1>(GetParam());
    TestServer host;
    const Busy* busy = holding->busy;
    asking->prepare(*this, host);
    SavedShelter shelter = busy ? street::quietShelter() : holding->shelter();
    if (busy) busy->prepare(shelter);
    start(shelter);
    asking->settle(*this);
    const int copies = context().saveManager().lastCopySent();
    if (holding->askedFirst) {
        asking->ask(*this);
        window(asking->window);
    }
    (busy ? busy->take : holding->take)(*this);
    if (!holding->askedFirst) asking->ask(*this);
    (busy ? busy->release : holding->release)(*this);
    waitUntil([&] { return windows().getWindowAtTopType() == asking->window && !running(*this); }, asking->name,
              5 * SECOND);
    asking->answer(*this, copies);
}

INSTANTIATE_TEST_SUITE_P(Questions, AQuestion,
                         testing::Combine(testing::Values(&SAVE_CHOICE, &UPDATE), testing::ValuesIn(holdings())),
                         [](const auto& info) {
                             std::string name =
                                 concat(std::get<0>(info.param)->name, " after ", std::get<1>(info.param)->name);
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace

// A scene for each lesson, so that each is a test of a lesson's length.
const std::vector<test::Scene> LESSON_SCENES = [] {
    std::vector<test::Scene> scenes;
    for (const Lesson* lesson : LESSONS) {
        scenes.emplace_back(concat("lessons_", lesson->name), [lesson](test::Visitor& player) {
            player.start(lesson->shelter());
            begin(player, *lesson);
            followTutorial(player, Temper::CALM, [&](int step) {
                player.shot(concat("lesson-", lesson->name, step < 10 ? "-0" : "-", step));
            });
            player.quit();
        });
    }
    return scenes;
}();
