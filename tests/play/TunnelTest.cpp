/*
 * Plays whole visits through the game's own input and checks what the player ends up with:
 * supplies, gold, floors, saved state and game mode. The cases on the fixture go two ways: into
 * the tunnel, where friends' shafts give supplies, or to the tunnel floor's queue, whose visitors
 * ride the elevator with a gift. Some cases swap the server for a scripted or in-process one, and
 * the last two drive the scroll arithmetic with no game at all. Steps are paced by waiting for a
 * state rather than for a fixed time, because walks, cutscenes and rides overlap with input. Most
 * cases build a saved shelter first, start the game from it and then change live state, so
 * anything set on the save must come before the start.
 */
#include "platform/desktop/LocalServer.h"
#include "play/Street.h"
#include "play/Tunnel.h"

#include <nlohmann/json.hpp>

#include "data/content/Content.h"
#include "data/records/RecordCodec.h"
#include "elevators/Elevator.h"
#include "enums/FriendType.h"
#include "enums/GameMode.h"
#include "events/ResourceEvent.h"
#include "hud/TopPanel.h"
#include "platform/desktop/Sqlite.h"
#include "popups/friends/AddFriendWindow.h"
#include "popups/friends/MyFriendsWindow.h"
#include "residents/Keepling.h"
#include "social/FriendManager.h"
#include "social/tunnel/TunnelManager.h"
#include "support/EventRecorder.h"
#include "support/TestServer.h"
#include "ui/Layers.h"
#include "ui/windows/WarningPopup.h"

namespace test {
namespace {

using namespace skv;
using namespace tunnel;

const std::string GAME_SERVER(platform::localServerRoot());
// Tapped only once the visitor is inside the car, to send him off to his floor. It is a plain
// screen position, so it has to follow the layout of the elevator controls.
constexpr Point ELEVATOR_ARROW{320, 900};

// Keeps an event from the listeners after it while it holds.
struct HeldEvent : RefCounted {
    // Works only on listeners that run later for the same event, so it has to be attached before
    // those it should hold back.
    void hold(Event& event) {
        if (!holding) return;
        held = true;
        event.stopImmediatePropagation();
    }

    bool holding = true;
    // Stays true once an event has been stopped, which lets a test prove that the situation it set
    // up really came about.
    bool held = false;
};

struct TunnelTest : PlayTest {
    TunnelFloor& tunnelFloor() { return floor<TunnelFloor>(FLOOR); }
    Elevator& elevator() { return *level().getElevator(); }

    // Needs a visitor in the queue and the car free. It ends with him in the car but not yet under
    // way, so the caller chooses between the arrow, which delivers, and the back button, which
    // returns him.
    void fetchVisitor() {
        tapFloor(FLOOR);
        window<AddFriendWindow>();
        tapText(text::Ok);
        waitForNoWindow();
        waitUntil([&] { return elevator().keeplingInside(); }, "the visitor to board");
    }

    bool showsSuppliesMarker() {
        const MarkerManager& markers = *tunnelFloor().markerManager;
        return markers.isOnDisplay(markers.tunnelGoodsMarker);
    }

    // The ids of the friends who have a shaft, in order.
    std::vector<std::string> shafts() {
        std::vector<std::string> ids;
        // Looks one shaft ahead, because the row ends with a shaft that belongs to no friend and
        // opens the friends window. With two friends there are shafts 0, 1 and 2: shaft 1 exists,
        // so id 0 is taken; shaft 2 exists, so id 1 is taken; shaft 3 is null and the loop ends
        // with two ids.
        while (view(*this).getFriendShaft(count(ids) + 1)) {
            ids.push_back(view(*this).getFriendShaft(count(ids))->record().key());
        }
        return ids;
    }

    std::vector<DisplayObject*> thingsOn(LayerId id) { return findAll<DisplayObject>(context().layers().layer(id)); }

    // Counts the mask layer as well as the view, since things placed there are not children of the
    // view and would be missed if they were left behind.
    int thingsInTunnel() { return count(findAll<DisplayObject>(view(*this))) + count(thingsOn(LayerId::TUNNEL_MASK)); }

