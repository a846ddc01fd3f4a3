/*
 * Plays the part of a user at the game's controls: taps land on places or objects, windows open
 * and close, and time is run by hand. What the controls show is read back as texts and positions,
 * and what they ask of the game as events, caught by recorders set up before the taps. There is no
 * level behind them, so each test itself makes the calls and sends the events that would come from
 * there. Animations have to be over before some taps count, which is why settle or play often
 * stands between a change and its check.
 */
#include "hud/Hud.h"

#include "enums/FriendType.h"
#include "vantor/text/FontManager.h"

#include "events/MarkerStateChangeEvent.h"
#include "events/NewRequestsEvent.h"
#include "events/SetLevelYEvent.h"
#include "hud/GUI.h"
#include "hud/PartnerButton.h"
#include "hud/ToDoManager.h"
#include "hud/TopPanel.h"
#include "support/UiTest.h"
#include "ui/windows/WarningPopup.h"
#include "xpromo/ZentraIntegrationManager.h"

using namespace skv;
using namespace test;

namespace {

// Stands for a floor on the to-do list. It notes what it was told to do and does nothing else.
struct FakeFloor : ToDoFloor {
    using ToDoFloor::ToDoFloor;

    std::vector<std::string> markerIcons() const override { return {"icon_gold", "icon_diamond", "icon_supplies"}; }
    void setMarkersVisible(bool visible) override { markersVisible = visible; }
    void click() override { ++clicks; }
    // The event is sent by the floor itself, which the manager hears once the floor has been
    // added.
    void report(int number, bool busy) {
        const auto event = makeRef<MarkerStateChangeEvent>(SkelEvents::MARKER_STATE_CHANGED, busy);
        event->floorId = number;
        dispatchEvent(*event);
    }

    bool markersVisible = true;
    int clicks = 0;
};

// The members are built in their order here: the publisher and the two objects that the controls
// refer to must be there before gui is.
struct Controls : UiTest {
    Controls() {
        root->addChild(gui);
        settle();
    }
    // Hands over the types and empties the list, so each check sees what was sent since the one
    // before.
    Texts sent() { return std::exchange(events->types, {}); }

