/*
 * Hires, poaches and fires residents through the production window and checks workplaces,
 * diamonds, markers, sounds and what a restart brings back. Tests share one saved shelter, which a
 * test may change before start; afterwards the helpers read the running game, while the saved
 * shelter still tells what the diamonds were. A tap on a candidate either hires at once or first
 * opens a question: a plain one for an idle worker, one with a price for a worker on a running
 * production, and one of her own for the workaholic. Restarts and kills show that a charge and
 * what it bought were saved together.
 */
#include "enums/SkelSounds.h"
#include "lang/Language.h"
#include "play/Producing.h"
#include "popups/production/WorkaholicHireConfirmationWindow.h"
#include "residents/Workaholic.h"
#include "ui/StyledTextField.h"
#include "ui/windows/WindowFactory.h"

namespace test {
namespace {

using namespace skv;
using enum ProductionStateType;

// Floor 2 has two workers, floor 3 has none, and the third resident is out of work.
class Hiring : public PlayTest {
protected:
    // Floors are numbered from 1 in the order they are added, but the saved list counts from 0:
    // floor 2, the food floor, is shelter->floors[1]. Residents 0 and 1 live on floor 1 and work
    // on floor 2; resident 2 only lives there.
    Hiring() {
        shelter.addFloor(FloorType::SHELTER);
        shelter.addFloor(FloorType::FOOD);
        shelter.addFloor(FloorType::SCIENCE);
        shelter.addResident(1, 2);
        shelter.addResident(1, 2);
        shelter.addResident(1);
    }

    // The index is the place in the level's list, not the id: the first resident, index 0, has id
    // 1.
    Keepling& resident(int index) { return *level().keeplings()->at(index); }
    // Compares with the diamonds the shelter was saved with, so it holds across restarts, but no
    // longer once a test sets money().premium by hand.
    int spent() { return shelter->currencies->premium - money().premium; }
    bool offersHiring(int number) {
        return floor(number).markerManager->isOnDisplay(floor(number).markerManager->hireMarker);
    }
    // A null candidate stands for the workaholic, who is not among the residents before she is
    // hired.
    void choose(int floorNumber, const Keepling* candidate) {
        openProduction(*this, floorNumber);
        tap(findCandidate(*this, candidate));
    }
    // Waits for the named window before tapping, as the button belongs to it, and then gives the
    // answer a second to take effect.
    void answer(WindowName name, const Caption& button) {
        window(name);
        tapText(button);
        wait(SECOND);
    }