    // The two friends a fresh shelter already has, in shaft order. They follow any friends a test
    // adds.
    const std::vector<std::string> builtIn{"fakeDevice001", "fakeDevice002"};
};

TEST_F(TunnelTest, EachFriendGivesOneSupplyAndTheNextAfter23Hours) {
    SavedShelter saved = shelter();
    // The friends tutorial's third friend, who has no shaft in later runs.
    auto& third = *saved->friends.emplace_back(makeRef<FriendState>());
    third.fakeFriend = true;
    // The assignment runs from right to left: the owned entry gets the id first, and the friend
    // record then takes the same one.
    third.deviceId = saved->ownedFriends.emplace_back(makeRef<OwnedFriendState>())->deviceId = "fakeDevice003";
    // A friend who was last collected from after joining the social network.
    for (const std::string fbId : {"", "ben"}) {
        auto& entry = *saved->ownedFriends.emplace_back(makeRef<OwnedFriendState>());
        // Both entries name one device, but only the one with an fbId carries a collect time.
        // Neither has a friend record, so neither may add a shaft or keep the marker lit.
        entry.deviceId = "bens-phone";
        entry.fbId = fbId;
        entry.collectTime = fbId.empty() ? 0 : VirtualClock::START;
    }
    start(saved);
    EXPECT_TRUE(showsSuppliesMarker());

    enter(*this);
    ASSERT_EQ(shafts(), builtIn);
    EXPECT_EQ(collect(*this, 0), 1);
    // A second tap straight after the first must bring nothing, as the friend has only just been
    // collected from.
    EXPECT_EQ(collect(*this, 0), 0);
    EXPECT_EQ(collect(*this, 1), 1);
    // Three taps were made but only two brought a supply, so the empty tap is not recorded as a
    // click.
    EXPECT_EQ(statistics({"tunnel_friend_clicked"}).size(), 2U);
    leave(*this);
    // The marker goes out although the third friend and one of the phone's entries still have no
    // collect time. Only friends with a shaft may count.
    EXPECT_FALSE(showsSuppliesMarker());
    EXPECT_EQ(context().gameMode, GameMode::STANDARD_MODE);

    kill();
    restart(22 * HOUR);
    // The shelter starts with 14 supplies, and the two collected before the kill make 16.
    EXPECT_EQ(money().social, 16);
    EXPECT_FALSE(showsSuppliesMarker());
    enter(*this);
    EXPECT_EQ(collect(*this, 0), 0);
    // Makes 22 + 1 = 23 hours since the collection. The hour passes while the tunnel is open, so
    // the shaft has to become ready again in place, without a new visit.
    minimise(HOUR);
    wait(4 * SECOND);
    EXPECT_EQ(collect(*this, 0), 1);
    leave(*this);
    // The first friend has just been emptied again, so it is the second, ready but not tapped on
    // this visit, who lights the marker.
    EXPECT_TRUE(showsSuppliesMarker());
}

TEST_F(TunnelTest, ACollectionThatHasBegunIsCreditedOnce) {
    start(shelter());
    for (const int shaft : {0, 1}) {
        enter(*this);
        tapShaft(*this, shaft);
        // The shaft stops being ready when the collection begins, before the supply has had the
        // time that collect() allows for it to land. What follows therefore interrupts it midway.
        waitUntil([&] { return !view(*this).getFriendShaft(shaft)->isReady(); });
        if (shaft == 1) {
            // The second round leaves the game in the middle of the collection. The save must
            // already hold 14 + 2 = 16, and the later landing must not add a third.
            minimise();
            EXPECT_EQ(saved()->currencies->social, 16);
        }
        leave(*this);
        // Gives 15 after the first shaft and 16 after the second: one supply each, neither lost by
        // leaving early nor paid twice.
        EXPECT_EQ(money().social, 15 + shaft);
    }
}

// Out again as soon as the shafts are in, with the back button tapped twice and the row dragged on the way.
TEST_F(TunnelTest, AHurriedWayOutStillEndsInTheShelter) {
    start(shelter());
    startWalking(*this);
    // Waits for the shafts only and not for the cutscene to end, unlike waitForShafts, so the way
    // out begins as early as it can.
    waitUntil([&] { return view(*this).state() == Tunnel::State::SHOW; });
    // Dispatches the event itself, so the second request arrives even if the button is gone after
    // the first.
    for (int tap = 0; tap < 2; ++tap) game().gui->dispatch(SkelEvents::LEAVE_TUNNEL);
    for (int drags = 0; drags < 8; ++drags) drag({500, 600}, {100, 600}, 4);
    waitUntilHome(*this);
    wait(SECOND);
    EXPECT_EQ(context().gameMode, GameMode::STANDARD_MODE);
    EXPECT_FALSE(game().topPanel->isSocialCurrentVisible());
    // A second visit shows that the doubled exit left nothing behind that blocks the walk, the
    // shafts or a collection.
    enter(*this);
    EXPECT_EQ(collect(*this, 0), 1);
    leave(*this);
}

// The tunnel mode lasts until the shelter is back, but the back button belongs to the visit alone: a window that closes
// on the way back must not raise it again, as a tap on it in the shelter would close the bars over a tunnel that is no
// longer there, for good.
TEST_F(TunnelTest, AWindowClosedOnTheWayBackRaisesNoBackButton) {
    start(shelter());
    enter(*this);
    const auto buttons = findAll<SkelButton>(*game().gui);
    // Takes the first button that a tap can reach during the visit. The pointer is kept so that
    // the same button can be tested again at home.
    const auto shown = std::ranges::find_if(buttons, [&](SkelButton* button) { return reach(*button).has_value(); });
    ASSERT_NE(shown, buttons.end()) << "the back button during the visit";
    SkelButton& back = **shown;

    pressBack();
    // The shelter is visible before the cutscene is over, and that gap is when the window has to
    // open and close.
    waitUntil([&] { return level().visible(); }, "the shelter to slide back");
    windows().open<WarningPopup>();
    windows().getWindowAtTop()->closeWindow();
    waitUntilHome(*this);
    wait(SECOND);
    EXPECT_FALSE(reach(back));
    // The check above does not end the test, so if the button is in reach it is tapped, and the
    // checks below then show whether the bars close over the shelter.
    if (const auto spot = reach(back)) tapAt(*spot);
    wait(3 * SECOND);
    EXPECT_FALSE(game().cutscene->isOn());
    EXPECT_EQ(context().gameMode, GameMode::STANDARD_MODE);
}

// The street stays within reach while the bars close in and while the shelter slides back, but a ride started then
// could not be steered in the tunnel, and would be left waiting in the car under the shelter's controls.
TEST_F(TunnelTest, NoStreetRideSetsOffOnTheWayToOrFromTheTunnel) {
    struct Case {
        const char* what;
        bool comingBack;
        void (*tapStreet)(Player&);
    };
    for (const Case& row :
         {Case{"the car, going in", false, street::tapCar}, Case{"the queue, going in", false, street::tapQueue},
          Case{"the car, coming back", true, street::tapCar}}) {
        SCOPED_TRACE(row.what);
        SavedShelter saved = shelter();
        // Puts the next premium arrival far beyond the test, so that the one added below is the
        // only newcomer and the count of residents can grow by exactly one.
        saved->keeplingQueue->timerWhenNextPremiumKeeplingInQueue = VirtualClock::START + 100 * DAY;
        street::addArrival(saved, 1);
        start(saved);
        const int residents = count(*level().keeplings());
        if (row.comingBack) {
            enter(*this);
            pressBack();
            // Waits until the shelter has slid most of the way back, so that the car can be tapped
            // while the tunnel mode still lasts.
            waitUntil([&] { return level().visible() && level().x() > -200; }, "the shelter to slide back");
        } else {
            tapFloor(FLOOR);
        }
        // Proves that the tap falls inside the transition. Once the mode is back to standard, a
        // ride would be allowed and the case would test nothing.
        ASSERT_EQ(context().gameMode, GameMode::TUNNEL_MODE);
        row.tapStreet(*this);
        EXPECT_EQ(elevator().calledFloor(), Elevator::NOT_CALLED);
        if (!row.comingBack) {
            waitForShafts(*this);
            pressBack();
        }
        waitUntilHome(*this);

        // The newcomer whose tap was ignored must still be waiting and fit to be carried, which
        // shows that the refused ride neither lost nor stranded him.
        street::carryDown(*this);
        EXPECT_EQ(count(*level().keeplings()), residents + 1);
        EXPECT_EQ(context().gameMode, GameMode::STANDARD_MODE);
    }
}

TEST_F(TunnelTest, OpensWithTheBuiltInFriendsWhateverIsWrongWithTheServer) {
    // The order matters, because one game runs through all the rows and the faults stay in place.
    // The row that sets nothing up comes first, and the one that holds answers back comes last, as
    // nothing here lets them go again.
    const std::pair<const char*, std::function<void(TestHttp&)>> faults[] = {
        {"absent", [](TestHttp&) {}},
        {"error", [](TestHttp& http) { http.answer(GAME_SERVER, R"({"action":"friendInfo","status":"error"})"); }},
        {"HTML", [](TestHttp& http) { http.answer(GAME_SERVER, "<html>Welcome to the hotel</html>"); }},
        {"stalled", [](TestHttp& http) { http.holding = true; }},
    };
    start(shelter());
    std::optional<int> thingsLeft;
    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name);
        fault(platform().testHttp());
        const Millis walkStart = platform().clock->monotonicMillis();
        enter(*this);
        EXPECT_EQ(shafts(), builtIn);
        // A server that answers, however badly, is not waited for.
        if (!platform().testHttp().holding) EXPECT_LT(platform().clock->monotonicMillis() - walkStart, 10 * SECOND);