    // The controls name each mode to the publisher.
    Ref<ZentraIntegrationManager> publisher = [this] {
        auto manager = makeRef<ZentraIntegrationManager>(context);
        // Done while the members are being built, so that the controls find it in the context from
        // their first mode on.
        context.setZentraIntegrationManager(manager);
        return manager;
    }();
    Ref<ToDoManager> todo = makeRef<ToDoManager>(context);
    Ref<EventDispatcher> friends = makeRef<EventDispatcher>();
    Ref<GUI> gui = makeRef<GUI>(context, *todo, *friends);
    // NEW_WINDOW appears in the list by its text, MENU_WINDOW_BUTTON_CLICKED.
    Ref<EventRecorder> events = recordEvents(
        *gui, {SkelEvents::NEW_WINDOW, SkelEvents::ELEVATOR_ACTION_BUTTON_CLICKED, SkelEvents::ELEVATOR_BUTTON_SHOWED,
               SkelEvents::ELEVATOR_BUTTON_PRESSED, SkelEvents::ELEVATOR_BUTTON_RELEASED, SkelEvents::ELEVATOR_MODE_OFF,
               SkelEvents::LEAVE_TUNNEL, SkelEvents::TRAINING_ABANDONED});
};

// One place for several controls: the mode decides whether the menu, the elevator's button or a
// way back lies here.
constexpr Point BOTTOM_MIDDLE{320, 910};

TEST_F(Controls, AnElevatorRideFromCallToClose) {
    gui->setShowElevatorActionMarker(true);
    tap(*gui->getElevatorActionButton());
    // The second tap must add nothing: one call is all that the list below has.
    tap(*gui->getElevatorActionButton());
    // Called by hand, as there is no level to answer the call with a ride.
    gui->elevatorMode();
    settle();
    tap(BOTTOM_MIDDLE);
    EXPECT_FALSE(gui->getElevatorButton()->visible());
    // A tap beside the button, which is hidden by now, ends the mode; the release is reported
    // after that.
    tap({500, 910});
    settle();
    // With the ride over, the same place opens the menu again.
    tap(BOTTOM_MIDDLE);
    EXPECT_EQ(sent(), (Texts{"ELEVATOR_ACTION_BUTTON_CLICKED", "ELEVATOR_BUTTON_SHOWED", "ELEVATOR_BUTTON_PRESSED",
                             "ELEVATOR_MODE_OFF", "ELEVATOR_BUTTON_RELEASED", "MENU_WINDOW_BUTTON_CLICKED"}));
    EXPECT_EQ(events->last<NewWindowEvent>().newWindow(), SkelWindows::MENU_WINDOW);
}

TEST_F(Controls, AWindowClearsThemAndTheModeOfTheMomentComesBack) {
    windows.open<WarningPopup>();
    // Asked for while a window is open: nothing may show yet, but the button has to be there once
    // the window has gone.
    gui->setShowElevatorActionMarker(true);
    EXPECT_EQ(gui->numChildren(), 0);
    windows.removeAll();
    EXPECT_TRUE(gui->getElevatorActionButton()->parent());

    const std::pair<GameMode, std::string> modes[] = {{GameMode::TUNNEL_MODE, "LEAVE_TUNNEL"},
                                                      {GameMode::TRAINING_MODE, "TRAINING_ABANDONED"},
                                                      {GameMode::ELEVATOR_MODE, "ELEVATOR_BUTTON_PRESSED"}};
    for (const auto& [mode, event] : modes) {
        windows.open<WarningPopup>();
        context.gameMode = mode;
        // The way back is offered once the friends' tunnel is reached, not on the walk there.
        if (mode == GameMode::TUNNEL_MODE) gui->tunnelMode();
        // The mode was changed behind the window, so the controls have to look it up again as they
        // come back.
        windows.removeAll();
        settle();
        // Drops what the change of mode has sent, so that the tap's own event is the one left.
        sent();
        tap(BOTTOM_MIDDLE);
        EXPECT_EQ(sent(), Texts{event});
    }
}

TEST_F(Controls, TheBadgeCountsFriendRequests) {
    // Zero comes second, so that a badge already showing 12 has to go.
    for (const int requests : {12, 0}) {
        friends->dispatch<NewRequestsEvent>(SkelEvents::SET_NEW_REQUESTS, requests);
        EXPECT_EQ(textsIn(*gui), requests ? Texts{"12"} : Texts{});
    }
}

TEST_F(Controls, TheToDoButtonCountsFloorsScrollsToTheFirstAndThenActsOnIt) {
    const Ref<FakeFloor> floors[] = {makeRef<FakeFloor>(context), makeRef<FakeFloor>(context)};
    for (const auto& floor : floors) todo->addFloor(floor);
    floors[0]->setY(1155);
    floors[1]->report(2, true);
    // Reported twice, this floor counts once, and the badge says 2 for two floors.
    floors[1]->report(2, true);
    // Reported last, yet the first to be scrolled to below: the order of the reports does not
    // decide.
    floors[0]->report(1, true);
    EXPECT_EQ(textsIn(*gui), Texts{"2"});

    const auto scrolls = recordEvents(*todo, {SkelEvents::SET_LEVEL_Y});
    tap({615, 340});
    // The second tap comes while the scroll is still under way and must not ask for another.
    tap({615, 340});
    ASSERT_EQ(count(scrolls->types), 1);
    // The floor lies at 1155, so the level goes to -898, which brings the floor to 257 on the
    // screen.
    EXPECT_EQ(scrolls->last<SetLevelYEvent>().newY(), 257 - 1155);
    todo->swallow();
    settle();
    EXPECT_FALSE(floors[0]->markersVisible);
    // The button now lies further left, and a tap acts on the floor and gives it back its own
    // markers.
    tap({500, 340});
    EXPECT_EQ(floors[0]->clicks, 1);
    EXPECT_TRUE(floors[0]->markersVisible);

    floors[0]->report(1, false);
    // With the last floor no longer busy, the button goes too.
    floors[1]->report(2, false);
    EXPECT_FALSE(todo->getToDoMarker()->visible());
}

struct Currencies : UiTest {
    Currencies() { root->addChild(panel); }

