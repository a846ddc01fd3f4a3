/*
 * Plays the life of a shelter's floors through simulated taps, drags and an adjustable clock:
 * choosing and paying for one, building it, hurrying it, opening it, and how the dig slot and the
 * offer of premium designs look. A test describes a stored shelter, starts the game from it, acts
 * at points on the screen and then reads the running game's state. Where it matters what was
 * stored, the game is killed and started again, or the stored game is read directly. A floor must
 * be scrolled to before it can be tapped, and the few tests that compare pixels switch the real
 * GPU on only for the picture.
 */
#include "data/content/Rows.h"
#include "enums/GameMode.h"
#include "enums/SkelSounds.h"
#include "lang/Language.h"
#include "play/Digging.h"
#include "popups/floors/ChoosePremiumFloorWindow.h"
#include "popups/floors/PremiumFloorSlot.h"
#include "popups/floors/PremiumFloorStrip.h"
#include "popups/meta/TreasureWindow.h"
#include "popups/shop/CashShopWindow.h"
#include "popups/shop/NotEnoughFundsWindow.h"
#include "residents/Celebrity.h"
#include "residents/Keepling.h"
#include "residents/arrivals/KeeplingQueueManager.h"
#include "shelter/floors/ConstructFloor.h"
#include "shelter/floors/PriceSlot.h"
#include "support/EventRecorder.h"
#include "ui/Layers.h"
#include "ui/SkelLayer.h"

namespace {

using namespace skv;
using namespace test;

class Floors : public PlayTest {
protected:
    // A floor still being built counts too: one home and a freshly paid site make 2.
    int floorCount() { return count(*level().floors()); }