        // However long the walk was, there is dirt behind the whole row.
        double dirtEnd = 0;
        // Finds the rightmost background tile, which must lie more than 640 past the last shaft,
        // the one after the two friends.
        for (const auto* tile : thingsOn(LayerId::TUNNEL_BACKGROUND)) dirtEnd = std::max(dirtEnd, tile->globalX());
        EXPECT_GT(dirtEnd, view(*this).getFriendShaft(2)->screenX() + 640);

        leave(*this);
        // The first round has no earlier count and compares the number with itself. Each later
        // round must leave as many things as the one before, so a visit that leaves objects behind
        // shows up as growth.
        EXPECT_EQ(thingsInTunnel(), thingsLeft.value_or(thingsInTunnel()));
        thingsLeft = thingsInTunnel();
    }
}

TEST_F(TunnelTest, TheAnswerToACancelledVisitIsNotTakenForTheNextOnes) {
    start(shelter());
    wait(SECOND);
    TestHttp& http = platform().testHttp();
    http.holding = true;
    startWalking(*this);
    wait(SECOND / 2);
    // Cancels the walk while its request is still held back, so that an answer to a visit already
    // given up can arrive later.
    tapAt({320, 785});
    waitUntilHome(*this);
    EXPECT_EQ(view(*this).getFriendShaft(0), nullptr);

    startWalking(*this);
    const platform::HttpResponse nobody{.status = 200, .body = R"({"action":"friendInfo","status":"ok","data":{}})"};
    // Answers the cancelled visit's request while the second walk is waiting for its own. If the
    // two were confused, the tunnel would stop loading here.
    http.release(nobody);
    wait(3 * SECOND);
    EXPECT_EQ(view(*this).state(), Tunnel::State::LOADING);
    while (http.held() > 0) http.release(nobody);
    // The loop above has answered whatever was still held, so the second walk can now finish.
    waitForShafts(*this);

    // With the two built-in friends at 0 and 1, shaft 2 is the one at the end of the row, which
    // leads to the friends window.
    tapShaft(*this, 2);
    EXPECT_EQ(window<MyFriendsWindow>().currentIndex(), MyFriendsWindow::SOCIAL_FRIENDS);
}