    Ref<TopPanel> panel = makeRef<TopPanel>(context);
};

TEST_F(Currencies, AmountsShowAtOnceAndEachBurstIsAnnounced) {
    const auto bursts = recordEvents(*panel, {SkelEvents::ANIMATION_COMPLETE});
    panel->setGold(1234567);
    panel->setPremium(999);
    // Set but not shown: the supplies appear when showSocialCurrency puts them in the gold's
    // place.
    panel->setSocial(-123456);
    EXPECT_EQ(textsIn(*panel), (Texts{"1 234 567", "999"}));
    panel->showSocialCurrency();
    EXPECT_EQ(textsIn(*panel), (Texts{"999", "-123 456"}));
    settle();
    // Three amounts were set and three bursts are announced, the hidden supplies' among them.
    EXPECT_EQ(count(bursts->types), 3);

    // Each amount stands in the middle of its slot, the supplies too, as they take the gold slot's place.
    std::vector<const StyledTextField*> amounts;
    // Goes through the whole tree, hidden objects too, so the gold amount is still among the three
    // although its text no longer shows.
    const std::function<void(const DisplayObject&)> collect = [&](const DisplayObject& object) {
        const auto* field = as<const StyledTextField>(&object);
        if (field && field->fontStyle() == FontStyle::LVL_GREY) amounts.push_back(field);
        for (const auto& child : object.children()) collect(*child);
    };
    collect(*panel);
    ASSERT_EQ(amounts.size(), 3U);
    for (const StyledTextField* amount : amounts) {
        const Rectangle text = amount->textBounds();
        EXPECT_EQ(amount->containerWidth(), 135) << amount->text();
        // The bounds count from the field's own corner, so its y is added to get the place in the
        // panel.
        EXPECT_NEAR(amount->y() + text.y + text.height / 2, 19 + 30, 1) << amount->text();
        EXPECT_FALSE(amount->overflows()) << amount->text();
    }
}

TEST_F(Currencies, ASlotAsksForTheShopExceptInATutorialOrInTheShop) {
    const auto requests = recordEvents(*panel, {SkelEvents::NEW_WINDOW});
    tap({450, 40});
    EXPECT_EQ(requests->last<CashShopWindowEvent>().currencyTypeToFocusOn(), CurrencyType::PREMIUM);
    windows.dispatch<ShowWindowEvent>(SkelWindows::CASH_SHOP_WINDOW);
    tap({100, 40});
    // Takes the shop's place as the window shown, so that the tutorial alone holds back the next
    // tap.
    windows.dispatch<ShowWindowEvent>(SkelWindows::WARNING_WINDOW);
    context.tutorial = true;
    tap({100, 40});
    // Still the one request from the first tap: neither the shop nor the tutorial let another
    // through.
    EXPECT_EQ(count(requests->types), 1);
    context.tutorial = false;
    tap({100, 40});
    EXPECT_EQ(requests->last<CashShopWindowEvent>().currencyTypeToFocusOn(), CurrencyType::GOLD);
}

TEST_F(Currencies, TheUpgradeBannerCountsDownAndLeaves) {
    // Cancelling with no banner up has to be harmless.
    panel->cancelElevatorUpgrade();
    panel->showElevatorUpgrade(3);
    platform.play(1500);
    // Of 3 seconds 1.5 are left, and the display rounds up to 2.
    EXPECT_TRUE(contains(textsIn(*panel), "00:02"));
    // Four seconds in all: three to count down and one for the banner to leave.
    platform.play(2500);
    EXPECT_TRUE(textsIn(*panel).empty());
    panel->showElevatorUpgrade(60);
    panel->cancelElevatorUpgrade();
    settle();
    EXPECT_TRUE(textsIn(*panel).empty());
}

using Bubble = UiTest;

TEST_F(Bubble, ATimedOneHidesAfterItsTimeAndAFriendsTurnsIntoThePicture) {
    for (const bool isFriend : {false, true}) {
        const auto bubble = makeRef<Hud>(context);
        const auto hidden = recordEvents(*bubble, {SkelEvents::TIMED_HUD_HIDDEN});
        bubble->isFriend = isFriend;
        bubble->showGold(25);
        // At 800 the text still stands. By 802 it has gone, and the second small tick must not
        // announce it again.
        bubble->tick(800);
        EXPECT_EQ(textsIn(*bubble), Texts{"   +25"});
        bubble->tick(1);
        bubble->tick(1);
        EXPECT_EQ(count(hidden->types), 1);
        // A friend's bubble stays up without its text, to show the picture; any other is hidden.
        EXPECT_EQ(bubble->visible(), isFriend);
        EXPECT_TRUE(textsIn(*bubble).empty());
    }
}

TEST_F(Bubble, ATextBubbleFitsItsWordsAndAnIconNeverCoversThem) {
    const auto bubble = makeRef<Hud>(context);
    root->addChild(bubble);
    platform.frame(2);
    DisplayObject& container = *bubble->getChildAt(0);
    // The frame's four pieces come first and the words follow, so they are the last child as long
    // as there is no icon.
    const auto words = [&] { return as<StyledTextField>(container.getChildAt(container.numChildren() - 1)); };
    // The right end is drawn mirrored at three pixels inside the bubble's width.
    const auto bubbleWidth = [&] { return container.getChildAt(3)->x() + 3; };

    bubble->setText("7");
    // One digit would need less, but 50 is the least width. Half of it, 25, is how far the
    // container moves left to stay centred.
    EXPECT_EQ(bubbleWidth(), 50);
    EXPECT_EQ(words()->x(), -5);
    EXPECT_EQ(container.x(), -25);
    bubble->setText("Floor 12");
    EXPECT_EQ(bubbleWidth(), words()->getRowWidth(0) + 15);
    EXPECT_EQ(words()->x(), 0);
    bubble->setSpecialityType(std::nullopt);
    bubble->showHudWithSpeciality();
    EXPECT_EQ(bubbleWidth(), 50);
    // Four pieces and the text. Without a speciality the bubble must not leave room for an icon or
    // add an empty one.
    EXPECT_EQ(container.numChildren(), 5) << "no icon";

    const std::vector<std::pair<std::string, std::function<void()>>> withIcons{
        {"gold", [&] { bubble->showGold(1250); }},
        // German gives the bonus its longest word.
        {"bonus",
         [&] {
             // The texts and the fonts are switched separately, and the frames let both take hold.
             // The language stays German for the case after this one.
             context.changeLanguage("DE_DE", false);
             context.engine().fonts().setLanguage("DE_DE");
             platform.frame(2);
             bubble->showBonus(FriendType::MECHANIC);
         }},
        {"skill", [&] { bubble->showTimedSkillBonus(2000, "+ 1", FloorType::SCIENCE); }},
    };
    for (const auto& [kind, show] : withIcons) {
        show();
        platform.frame(2);
        const DisplayObject& icon = *container.getChildAt(container.numChildren() - 1);
        // With an icon, that is the last child and the words are the one before it.
        const StyledTextField& text = *as<StyledTextField>(container.getChildAt(container.numChildren() - 2));
        // The icon's right edge may touch the first letter but not pass it, and the last letter
        // must end within the bubble.
        EXPECT_LE(icon.x() + boxOf(icon).width, text.x() + text.textBounds().x) << kind;
        EXPECT_LE(text.x() + text.textBounds().right(), bubbleWidth()) << kind;
        for (int i = 0; i < 4; ++i) {
            EXPECT_GT(icon.renderIndex(), container.getChildAt(i)->renderIndex()) << kind << ": above the frame";
        }
    }
}

// An empty window under the real popup's name, so that the button's question can be opened and
// answered without its contents.
struct LogoutPopup : Window {
    static constexpr WindowName NAME = SkelWindows::PARTNER_LOGOUT_POPUP;
    using Window::Window;
};

// The fixture is itself the account that the button talks to, so a test decides when a login is
// answered.
struct SocialLogin : UiTest, PartnerAccount {
    bool logged() const override { return isLogged; }
    void partnerLogin(Callback connected, Callback, Callback answered) override {
        // Kept until the test runs it, hence the copies of the callbacks. The state changes first,
        // so whoever is told finds the player logged in. The unnamed callback is not used.
        pendingLogins.emplace_back([=, this] { isLogged = true, answered(), connected(); });
    }
    void partnerLogout(Callback done) override { isLogged = false, done(); }
    void getPlayerAvatar(std::function<void(SkelSprite&)> arrived) override {
        arrived(*context.imageManager().getSprite("icon_gold"));
    }

    bool isLogged = false;
    std::vector<Callback> pendingLogins;
};

TEST_F(SocialLogin, StartsOneLoginAtATimeAndAsksBeforeLoggingOut) {
    context.windowFactory().add<LogoutPopup>();
    auto* button = root->addNew<PartnerButton>({100, 100}, *this);
    Texts calls;
    button->loginCallback = [&] { calls.emplace_back("in"); };
    button->logoutCallback = [&] { calls.emplace_back("out"); };
    tap(*button);
    tap(*button);
    // The second tap came while the first login was unanswered and must not start another.
    ASSERT_EQ(count(pendingLogins), 1);
    pendingLogins[0]();
    EXPECT_EQ(textsIn(*button), Texts{root->translate(text::LogOut)});

    tap(*button);
    // Closing the question unanswered keeps the player logged in, so the next tap has to ask
    // again. The log of calls has a single "out" for the two questions.
    windows.removeAll();
    tap(*button);
    windows.getWindowAtTop()->answerOk();
    EXPECT_EQ(calls, (Texts{"in", "out"}));
    EXPECT_EQ(textsIn(*button), Texts{root->translate(text::LogIn)});
}

}  // namespace