    static SavedShelter oneHome() {
        SavedShelter shelter;
        shelter.addFloor(FloorType::SHELTER);
        return shelter;
    }
    // The finish time is counted from the start of the virtual clock, not from the moment of the
    // call, so the time that starting and scrolling take is already part of `left`. Hurrying this
    // site costs 4 diamonds.
    static SavedShelter withBuildingSite(Millis left) {
        SavedShelter shelter = oneHome();
        FloorState& site = shelter.addFloor(FloorType::FOOD);
        site.buildingState = BuildingState::IN_PROGRESS;
        site.buildingFinishTime = VirtualClock::START + left;
        site.floorFinishNowPrice = 4;
        return shelter;
    }
};

// Floors is a plain fixture without a parameter, so the parameter interface is mixed in here to
// give GetParam() beside all of the fixture's helpers.
class FloorOfEachKind : public Floors, public testing::WithParamInterface<FloorType> {};

TEST_P(FloorOfEachKind, IsPaidForOnceBuiltWhileAwayAndOpened) {
    start(oneHome());
    // Worked out before the purchase, and for one charge only: a second charge by the second tap
    // would leave less gold than this.
    const int goldLeft = money().gold - contentNumber("SELECT BuildCost FROM FloorParameters WHERE FloorNumber = 1");
    // The point is kept because the second tap has to land on the same spot, whatever the first
    // one has done to the button.
    const Point button = *reach(*openFloorChoice(*this).buttonOf(GetParam()));
    tapAt(button);
    tapAt(button);
    waitForNoWindow();

    // From here on the floor, its charge and its unfinished state come from the stored game, not
    // from memory.
    kill();
    start();
    ASSERT_EQ(floorCount(), 2);
    EXPECT_EQ(money().gold, goldLeft);
    EXPECT_EQ(floor(2).type(), GetParam());
    EXPECT_EQ(floor(2).buildingState(), BuildingState::IN_PROGRESS);
    // The id names the design and is looked up in the Floors table below. For the SHELTER
    // parameter both floors are of one type, so only this tells that the new one did not get the
    // home's design again.
    EXPECT_NE(floor(2).id(), floor(1).id());

    // The hour passes while the game is not running, so the building has to be found finished at
    // the start.
    restart(HOUR);
    scrollToFloor(2);
    openBuiltFloor(*this, floor(2));
    EXPECT_TRUE(sees(contentNumber(concat("SELECT Name FROM Floors WHERE id = ", floor(2).id()))));
    tapFloor(2);
    window(GetParam() == FloorType::SHELTER ? SkelWindows::RESIDENTIAL_FLOOR_WINDOW : SkelWindows::PRODUCTION_WINDOW);
}

INSTANTIATE_TEST_SUITE_P(Floors, FloorOfEachKind,
                         testing::Values(FloorType::SHELTER, FloorType::FOOD, FloorType::SECURITY, FloorType::CULTURE,
                                         FloorType::SCIENCE, FloorType::WORKSHOP));

TEST_F(Floors, HurryingCostsItsPriceOnceAndNothingWithoutTheDiamonds) {
    start(withBuildingSite(HOUR));
    scrollToFloor(2);
    // One diamond short of the price of 4, so the tap must lead to the window about missing funds
    // and leave both the diamonds and the site as they are.
    money().premium = 3;
    tap(floor(2).getSpeedUpButton());
    window<NotEnoughFundsWindow>().closeWindow();
    waitForNoWindow();
    EXPECT_EQ(money().premium, 3);
    EXPECT_EQ(floor(2).buildingState(), BuildingState::IN_PROGRESS);

    // Enough for two charges: 9 - 4 = 5 is right, while a second charge would go through as well
    // and show as 1.
    money().premium = 9;
    const Point button = *reach(*floor(2).getSpeedUpButton());
    tapAt(button);
    tapAt(button);
    kill();
    start();
    EXPECT_EQ(money().premium, 5);
    EXPECT_EQ(floor(2).buildingState(), BuildingState::READY_TO_OPEN);
}

TEST_F(Floors, BuildingEndsOnTimeAndAnnouncesEachStep) {
    start(withBuildingSite(MINUTE));
    scrollToFloor(2);
    const auto heard = recordEvents(floor(2), {SkelEvents::FLOOR_BUILT, SkelEvents::GATES_CLOSED,
                                               SkelEvents::FLOOR_OPENING, SkelEvents::FLOOR_OPENED});
    // Jumps to two seconds before the finish. The time already spent since the clock's start is
    // taken off, so the jump ends at the same moment however long the scrolling took.
    skip(VirtualClock::START + MINUTE - context().now() - 2 * SECOND);
    EXPECT_TRUE(heard->types.empty());
    EXPECT_TRUE(platform().recordingAudio().heard(SkelSounds::BUILDING));

    // The floor tells that it is built and that its gates have closed without any tap. The other
    // two events follow only when the player opens it, which is why the whole list is compared
    // after that.
    waitUntil([&] { return count(heard->types) == 2; });
    openBuiltFloor(*this, floor(2));
    EXPECT_EQ(heard->types, (std::vector<std::string>{"FLOOR_BUILT", "GATES_CLOSED", "FLOOR_OPENING", "FLOOR_OPENED"}));
    EXPECT_EQ(money().premium, 35);
}

// The level opens a floor that it scrolls to, which may happen while the gates of a floor just built still close.
TEST_F(Floors, AFloorOpenedWhileItsGatesCloseLeavesNoBuildingSiteBehind) {
    start(withBuildingSite(10 * SECOND));
    scrollToFloor(2);
    waitUntil([&] { return floor(2).buildingState() == BuildingState::READY_TO_OPEN; }, "the end of the building");
    // One second into the closing of the gates. Opening them now is the overlap under test, and
    // the three seconds afterwards let both movements run out before the layers are searched.
    wait(SECOND);
    floor(2).openGates();
    wait(3 * SECOND);

    ASSERT_TRUE(floor(2).isOpened());
    // The parts of a floor lie on layers shared by the whole shelter, so leftovers of the site can
    // only be found by their place relative to this floor's top.
    const double top = floor(2).y();
    for (const LayerId id : {LayerId::ELEVATOR_CORNER, LayerId::FLOOR_FRONT, LayerId::FLOOR_STRIPES}) {
        const auto& parts = context().layers().layer(id).objects();
        // The site's background, front and header strip lie at these heights on the floor.
        EXPECT_EQ(std::ranges::count_if(parts,
                                        [top](const auto& part) {
                                            return part->y() == top + 21 || part->y() == top + 190 ||
                                                   (part->y() == top + 22 && part->x() == 30);
                                        }),
                  0)
            << static_cast<int>(id);
    }
}

// The limit between tap and drag lies between the two distances used here: 50 pixels is a drag, 45
// still counts as one tap. The tap in elevator mode must not be heard either, so exactly one event
// is left at the end.
TEST_F(Floors, ADragIsNoTapAndNorIsATapWhileTheElevatorIsInUse) {
    start(oneHome());
    scrollToFloor(1);
    const auto taps = recordEvents(floor(1), {SkelEvents::FLOOR_CLICKED});
    // Screen height of a point inside the floor. It has to be read after the scrolling, which
    // moves the level.
    const double y = level().y() + floor(1).y() + 70;
    drag({300, y}, {350, y}, 5);
    context().gameMode = GameMode::ELEVATOR_MODE;
    tapAt({300, y});
    EXPECT_TRUE(taps->events.empty());

    context().gameMode = GameMode::STANDARD_MODE;
    drag({300, y}, {345, y}, 5);
    EXPECT_EQ(count(taps->events), 1);
}

// Two prices stand one above the other only 50 pixels apart, closer than an icon is high at its own size.
TEST_F(Floors, TheIconsOfTheDigSlotsPricesNeverOverlap) {
    start(oneHome());
    auto& slot = dynamic_cast<ConstructFloor&>(*level().getConstructFloor()[0]);
    const SkelSprite& front = *slot.constructionFloorFront();
    // A price of 0 shows no slot, so these four cases cover each pair of currencies and all three
    // together.
    for (const auto& [gold, supplies, diamonds] : {std::tuple{100, 20, 0}, {100, 0, 5}, {0, 20, 5}, {100, 20, 5}}) {
        slot.setConstructTextField(gold, supplies, diamonds);
        wait(100);
        std::vector<Rectangle> icons;
        for (const auto& price : front.children()) {
            if (dynamic_cast<PriceSlot*>(price.get()) && price->visible()) {
                const DisplayObject& icon = *price->getChildAt(1);
                // Places are taken relative to the common front, since icons in different slots
                // could not be compared in their own slots' coordinates. The size is the icon's
                // own, times its scale.
                const Rectangle at = icon.getBounds(&front);
                icons.push_back({at.x, at.y, icon.width() * icon.scaleX(), icon.height() * icon.scaleY()});
            }
        }
        // Without this count the loops below would pass with no icons found at all. For 100, 0 and
        // 5 it has to be two.
        ASSERT_EQ(count(icons), (gold > 0) + (supplies > 0) + (diamonds > 0));
        for (int i = 0; i < count(icons); ++i) {
            for (int j = i + 1; j < count(icons); ++j) {
                // Two boxes are apart when one ends before the other begins in at least one
                // direction. Edges that just touch are allowed.
                const bool apart = icons[i].right() <= icons[j].left() || icons[j].right() <= icons[i].left() ||
                                   icons[i].bottom() <= icons[j].top() || icons[j].bottom() <= icons[i].top();
                EXPECT_TRUE(apart) << gold << " " << supplies << " " << diamonds << ": icons " << i << " and " << j;
            }
        }
    }
}

// The label of a floor that costs nothing is the one its prices were laid out with, even when a tutorial has begun
// or ended since; a new language rewrites its words and leaves its size and place.
TEST_F(Floors, ANewLanguageRewritesTheDigSlotsLabelAsItWasLaidOut) {
    // The last three fields are what must be on the screen after the language change: the text's
    // id, its scale and its x.
    struct Case {
        bool tutorialAtLayout;
        const char* language;
        int label;
        double scale;
        double x;
    };
    start(oneHome());
    auto& slot = dynamic_cast<ConstructFloor&>(*level().getConstructFloor()[0]);
    for (const auto& [tutorial, language, label, scale, x] :
         {Case{true, "de", text::NewFloor, 1, 188}, Case{false, "en", text::FreeFloor, 0.8, 208}}) {
        // The slot is laid out in one state and the language changed in the opposite one. A label
        // chosen anew at the change would be the other text, at the wrong size and place.
        context().tutorial = tutorial;
        slot.setConstructTextField(0, 0, 0);
        context().tutorial = !tutorial;
        platform().device->language = language;
        // Going to the background and back is what makes the game take up the device's new
        // language.
        minimise();
        const auto fields = textFields();
        const auto shown = std::ranges::find(fields, context().language().getText(label), &vantor::TextField::text);
        ASSERT_NE(shown, fields.end()) << language << ": " << describeScreen();
        EXPECT_EQ((*shown)->scaleX(), scale) << language;
        EXPECT_EQ((*shown)->x(), x) << language;
    }
    // The second case lays out with false and so leaves the flag at true.
    context().tutorial = false;
}

// The slot is not laid out again on a language change, so its prices are written in digits alone.
TEST_F(Floors, TheDigSlotsPriceReadsTheSameAfterANewLanguage) {
    start(oneHome());
    auto& slot = dynamic_cast<ConstructFloor&>(*level().getConstructFloor()[0]);
    platform().device->language = "de";
    minimise();
    // Large enough for thousands separators, which German and English write differently (1.250.000
    // and 1,250,000), so grouped digits would be out of date after the change.
    slot.setConstructTextField(1'250'000, 0, 0);
    for (const char* language : {"de", "en"}) {
        platform().device->language = language;
        minimise();
        const auto fields = textFields();
        EXPECT_NE(std::ranges::find(fields, "1250000", &vantor::TextField::text), fields.end())
            << language << ": " << describeScreen();
    }
}

TEST_F(Floors, APremiumFloorIsPagedToBoughtAndReplacedInTheOffer) {
    SavedShelter shelter = oneHome();
    shelter.addFloor(FloorType::SCIENCE);
    shelter->currencies->premium = 100;
    start(shelter);
    // Minimising makes the game store itself, so the offer read here is the current one.
    const auto offer = [&] {
        minimise();
        return saved()->avaiablePremiumFloors;
    };
    const auto before = offer();
    ASSERT_EQ(count(before), 5);
    EXPECT_EQ(before[0]->type, FloorType::SCIENCE);

    const auto& strip = *findAll<PremiumFloorStrip>(openFloorChoice(*this)).at(0);
    const double y = strip.globalY() + 90;
    // The same 45 pixels that still pass for a tap on a floor must turn the page here.
    drag({300, y}, {255, y}, 5);
    wait(SECOND / 2);
    ASSERT_EQ(strip.currentIndex(), 1) << "a short flick turns the page and buys nothing";
    tapAt({200, y});
    waitUntil([&] { return floorCount() == 3; });

    kill();
    start();
    EXPECT_TRUE(floor(3).isPremium());
    // The strip stands at index 1 after the flick, so the design bought is the second of the old
    // offer, and its cost is the one charged.
    EXPECT_EQ(floor(3).floorName(), before[1]->nameId);
    EXPECT_EQ(money().premium, 100 - before[1]->cost);
    const auto after = offer();
    // The bought design has gone and another has filled its place, which keeps the offer at five.
    EXPECT_EQ(count(after), 5);
    EXPECT_EQ(std::ranges::count(after, before[1]->id, &FloorPremiumRow::id), 0);
}

// The save that follows a build waits while the treasure of the third floor is shown. A charge that was saved at
// once (every booking of diamonds, and an expert floor books its diamonds even at 0) must not stand there alone.
TEST_F(Floors, WhileATreasureShowsTheStoredGameHoldsTheNewFloorExactlyWhenItHoldsItsCharge) {
    enum class Kind { ORDINARY, PREMIUM, EXPERT };
    for (const Kind kind : {Kind::ORDINARY, Kind::PREMIUM, Kind::EXPERT}) {
        SCOPED_TRACE(static_cast<int>(kind));
        SavedShelter shelter = SavedShelter::small();
        shelter->currencies->premium = 100;
        // An expert floor can be chosen only after the waiting expert has been spoken to. The
        // stored shelter has two floors, so the next one is the third, the one he wants.
        if (kind == Kind::EXPERT) {
            const auto expert = makeRef<CelebrityState>();
            expert->speciality = static_cast<int>(FloorType::FOOD);
            expert->desiredFloor = 3;
            shelter->keeplingQueue->waitingCelebrityState = expert;
        }
        start(shelter);
        const int gold = money().gold;
        if (kind == Kind::EXPERT) {
            scrollToFloor(3);
            tap(*level().keeplingQueueManager()->waitingCelebrity());
            window(SkelWindows::CELEBRITY_WINDOW);
            tapText(text::Ok);
            waitForNoWindow();
        }
        ChooseFloorWindow& choice = openFloorChoice(*this);
        if (kind == Kind::PREMIUM) {
            tap(findAll<PremiumFloorSlot>(choice).at(0));
        } else {
            tap(choice.buttonOf(kind == Kind::EXPERT ? FloorType::CELEBRITY : FloorType::SCIENCE));
        }
        window<TreasureWindow>();
        ASSERT_EQ(floorCount(), 3);

        // Read while the treasure window is still open, before the delayed save can have happened.
        const Ref<PlayerState> stored = saved();
        const bool charged = kind != Kind::ORDINARY;
        EXPECT_EQ(count(stored->floors), charged ? 3 : 2);
        EXPECT_EQ(stored->currencies->premium, charged ? money().premium : 100);
        EXPECT_EQ(stored->currencies->gold, charged ? money().gold : gold);
        // These two make sure that something was charged at all. Otherwise the stored and the
        // current amounts would agree even if building had been free.
        if (kind == Kind::PREMIUM) EXPECT_LT(money().premium, 100);
        if (kind != Kind::PREMIUM) EXPECT_LT(money().gold, gold);
    }
}

// The cards peek in at both ends of the strip but stay off the window's frame, whose sides look the same beside the
// strip as below it.
TEST_F(Floors, ThePremiumStripLeavesTheWindowFrameUncovered) {
    // The width of each side of the grey frame, in its art.
    constexpr int FRAME_SIDE = 14;
    start(SavedShelter::small());
    ChooseFloorWindow& choice = openFloorChoice(*this);
    const auto& strip = *findAll<PremiumFloorStrip>(choice).at(0);
    // Pixels can be read only from a real drawing, so the GPU is on just for these frames.
    platform().testStage().useRealGpu();
    platform().frame(2);
    const platform::Bitmap screen = platform().testStage().screenshot();
    platform().testStage().useNoGpu();

    const int left = cut(choice.globalX());
    const int right = left + cut(Window::WIDTH) - 1;
    // Both rows cross the same frame, one beside the cards and one under the strip. A card
    // reaching over the frame would make a column differ between them.
    const int besideTheCards = cut(strip.globalY() + 150);
    const int belowTheStrip = besideTheCards + 250;
    for (int x = 0; x < FRAME_SIDE; ++x) {
        for (const int column : {left + x, right - x}) {
            EXPECT_EQ(screen.at(column, besideTheCards), screen.at(column, belowTheStrip)) << column;
        }
    }
}

// The back key while the finger is on a premium design's card: the window goes, and the card's release buys nothing.
TEST_F(Floors, APremiumCardPressedAsTheWindowLeavesBuysNothing) {
    SavedShelter shelter = oneHome();
    shelter->currencies->premium = 1000;
    start(shelter);
    const Point card = *reach(*findAll<PremiumFloorSlot>(openFloorChoice(*this)).at(0));
    press(card);
    pressBack();
    release(card);
    waitForNoWindow();
    // Gives a purchase set off by the release time to show itself before the counts are read.
    wait(SECOND);
    EXPECT_EQ(floorCount(), 1);
    EXPECT_EQ(money().premium, 1000);

    // The counterpart: the same card does buy when tapped normally, so the result above does not
    // come from a card that never sells.
    tap(findAll<PremiumFloorSlot>(openFloorChoice(*this)).at(0));
    EXPECT_EQ(floorCount(), 2);
}

TEST_F(Floors, WithoutTheMoneyTheWayLeadsToTheShopAndNothingIsBuilt) {
    SavedShelter shelter = oneHome();
    shelter->currencies->gold = shelter->currencies->premium = 1;
    start(shelter);
    tap(findAll<PremiumFloorSlot>(openFloorChoice(*this)).at(0));
    window<NotEnoughFundsWindow>().closeWindow();
    waitForNoWindow();

    // With too little gold the window has no button for the food floor at all and offers the way
    // to the shop instead.
    EXPECT_FALSE(openFloorChoice(*this).getFoodButton());
    tapText(text::GoToShop);
    window<CashShopWindow>();
    EXPECT_EQ(floorCount(), 1);
    // One gold and one diamond are still there, so neither attempt took anything.
    EXPECT_EQ(money().gold + money().premium, 2);
}

// The 24 ordinary floors use up the ordinary food and culture designs, and the loop after them
// builds every premium culture design too. Culture is then sold out, food has only premium designs
// left, and homes repeat theirs. The new floor is number 27, which fits 24 floors and two premium
// culture designs in the content.
TEST_F(Floors, ShelterDesignsRepeatWhileOthersGiveWayToPremiumOnesAndThenSellOut) {
    SavedShelter shelter;
    for (int i = 0; i < 8; ++i) {
        for (const FloorType type : {FloorType::SHELTER, FloorType::FOOD, FloorType::CULTURE}) shelter.addFloor(type);
    }
    for (const std::string& id :
         contentColumn(concat("SELECT id FROM FloorPremium WHERE Type = ", FloorType::CULTURE))) {
        FloorState& premium = shelter.addFloor(FloorType::CULTURE);
        premium.isPremium = true;
        premium.id = std::stoi(id);
    }
    shelter->currencies->gold = 10'000'000;
    shelter->currencies->social = shelter->currencies->premium = 1000;
    start(shelter);
    for (const Floor* each : *level().floors()) EXPECT_GT(each->floorName(), 0) << each->number();

    ChooseFloorWindow& choice = openFloorChoice(*this);
    // The button still exists but cannot be tapped.
    EXPECT_FALSE(reach(*choice.buttonOf(FloorType::CULTURE)));
    // Opens a second window with the premium designs, because no ordinary food design is left.
    tap(choice.getFoodButton());
    tap(findAll<PremiumFloorSlot>(window<ChoosePremiumFloorWindow>()).at(1));
    EXPECT_TRUE(floor(27).isPremium());
    EXPECT_EQ(floor(27).type(), FloorType::FOOD);
}

// The names expected are those stored with the floors, so a name must not depend on the design
// being free or still present in the content.
TEST_F(Floors, ADesignThatIsBuiltTwiceOrHasLeftTheContentStillHasItsName) {
    SavedShelter shelter = oneHome();
    const FloorState& first = shelter.addFloor(FloorType::FOOD);
    FloorState& twin = shelter.addFloor(FloorType::FOOD);
    twin.id = first.id;
    FloorState& dropped = shelter.addFloor(FloorType::SCIENCE);
    dropped.id = 9999;
    start(shelter);

    EXPECT_EQ(floor(3).floorName(), first.name);
    EXPECT_EQ(floor(4).floorName(), dropped.name);
    EXPECT_FALSE(context().nextInstantKeepling->skills()->empty());
}

}  // namespace