TEST_F(TunnelTest, OddRecordsGetOneHarmlessShaftEach) {
    SavedShelter saved = shelter();
    nlohmann::ordered_json records;
    // Stores each record twice, in the save and in the server's reply under its key, so both
    // sources carry the same odd values: an avatar that looks like a path, a nickname of 5000
    // letters and the largest possible numbers.
    const auto befriend = [&](const std::string& fbId, const std::string& deviceId, const std::string& look) {
        FriendState& record = *saved->friends.emplace_back(makeRef<FriendState>());
        record.fbId = fbId;
        record.deviceId = deviceId;
        record.avatar = look;
        record.nickname = std::string(5000, 'W');
        record.floorsNum = record.elevatorId = std::numeric_limits<int>::max();
        records[record.key()] = encodeRecord(record);
    };
    befriend("ann", "", "../../state.db");
    befriend("bob", "", "");
    befriend("cat", "cats-phone", "male_white_001");
    // Has the same device as the record before it but another key, so the duplicate can be
    // recognised only by the device.
    befriend("", "cats-phone", "male_white_001");
    // This is the player's own device, which must not get a shaft in his own tunnel.
    befriend("", *device.uid, "male_white_001");
    const nlohmann::ordered_json reply{{"action", "friendInfo"}, {"status", "ok"}, {"data", records}};
    start(saved);
    platform().testHttp().answer(GAME_SERVER, reply.dump());

    enter(*this);
    // Five records give three shafts: the second one for the same phone and the player himself
    // drop out, and the built-in friends come last.
    EXPECT_EQ(shafts(), (std::vector<std::string>{"ann", "bob", "cat", builtIn[0], builtIn[1]}));
    for (const int shaft : {0, 1, 2}) EXPECT_EQ(collect(*this, shaft), 1);
    ASSERT_FALSE(state().ownedFriends.empty());
    for (const auto& owned : state().ownedFriends) EXPECT_EQ(owned->homeFloor, NO_FLOOR);
}

TEST(TunnelWithServerTest, TwoFriendsCollectInEachOthersShaft) {
    TestServer server;
    Player players[2];
    for (Player& player : players) {
        player.server = &server;
        player.start(shelter());
        player.wait(SECOND);
        // Both shelters are saved before either player visits, so that the server knows each of
        // them when the other one asks.
        player.level().dispatch(SkelEvents::SAVE_GAME);
        player.wait(SECOND);
    }
    for (const int me : {0, 1}) {
        Player& player = players[me];
        player.context().friendManager().addFriend(players[1 - me].state().getFriendState());
        // An added friend stands before the built-in ones, so the other player is at shaft 0.
        enter(player);
        const FriendState& other = view(player).getFriendShaft(0)->record();
        EXPECT_EQ(other.deviceId, players[1 - me].device.uid);
        EXPECT_EQ(other.floorsNum, 3);
        EXPECT_EQ(collect(player, 0), 1);
        leave(player);
        // The times add up: 22 hours after the collection there is nothing, and one more hour
        // makes 23 and brings one supply.
        for (const auto& [away, supplies] : {std::pair{22 * HOUR, 0}, {HOUR, 1}}) {
            player.restart(away);
            enter(player);
            EXPECT_EQ(collect(player, 0), supplies);
        }
    }
}