    SavedShelter shelter;
};

// Residents who came while the shelter had no production floor may have no speciality to name.
TEST_F(Hiring, ACandidateWithoutASpecialityIsShownWithoutOne) {
    start(shelter);
    // Set after the start, on the living resident, so that nothing done while loading can replace
    // it.
    resident(2).setSpeciality(KeeplingState::NO_SPECIALITY);
    openProduction(*this, 3);
    findCandidate(*this, &resident(2));
    EXPECT_EQ(describeScreen().find(context().language().getText(KeeplingState::NO_SPECIALITY)), std::string::npos)
        << describeScreen();
}

TEST_F(Hiring, ADoubleClickHiresOnceAndFiresOnceAndTheMarkersFollowTheJobless) {
    start(shelter);
    EXPECT_TRUE(offersHiring(3));
    openProduction(*this, 2);
    // The point is taken once, because the row may be gone after the first tap; the second tap
    // must land on the same spot all the same.
    const Point row = *reach(findCandidate(*this, &resident(2)));
    tapAt(row);
    tapAt(row);
    wait(SECOND);
    // Two workers and one hire make three. Nobody is out of work then, so floor 3 stops offering.
    EXPECT_EQ(floor(2).numberOfKeeplings(), 3);
    EXPECT_EQ(statistics({"hire_keepling"}).size(), 1);
    EXPECT_FALSE(offersHiring(3));

    showTab(*this, 1);
    tapText(text::Fire);
    // The second tap must not reach the worker who moves up into the freed place, or one worker
    // would be left instead of two.
    tapText(text::Fire);
    EXPECT_EQ(floor(2).numberOfKeeplings(), 2);
    EXPECT_TRUE(offersHiring(3));

    restart();
    EXPECT_EQ(resident(0).workFloor(), NO_FLOOR);
    // With resident 0 gone the others close the gap: resident 1 goes from tab 2 to tab 1, and
    // resident 2 follows on tab 2.
    EXPECT_EQ(std::pair(resident(1).tab(), resident(2).tab()), std::pair(1, 2));
    EXPECT_EQ(context().numberOfFreeKeeplings, 1);
}

// The back key while the finger is on a candidate's row: the window goes, and the row's release hires nobody. The
// workaholic, offered only while the window is open, is let go of as it leaves.
TEST_F(Hiring, ARowPressedAsTheWindowLeavesHiresNobody) {
    start(shelter);
    // The cast gives both entries the same type; a bare nullptr would leave the list without a
    // common type and not compile.
    for (const Keepling* candidate : {&resident(2), static_cast<Keepling*>(nullptr)}) {
        SCOPED_TRACE(candidate ? "a resident" : "the workaholic");
        openProduction(*this, 3);
        const Point row = *reach(findCandidate(*this, candidate));
        press(row);
        pressBack();
        release(row);
        waitForNoWindow();
        wait(SECOND);
        EXPECT_EQ(floor(3).numberOfKeeplings(), 0);
        EXPECT_EQ(spent(), 0);
    }
    // The same resident can still be hired afterwards, so the broken-off press left nothing
    // locked.
    choose(3, &resident(2));
    waitUntil([&] { return floor(3).numberOfKeeplings() == 1; }, "the hire");
}

// Each row's moves start after the game has loaded; every group must be heard, one sound of each.
TEST_F(Hiring, EachMoveIsHeard) {
    using Heard = std::vector<std::vector<std::string_view>>;
    const std::vector<std::string_view> hireVoices{SkelSounds::KEEPLING_HIRE_1, SkelSounds::KEEPLING_HIRE_2,
                                                   SkelSounds::KEEPLING_HIRE_3};
    // Sounds is a list of groups, and a group lists sounds that may stand for one another, like
    // the three hire voices. Some moves clear the record again halfway, so that the sounds of
    // opening the window are not counted with the move itself.
    const struct {
        std::string_view move;
        std::function<void(Player&)> play;
        Heard sounds;
    } rows[] = {
        {"opening a floor's window", [](Player& p) { openProduction(p, 2); }, {{SkelSounds::FLOOR_FOOD}}},
        {"changing tab",
         [](Player& p) {
             openProduction(p, 2);
             p.platform().recordingAudio().played.clear();
             showTab(p, 1);
         },
         {{SkelSounds::SWIPE}}},
        {"firing a worker with a button",
         [](Player& p) {
             openProduction(p, 2, 1);
             p.platform().recordingAudio().played.clear();
             p.tapText(text::Fire);
             p.wait(SECOND);
         },
         {{SkelSounds::BUTTON_BEGAN}, {SkelSounds::BUTTON_ENDED}, {SkelSounds::KEEPLING_FIRE}}},
        {"hiring the jobless",
         [](Player& p) {
             openProduction(p, 3);
             HireTabSlot& row = findCandidate(p, p.level().keeplings()->at(2));
             p.platform().recordingAudio().played.clear();
             p.tap(row);
             p.wait(SECOND);
         },
         {hireVoices}},
        {"asking before poaching",
         [](Player& p) {
             openProduction(p, 3);
             p.tap(findCandidate(p, p.level().keeplings()->at(1)));
             p.window(SkelWindows::CONFIRMATION_WINDOW);
         },
         {{SkelSounds::POPUP}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.move);
        // A new game for each row keeps hires and open windows of one move out of the next.
        Player player;
        player.start(shelter);
        // Drops what was heard while the game started.
        player.platform().recordingAudio().played.clear();
        row.play(player);
        const auto& played = player.platform().recordingAudio().played;
        for (const auto& group : row.sounds) {
            const auto inGroup = [&](const std::string& id) { return std::ranges::find(group, id) != group.end(); };
            // Counts over the whole group: one hire voice gives 1 and passes, two different ones
            // give 2 and fail. Sounds outside the group are ignored.
            EXPECT_EQ(std::ranges::count_if(played, inGroup), 1) << group.front();
        }
    }
}

TEST_F(Hiring, SpecialistsAreListedFirstAndThenTheMostSkilled) {
    (*shelter.addResident(1).skills)[FloorType::SCIENCE] = 9;
    // This one has id 5 and skill 1, against skill 9 for id 4, so only the speciality can put it
    // first.
    KeeplingState& specialist = shelter.addResident(1);
    (*specialist.skills)[FloorType::SCIENCE] = 1;
    // A speciality is kept as the name of a floor, here that of floor 3, and not as a floor type.
    specialist.speciality = shelter->floors[2]->name;
    start(shelter);

    std::vector<std::uint32_t> ids;
    for (const auto* row : findAll<HireTabSlot>(*findAll<HireTab>(openProduction(*this, 3)).front())) {
        // The workaholic is written as 0, which no resident here has as an id.
        ids.push_back(as<Workaholic>(row->keepling()) ? 0 : row->keepling()->id());
    }
    // The specialist 5 comes before the skilled 4 and the jobless 3; the workaholic follows, and
    // the workers of floor 2, who would have to be poached, come last.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{5, 4, 3, 0, 1, 2}));
}

TEST_F(Hiring, ADragScrollsTheListAndHiresNobody) {
    start(shelter);
    auto& opened = openProduction(*this, 3, 1);
    HireTabSlot& last = *opened.getHireSlotWithKeepling(&resident(1));
    // The row starts out of view; otherwise the drag would prove nothing.
    EXPECT_FALSE(reach(last));

    // 400 pixels up and only 10 sideways: this must scroll the list, neither turning to another
    // tab nor counting as a tap on the row under the finger.
    drag({300, 900}, {310, 500});
    wait(SECOND);
    EXPECT_TRUE(reach(last));
    EXPECT_EQ(opened.currentIndex(), 1);
    EXPECT_EQ(floor(3).numberOfKeeplings(), 0);
}

TEST_F(Hiring, PoachingAsksFirstAndACancelLeavesTheWorkersPlaceAlone) {
    start(shelter);
    choose(3, &resident(1));
    answer(SkelWindows::CONFIRMATION_WINDOW, text::Cancel);
    EXPECT_EQ(std::pair(resident(1).workFloor(), resident(1).tab()), std::pair(2, 2));

    // The production window is still open after the cancel, so the candidate is tapped without
    // opening it again.
    tap(findCandidate(*this, &resident(1)));
    answer(SkelWindows::CONFIRMATION_WINDOW, text::Ok);
    EXPECT_EQ(std::pair(resident(1).workFloor(), resident(1).tab()), std::pair(3, 1));
    EXPECT_EQ(floor(2).numberOfKeeplings(), 1);
    // Resident 2 is still the only one out of work, as a poached worker goes straight from one
    // floor to the other.
    EXPECT_EQ(context().numberOfFreeKeeplings, 1);
    EXPECT_EQ(spent(), 0);
    restart();
    EXPECT_EQ(std::pair(resident(1).workFloor(), resident(1).tab()), std::pair(3, 1));
    EXPECT_EQ(floor(2).numberOfKeeplings(), 1);
}

TEST_F(Hiring, TakingAWorkerOffARunningProductionCostsItsHurryPrice) {
    stock(*shelter->floors[1], {PRODUCTION});
    // Too few diamonds for the price, so agreeing must lead to the window about missing funds and
    // leave worker and diamonds as they were.
    shelter->currencies->premium = 2;
    start(shelter);
    const int cost = floor(2).productions()[0]->speedCost();
    choose(3, &resident(0));
    answer(SkelWindows::PREMIUM_HIRE_CONFIRMATION_WINDOW, text::SpeedUp);
    window(SkelWindows::NOT_ENOUGH_FUNDS_WINDOW);
    EXPECT_EQ(resident(0).workFloor(), 2);
    EXPECT_EQ(spent(), 0);

    windows().removeAll();
    // Exactly the price, so a balance of 0 afterwards shows that it was taken once and in full.
    money().premium = cost;
    choose(3, &resident(0));
    answer(SkelWindows::PREMIUM_HIRE_CONFIRMATION_WINDOW, text::SpeedUp);
    EXPECT_EQ(resident(0).workFloor(), 3);
    EXPECT_EQ(money().premium, 0);
    EXPECT_TRUE(floor<ProductionFloor>(2).isReadyToSell());
    // The game is stopped right after the deal and started from what it had saved by itself.
    kill();
    start();
    EXPECT_EQ(money().premium, 0);
    EXPECT_TRUE(floor<ProductionFloor>(2).isReadyToSell()) << "the save that holds the charge holds the finished good";
}

TEST_F(Hiring, AProductionThatEndsWhileTheQuestionIsOpenIsNotChargedFor) {
    stock(*shelter->floors[1], {PRODUCTION});
    start(shelter);
    openProduction(*this, 2, 1);
    tapText(text::Fire);
    // The production ends while the question about its price is still open. Agreeing then still
    // lets the worker go, but there is nothing left to hurry.
    skip(10 * MINUTE);
    answer(SkelWindows::PREMIUM_HIRE_CONFIRMATION_WINDOW, text::SpeedUp);
    EXPECT_EQ(resident(0).workFloor(), NO_FLOOR);
    EXPECT_EQ(spent(), 0);
}

// A floor's type icon follows the floor's name, raised by a fifth of the name's height: on a worker's card, and on the
// workaholic's.
TEST_F(Hiring, TypeIconsStandRaisedBesideTheirFloorNames) {
    start(shelter);
    std::vector<std::string> typeIcons;
    for (const FloorType type : PRODUCTION_FLOOR_TYPES)
        typeIcons.push_back(concat(*WindowFactory::getIconName(type), ".png"));
    // An object's own flag says nothing about a hidden parent, so the whole chain up to the root
    // has to be visible.
    const auto shown = [](const DisplayObject* object) {
        for (; object; object = object->parent()) {
            if (!object->visible()) return false;
        }
        return true;
    };
    // Each type icon in view with the name on whose line it follows.
    const auto iconsAfterNames = [&] {
        std::vector<std::pair<SkelSprite*, StyledTextField*>> found;
        DisplayObject& top = *windows().getWindowAtTop();
        for (SkelSprite* icon : findAll<SkelSprite>(top)) {
            if (!shown(icon) || !contains(typeIcons, icon->asset())) continue;
            for (StyledTextField* name : findAll<StyledTextField>(top)) {
                // An icon belongs to a name if both have the same parent and it stands 5 after the
                // name's first row: a name at 20 that is 100 wide has its icon at 125. The height
                // is matched only to within half the name's height, so an icon raised by a wrong
                // amount is still found and fails the exact check below.
                if (name->parent() == icon->parent() &&
                    std::abs(name->x() + name->getRowWidth(0) + 5 - icon->x()) < 0.01 &&
                    std::abs(name->y() - icon->y()) < name->containerHeight() / 2)
                    found.emplace_back(icon, name);
            }
        }
        return found;
    };
    const auto expectRaised = [&](const char* where) {
        // Waiting for both icons also keeps the loop below from passing on an empty list.
        waitUntil([&] { return iconsAfterNames().size() == 2; }, "the icons of both lines");
        for (const auto& [icon, name] : iconsAfterNames()) {
            EXPECT_DOUBLE_EQ(icon->y(), name->y() - name->containerHeight() / 5.0) << where << ": " << name->text();
        }
    };

    openProduction(*this, 2, 1);
    expectRaised("card");
    // Without a candidate given, the row found is the workaholic's.
    tap(findCandidate(*this));
    window<WorkaholicHireConfirmationWindow>();
    expectRaised("workaholic");
}

TEST_F(Hiring, AWorkaholicComesByElevatorAndLeavesForGoodWhenFired) {
    start(shelter);
    choose(3, nullptr);
    tap(window<WorkaholicHireConfirmationWindow>().getOkBtn());
    // She joins the floor some time after the tap, so the count is waited for.
    waitUntil([&] { return floor(3).numberOfKeeplings() == 1; }, "the workaholic");
    wait(12 * SECOND);
    EXPECT_EQ(spent(), 4);
    // Three residents and the workaholic make four, while the jobless resident stays jobless.
    EXPECT_EQ(count(*level().keeplings()), 4);
    EXPECT_EQ(context().numberOfFreeKeeplings, 1);

    openProduction(*this, 3, 1);
    tapText(text::MoveOut);
    answer(SkelWindows::KEEPLING_EVICTING_POPUP, text::Ok);
    EXPECT_EQ(floor(3).numberOfKeeplings(), 0);
    restart();
    // A fired resident stays in the shelter without work, but she is gone from it altogether, also
    // after loading.
    EXPECT_EQ(count(*level().keeplings()), 3);
}

TEST_F(Hiring, TheSaveThatChargesForAWorkaholicHoldsHer) {
    start(shelter);
    choose(3, nullptr);
    tap(window<WorkaholicHireConfirmationWindow>().getOkBtn());
    // No wait comes before this: the charge and the workaholic must be in the save at once, before
    // she could have arrived by elevator.
    kill();
    start();
    EXPECT_EQ(spent(), 4);
    // Stops here if the floor is empty, since front() below needs a worker.
    ASSERT_EQ(floor(3).numberOfKeeplings(), 1);
    EXPECT_TRUE(as<Workaholic>(floor(3).keeplings().front()));
}

}  // namespace
}  // namespace test