// The name plate lies on the header strip, and the two come from different atlas pages, which a layer draws one after
// the other: hiding the plate must change the picture where it lies.
TEST_F(Floors, TheNamePlateShowsOnTheHeader) {
    start(SavedShelter::small());
    const auto shot = [&] {
        platform().testStage().useRealGpu();
        platform().frame(2);
        platform::Bitmap screen = platform().testStage().screenshot();
        platform().testStage().useNoGpu();
        return screen;
    };
    for (const int number : {1, 2}) {
        scrollToFloor(number);
        // The scrolling has to be over, since any movement between the two pictures would count as
        // changed pixels.
        wait(SECOND);
        const Floor& shown = floor(number);
        DisplayObject* plate = nullptr;
        // The layer holds the parts of many floors, so the plate is recognised by its offset from
        // this floor's corner.
        for (const auto& part : context().layers().layer(LayerId::FLOOR_FRONT_REGULAR).objects()) {
            if (part->x() == shown.x() + 129 && part->y() == shown.y() + 182) plate = part.get();
        }
        ASSERT_NE(plate, nullptr);
        const platform::Bitmap with = shot();
        // Made transparent rather than removed, so that it can be put back and nothing else in the
        // picture changes.
        plate->setAlpha(0);
        const platform::Bitmap without = shot();
        plate->setAlpha(1);

        int changed = 0;
        const int left = cut(plate->globalX());
        const int top = cut(plate->globalY());
        for (int x = left; x < left + cut(plate->width()); ++x) {
            for (int y = top; y < top + cut(plate->height()); ++y) changed += with.at(x, y) != without.at(x, y);
        }
        // Most of the plate's 215 x 30 pixels are its own.
        EXPECT_GT(changed, 3000) << number;
    }
}