TEST(TunnelWithServerTest, AFriendFromTheServerComesToVisitAndBringsHisGift) {
    TestServer server;
    Player ben;
    ben.server = &server;
    ben.start(shelter());
    // Set before the save, so that the name can travel with Ben's record to Ann's game.
    ben.state().nickname = "Ben";
    ben.level().dispatch(SkelEvents::SAVE_GAME);
    ben.wait(SECOND);

    Player ann;
    ann.server = &server;
    ann.start(shelter());
    ann.context().friendManager().addFriend(ben.state().getFriendState());
    TunnelFloor& door = ann.floor<TunnelFloor>(FLOOR);
    TunnelState& schedule = *door.state()->tunnelState;
    // Makes the draw overdue, so that the check within the next minute plans a new cycle. The
    // number of visitors is set only after that, since the draw may plan its own.
    schedule.nextKeeplingDrawTime = 0;
    ann.skip(61 * SECOND);
    // Each of the three friends in turn.
    schedule.numberOfKeeplingsLeftToArrive = 3;
    // The long pause passes the first arrival time, and each short one allows a further check, as
    // a check lets in one visitor at most.
    for (const Millis pause : {2 * HOUR, 2 * MINUTE, 2 * MINUTE}) ann.skip(pause);
    ASSERT_EQ(door.nrOfKeeplingsInQueue(), 3);

    Elevator& elevator = *ann.level().getElevator();
    bool benCame = false;
    // Ben's place in the queue is not fixed, so the whole queue is served and he is looked for at
    // every turn.
    while (!door.empty()) {
        const FriendState& visitor = *door.peekKeeplingFromQueue()->friendState();
        benCame = benCame || (visitor.deviceId == *ben.device.uid && visitor.nickname == "Ben");
        const int waiting = door.nrOfKeeplingsInQueue();
        ann.tapFloor(FLOOR);
        ann.window<AddFriendWindow>();
        ann.tapText(text::Ok);
        ann.waitForNoWindow();
        ann.waitUntil([&] { return elevator.keeplingInside(); }, "the visitor to board");
        ann.tapAt(ELEVATOR_ARROW);
        // Waits for the queue to shrink and the car to be empty, or the next round could tap the
        // floor while this ride is still going on.
        ann.waitUntil([&] { return door.nrOfKeeplingsInQueue() < waiting && !elevator.keeplingInside(); }, "the gift");
    }
    EXPECT_TRUE(benCame);
}

TEST_F(TunnelTest, VisitorsComeOnScheduleAndLeaveWithTheirCycle) {
    start(shelter());
    TunnelState& schedule = *tunnelFloor().state()->tunnelState;
    schedule.nextKeeplingDrawTime = 0;
    skip(61 * SECOND);
    EXPECT_TRUE(tunnelFloor().empty());
    EXPECT_EQ(schedule.nextKeeplingDrawTime - schedule.nextKeeplingArrivalTime, 11 * HOUR + 30 * MINUTE);

    // One a check, however many are overdue; and nobody who is waiting already.
    schedule.numberOfKeeplingsLeftToArrive = 3;
    // The third check adds nobody, because the only two friends are already waiting. It still uses
    // up a planned arrival, so the number left falls from 3 to 0.
    for (const auto& [pause, waiting] : {std::pair{2 * HOUR, 1}, {2 * MINUTE, 2}, {2 * MINUTE, 2}}) {
        skip(pause);
        EXPECT_EQ(tunnelFloor().nrOfKeeplingsInQueue(), waiting);
    }
    EXPECT_EQ(schedule.numberOfKeeplingsLeftToArrive, 0);
    EXPECT_NE(tunnelFloor().peekKeeplingFromQueue()->bonus()->type, "");
    ASSERT_FALSE(state().friends.empty());
    // The visitors live on the tunnel floor, but the friend records they come from must not be
    // given a home there.
    for (const auto& known : state().friends) EXPECT_EQ(known->homeFloor, NO_FLOOR);

    restart();
    EXPECT_EQ(tunnelFloor().nrOfKeeplingsInQueue(), 2);
    const auto population = level().keeplings()->size();
    // Brings the clock to 12 hours and 4 minutes after the first check, by which time the cycle is
    // over. The queue empties at once, while the residents need time to walk out and are waited
    // for.
    skip(10 * HOUR);
    EXPECT_TRUE(tunnelFloor().empty());
    waitUntil([&] { return level().keeplings()->size() == population - 2; }, "the visitors to walk out");
}

TEST_F(TunnelTest, AFifthVisitorPushesTheFirstOutAndACancelledTripFreezesNothing) {
    SavedShelter saved = shelter();
    for (int gold = 1; gold <= 5; ++gold) addVisitor(saved, FriendType::RICHMAN, 1, gold);
    start(saved);
    // The queue holds four, so of the gifts 1 to 5 the oldest is dropped and 2 stands first.
    EXPECT_EQ(tunnelFloor().nrOfKeeplingsInQueue(), 4);
    EXPECT_EQ(tunnelFloor().peekKeeplingFromQueue()->bonus()->parameter, 2);

    tapFloor(FLOOR);
    windows().removeAll();
    // Together with removing the windows, this gives up the trip before the visitor has boarded.
    game().gui->closeElevatorMode();
    wait(3 * SECOND);
    EXPECT_EQ(tunnelFloor().nrOfKeeplingsInQueue(), 4);
    const double before = level().y();
    drag({400, 300}, {400, 500});
    // A drag of 200 must move the shelter by more than 100, which it could not do if the abandoned
    // trip had left scrolling locked.
    EXPECT_GT(level().y(), before + 100);
}

TEST_F(TunnelTest, EachOfTheSixGiftsIsDelivered) {
    constexpr int FOOD_FLOOR = 2;
    // The next floor above the tunnel at 3, added in each round as a building site for the miner.
    constexpr int SITE = 4;
    // Looks the floor up anew at each call, because every round starts another game and a stored
    // reference would outlive its floor.
    const auto goods = [&] { return floor(FOOD_FLOOR).state()->productions.at(0)->state; };
    struct Gift {
        std::string_view type;
        int floor;
        ProductionStateType goods;
        std::function<bool()> delivered;
    };
    using Goods = ProductionStateType;
    // Each row names the goods state its gift needs before it can change anything. The inventor,
    // for one, needs a production that is running, and his gift has arrived once that state is
    // left.
    const Gift gifts[] = {
        {FriendType::RICHMAN, 1, Goods::FREE, [&] { return money().gold == 12480 + 500; }},
        {FriendType::CONSUMENT, FOOD_FLOOR, Goods::SELL, [&] { return goods() != Goods::SELL; }},
        {FriendType::INVENTOR, FOOD_FLOOR, Goods::PRODUCTION, [&] { return goods() != Goods::PRODUCTION; }},
        {FriendType::MINER, SITE, Goods::FREE,
         [&] { return floor(SITE).buildingState() != BuildingState::IN_PROGRESS; }},
        {FriendType::MECHANIC, FOOD_FLOOR, Goods::FREE, [&] { return elevator().elevatorId() == 2; }},
        {FriendType::MECHANIC2, FOOD_FLOOR, Goods::FREE, [&] { return elevator().elevatorId() == 6; }},
    };
    for (const Gift& gift : gifts) {
        SCOPED_TRACE(gift.type);
        SavedShelter saved = shelter();
        FloorState& site = saved.addFloor(FloorType::SHELTER);
        site.buildingState = BuildingState::IN_PROGRESS;
        site.buildingFinishTime = VirtualClock::START + DAY;
        addVisitor(saved, gift.type, gift.floor, gift.type == FriendType::RICHMAN ? 500 : 0);
        start(saved);
        wait(SECOND);
        ProductionState& slot = *floor(FOOD_FLOOR).state()->productions.at(0);
        slot.state = gift.goods;
        // A finish time a day away keeps the goods from getting ready by themselves, so a change
        // of state can only come from the gift.
        slot.productionFinishTime = slot.sellingFinishTime = gift.goods == Goods::FREE ? 0 : VirtualClock::START + DAY;

        tapFloor(FLOOR);
        window<AddFriendWindow>();
        EXPECT_TRUE(sees(Bonus(gift.type).getHeadline()));
        tapText(text::Ok);
        waitForNoWindow();
        // The condition must still be false before the ride. If it held already, the wait below
        // would end at once and prove nothing.
        EXPECT_FALSE(gift.delivered());
        waitUntil([&] { return elevator().keeplingInside(); }, "the visitor to board");
        tapAt(ELEVATOR_ARROW);
        waitUntil(gift.delivered, "the gift");
        waitUntil([&] { return tunnelFloor().empty() && level().keeplings()->size() == 3; }, "the visitor to go");
    }
}

// No two visitors come out of the car within one bubble's time in play: holding the first bubble's end back until the
// second has his gift stands in for it. Each is paid his own gold when his own bubble ends, or at once when the game
// is left meanwhile.
TEST_F(TunnelTest, TwoRichVisitorsWhoseBubblesOverlapArePaidEachHisOwn) {
    SavedShelter visited = shelter();
    visited->elevatorId = 6;
    for (const int gold : {500, 7}) addVisitor(visited, FriendType::RICHMAN, 2, gold);
    for (const bool leaves : {false, true}) {
        SCOPED_TRACE(leaves ? "the game is left meanwhile" : "the bubbles end");
        start(visited);
        const int gold = money().gold;
        // Held weakly, because the visitor may be destroyed after his delivery. The check further
        // down makes sure he is still there before his event is sent again.
        const Weak<Keepling> first = tunnelFloor().peekKeeplingFromQueue();
        Keepling& second = *level().keeplings()->back();
        ASSERT_EQ(second.bonus()->parameter, 7);
        const auto secondBubbleEnd = recordEvents(second, {SkelEvents::TIMED_HUD_HIDDEN});
        const auto firstBubbleEnd = makeRef<HeldEvent>();
        // Attached before the ride, so that it runs ahead of listeners added to him later.
        first->addEventListener(SkelEvents::TIMED_HUD_HIDDEN, firstBubbleEnd.get(), &HeldEvent::hold);
        const auto payments = recordEvents(level(), {SkelEvents::GOLD});
        for (int visitor = 0; visitor < 2; ++visitor) {
            fetchVisitor();
            tapAt(ELEVATOR_ARROW);
            waitUntil([&] { return !elevator().keeplingInside(); }, "the gift");
        }
        ASSERT_TRUE(firstBubbleEnd->held);
        ASSERT_TRUE(first && !first->destroyed());
        // Both gifts are delivered, but no bubble has ended, so no gold may have been paid yet.
        EXPECT_TRUE(payments->events.empty());
        if (leaves) {
            minimise();
            // Leaving pays both at once: 500 + 7 = 507 is in the save although neither bubble has
            // ended.
            EXPECT_EQ(saved()->currencies->gold, gold + 507);
        }

        firstBubbleEnd->holding = false;
        // Sends the stopped event again and now lets it through. If the game was left meanwhile,
        // both are already paid, and this late end must not pay the first one twice.
        first->dispatch(SkelEvents::TIMED_HUD_HIDDEN);
        waitUntil([&] { return !secondBubbleEnd->events.empty(); }, "the second bubble to end");
        std::vector<int> amounts;
        for (const auto& payment : payments->events) {
            amounts.push_back(dynamic_cast<ResourceEvent&>(*payment).amount());
            // A payment at the end of a bubble carries a point on the screen; one made on leaving
            // has none.
            EXPECT_EQ(dynamic_cast<ResourceEvent&>(*payment).point().has_value(), !leaves);
        }
        EXPECT_EQ(amounts, (std::vector<int>{500, 7}));
        waitUntil([&] { return money().gold == gold + 507; }, "the coins to land");
    }
}

TEST_F(TunnelTest, AVisitorWhoIsBroughtBackIsFirstInTheQueueAgain) {
    SavedShelter saved = shelter();
    for (const int gold : {500, 7}) addVisitor(saved, FriendType::RICHMAN, 1, gold);
    start(saved);
    const int gold = money().gold;
    fetchVisitor();
    // Gives up the ride with the visitor already in the car, so he has to go back to the queue
    // with his gift undelivered.
    pressBack();
    waitUntil([&] { return tunnelFloor().nrOfKeeplingsInQueue() == 2; }, "the visitor to queue again");
    wait(2 * SECOND);
    EXPECT_EQ(money().gold, gold);

    fetchVisitor();
    tapAt(ELEVATOR_ARROW);
    // A gain of 500 rather than 7 shows that the returned visitor boarded again, ahead of the one
    // who had been behind him.
    waitUntil([&] { return money().gold == gold + 500; }, "the gift");
    EXPECT_EQ(tunnelFloor().nrOfKeeplingsInQueue(), 1);
}

// A newcomer in the street while the friend's window is up brings the call button back once it closes, over the
// controls of the visit. The car is booked for the visit, so a tap on the button is no call, and the controls stay.
TEST_F(TunnelTest, TheStreetsCallButtonDuringAVisitLeavesTheVisitorTheControls) {
    const std::pair<const char*, bool (*)(const Elevator&)> moments[] = {
        {"on the way", [](const Elevator& car) { return !car.keepling(); }},
        {"as he walks in", [](const Elevator& car) { return car.state() == ElevatorState::GET_IN; }}};
    for (const auto& [what, moment] : moments) {
        SCOPED_TRACE(what);
        // A plain copy, because not every compiler lets a lambda capture a name from a structured
        // binding.
        const auto reached = moment;
        SavedShelter saved = shelter();
        saved->keeplingQueue->timerWhenNextPremiumKeeplingInQueue = VirtualClock::START + 100 * DAY;
        addVisitor(saved, FriendType::RICHMAN, 1, 500);
        street::addArrival(saved, 1);
        start(saved);
        const int gold = money().gold;
        tapFloor(FLOOR);
        window<AddFriendWindow>();
        // Stands in for a newcomer reaching the street while the friend's window is open.
        level().dispatch(SkelEvents::KEEPLING_IN_QUEUE);
        tapText(text::Ok);
        waitForNoWindow();
        waitUntil([&] { return reached(elevator()); }, "the moment");
        // The tap has to leave the visit in charge: the mode stays the same, the visitor boards,
        // and the arrow still works.
        tap(game().gui->getElevatorActionButton());
        EXPECT_EQ(context().gameMode, GameMode::ELEVATOR_MODE);
        waitUntil([&] { return elevator().keeplingInside(); }, "the visitor to board");
        tapAt(ELEVATOR_ARROW);
        waitUntil([&] { return money().gold == gold + 500; }, "the gift");

        const int residents = count(*level().keeplings());
        street::carryDown(*this);
        EXPECT_EQ(count(*level().keeplings()), residents + 1);
        EXPECT_EQ(context().gameMode, GameMode::STANDARD_MODE);
    }
}

TEST_F(TunnelTest, AVisitorWhoHasDeliveredIsNotBackAfterARestart) {
    SavedShelter saved = shelter();
    addVisitor(saved, FriendType::RICHMAN, 1, 500);
    start(saved);
    const int gold = money().gold;
    fetchVisitor();
    tapAt(ELEVATOR_ARROW);
    waitUntil([&] { return tunnelFloor().empty(); }, "the visitor to get out");
    // Restarts as soon as he has left the car, perhaps before his gold has landed. The 500 must be
    // there all the same, and he must not queue a second time.
    restart();
    EXPECT_EQ(money().gold, gold + 500);
    EXPECT_TRUE(tunnelFloor().empty());
}

TEST_F(TunnelTest, ASavedGiftForAMissingFloorIsDrawnAfresh) {
    SavedShelter saved = shelter();
    addVisitor(saved, FriendType::MINER, 99);
    start(saved);
    tapFloor(FLOOR);
    window<AddFriendWindow>();
    // Floor 99 does not exist, so a new gift is drawn with a floor below the tunnel, which is one
    // this shelter has.
    EXPECT_LT(level().keeplings()->back()->desiredFloor(), FLOOR);
}

TEST_F(TunnelTest, AVisitorWaitsUntilSomeFloorCanUseAGift) {
    SavedShelter saved = shelter();
    for (const int index : {0, 1}) saved->floors.at(index)->buildingState = BuildingState::READY_TO_OPEN;
    // Car 6 is the one the second mechanic brings. With it in place and these floors not yet open,
    // no gift has a use, so the tap opens no window.
    saved->elevatorId = 6;
    addVisitor(saved, "", 0);
    start(saved);
    tapFloor(FLOOR);
    EXPECT_FALSE(windows().windowIsUp());

    floor(1).openGates();
    tapFloor(FLOOR);
    window<AddFriendWindow>();
    // Once a floor is open the same visitor gets a gift at the next tap, without having to come
    // again.
    EXPECT_EQ(level().keeplings()->back()->bonus()->type, FriendType::RICHMAN);
}

TEST_F(TunnelTest, FloorNumbersSurviveBadContent) {
    // The offset repeats the second tunnel: 14 + 62 = 76 and 76 + 62 = 138. With an offset of 0
    // the numbers must not repeat without end, and with no second tunnel there is nothing to
    // repeat, so only 5 is left.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"UPDATE Parameters SET Value = 62 WHERE Name = 'TunnelOffset'", {5, 14, 76, 138}},
        {"UPDATE Parameters SET Value = 0 WHERE Name = 'TunnelOffset'", {5, 14}},
        {"DELETE FROM Parameters WHERE Name = 'SecondTunnelFloor'", {5}},
    };
    for (const auto& [change, expected] : cases) {
        SCOPED_TRACE(change);
        start(shelter());
        const TempFolder folder;
        const std::string path = folder.path() + "/content.s3db";
        // Changes a copy in a temporary folder, so that the content file shared by the other tests
        // stays as it is.
        writeFile(path, readFile(assetsFolder() + "/content.s3db"));
        platform::Sqlite().open(path, platform::SqlMode::READ_WRITE)->execute(change);
        context().content().init(path);

        // Built after the changed content is loaded, as the game's own manager was made from the
        // content before it.
        const auto manager = makeRef<TunnelManager>(context(), elevator());
        waitUntil([&] { return manager->isReady(); });
        std::vector<int> numbers;
        for (int number = 0; number < 300; ++number) {
            if (manager->isTunnel(number)) numbers.push_back(number);
        }
        EXPECT_EQ(numbers, expected);
    }
}

TEST(TunnelScrollTest, AFlingStopsPastTheBorderAndSpringsBackWhileASlowDragDoesNotFling) {
    TunnelScroll scroll(0, -1000);
    // The inner drag runs first: -500 - 100 = -600, then -600 - 2 = -602. The last movement is so
    // small that letting go starts no fling, and the next tick leaves the view at -602.
    double x = scroll.drag(scroll.drag(-500, -100), -2);
    scroll.release();
    EXPECT_EQ(scroll.tick(x), -602);

    for (const auto& [movement, border] : {std::pair{-150.0, -1000.0}, {150, 0}}) {
        scroll.press();
        for (int moves = 0; moves < 20; ++moves) x = scroll.drag(x, movement);
        scroll.release();
        // The middle of the row is -500, so the bound allows -1200 to 200, which is 200 past
        // either border. The second round starts from where the first came to rest.
        for (int ticks = 0; ticks < 300; ++ticks) ASSERT_LE(std::abs((x = scroll.tick(x)) + 500), 700);
        EXPECT_NEAR(x, border, 2);
    }
}

// The view stops at the margin of the border it was flung past, wherever it was when the tick began. The fling of a
// long drag (the mouse is held beyond the window) that turned back just inside the left border crosses it and its
// margin in one tick.
TEST(TunnelScrollTest, AFlingThatOvershootsInOneTickStopsAtTheBorderItWasFlungPast) {
    TunnelScroll scroll(0, -1000);
    scroll.press();
    double x = scroll.drag(scroll.drag(-50, 850), 850);
    // The two long drags are held at the margin, 200, so moving back by 250 gives -50, just inside
    // the border at 0.
    x = scroll.drag(x, -250);
    ASSERT_EQ(x, -50);
    scroll.release();
    // The earlier movement to the right outweighs the last one to the left, so the fling still
    // goes right. It covers the 250 from -50 to the margin in one tick and must stop there.
    EXPECT_EQ(scroll.tick(x), 200);
}

}  // namespace
}  // namespace test
