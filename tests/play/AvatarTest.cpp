/*
 * Plays the avatar window, where the player's look, sex, name, flag and scenery are chosen, and
 * checks what each way of leaving it does to the street and the save. Choices show on the street's
 * own figure while the window is open, so leaving without an answer has to bring the earlier
 * figure back, and confirming has to let go of it. Figures are compared as objects, not by their
 * looks. Several tests end by opening the window again, which works only if the street takes taps
 * once more.
 */
#include "play/Avatar.h"

#include <functional>

#include "elevators/Elevator.h"
#include "hud/Hud.h"
#include "platform/desktop/Sqlite.h"
#include "popups/avatar/SceneryCarousel.h"
#include "popups/avatar/SexButton.h"
#include "shelter/Paralax.h"
#include "ui/Layout.h"
#include "ui/ResolutionUtility.h"
#include "ui/SkelButton.h"
#include "ui/StageText.h"

namespace {

using namespace skv;
using namespace test;

class AvatarTest : public PlayTest {
protected:
    // The place of the name field; a test taps it before it types.
    void tapName() { tapAt({400, 260}); }
};

TEST_F(AvatarTest, TheChoicesAreSavedAtOnce) {
    start(SavedShelter::small());
    AvatarWindow& window = avatar::open(*this);
    avatar::turn(*this, avatar::PREVIOUS_SCENERY);
    // The small shelter has flag 0, so one step back goes round to the highest id in the content.
    tapAt(avatar::PREVIOUS_FLAG);
    tap(findAll<SexButton>(window).at(0));
    tapName();
    // Only letters are taken, and the name ends at eight: Robin with "ettax" added would be
    // Robinettax, which is cut to Robinett.
    type("e 1tta-x");
    tap(window.getConfirmButton());
    // Nothing comes between the confirmation and the kill, so the choices must already be in the
    // save.
    kill();

    start();
    EXPECT_EQ(level().getHouseType(), HouseTypes::FARM);
    EXPECT_EQ(level().getFlagType(), contentNumber("SELECT max(id) FROM Avatar"));
    EXPECT_EQ(level().getPlayerKeepling()->sex(), SexType::MALE);
    EXPECT_EQ(state().nickname, "Robinett");
}

TEST_F(AvatarTest, WithoutFlagsInTheContentTheSavedFlagIsKept) {
    // Puts a content database without flags into the storage folder, with the content version of
    // this build beside it. The test relies on the game reading this copy instead of the one among
    // its assets.
    prepare = [](TestPlatform& device) {
        const std::string path = *device.files->path(platform::Folder::STORAGE, "content.s3db");
        writeFile(path, readFile(assetsFolder() + "/content.s3db"));
        platform::Sqlite().open(path, platform::SqlMode::READ_WRITE)->execute("DELETE FROM Avatar");
        device.files->write("contentVersion", *Config().getParam(Config::CONTENT_VERSION));
    };
    SavedShelter shelter = SavedShelter::small();
    // No row stands for flag 3 any more, yet it has to survive both the loading and the save made
    // on quitting.
    shelter->flagType = 3;
    start(shelter);
    EXPECT_EQ(level().getFlagType(), 3);
    quit();
    EXPECT_EQ(saved()->flagType, 3);
}

TEST_F(AvatarTest, TheSceneriesGoRoundInBothDirections) {
    start(SavedShelter::small());
    // The second round starts from the desert that the first one confirmed.
    const std::pair<Point, HouseTypes> turns[] = {{avatar::NEXT_SCENERY, HouseTypes::DESERT},
                                                  {avatar::PREVIOUS_SCENERY, HouseTypes::HOUSE}};
    for (const auto& [arrow, expected] : turns) {
        AvatarWindow& window = avatar::open(*this);
        // Four turns go round all three sceneries and one further, so each direction crosses the
        // end of the row and lands on the neighbour.
        for (int i = 0; i < 4; ++i) avatar::turn(*this, arrow);
        tap(window.getConfirmButton());
        waitForNoWindow();
        EXPECT_EQ(level().getHouseType(), expected);
    }
}

TEST_F(AvatarTest, ACarouselLeftExactlyBetweenTwoSceneriesSettlesOnTheFirst) {
    start(SavedShelter::small());
    // Opened on the house and left alone, this one gives the exact position at which the other
    // must come to rest.
    const auto centred = makeRef<SceneryCarousel>(context(), HouseTypes::HOUSE);
    const auto carousel = makeRef<SceneryCarousel>(context(), HouseTypes::DESERT);
    // The desert's left edge half a scenery right of the screen's, the house's half a scenery left of it.
    const double desertLeft = (context().viewportWidth() / context().scale() - Paralax::PICTURE_WIDTH) / 4;
    carousel->setX(Paralax::PICTURE_WIDTH / 2 - desertLeft);
    // The carousel is on no stage, so the test moves its frames along itself, with enough of them
    // for it to settle.
    for (int frame = 0; frame < 200; ++frame) carousel->tick();
    EXPECT_EQ(carousel->chosen(), HouseTypes::HOUSE);
    EXPECT_EQ(carousel->x(), centred->x());
}

TEST_F(AvatarTest, TheBackKeyPutsEverythingBack) {
    start(SavedShelter::small());
    // Held as a Ref, so that the comparison below is with this very figure and not with a new one
    // in the same clothes.
    const Ref<Keepling> figure = level().getPlayerKeepling();
    AvatarWindow& window = avatar::open(*this);
    for (int i = 0; i < 3; ++i) tap(window.getRandomButton());
    tapAt(avatar::NEXT_FLAG);
    avatar::turn(*this, avatar::NEXT_SCENERY);
    // Makes sure that there is something to put back; otherwise the checks after the back key
    // would prove nothing.
    EXPECT_NE(level().getPlayerKeepling(), figure);
    pressBack();
    waitForNoWindow();

    EXPECT_EQ(level().getPlayerKeepling(), figure);
    EXPECT_EQ(level().getHouseType(), HouseTypes::HOUSE);
    EXPECT_EQ(level().getFlagType(), 0);
    // The looks that were tried on must not remain in this count.
    EXPECT_EQ(context().numberOfFreeKeeplings, 2);
    avatar::open(*this);
}

// The chosen sex's button alone stands on its head, and the panel holds the pictures that make its choices and no more.
TEST_F(AvatarTest, TheChosenSexIsMarkedByItsButtonTurnedOver) {
    start(SavedShelter::small());
    AvatarWindow& window = avatar::open(*this);
    for (const SkelSprite* picture : findAll<SkelSprite>(window)) {
        for (const std::string_view extra : {"friend_selection", "avatar_backdrop"}) {
            EXPECT_FALSE(picture->asset().starts_with(extra)) << picture->asset();
        }
    }
    const std::vector<SexButton*> buttons = findAll<SexButton>(window);
    ASSERT_EQ(buttons.size(), 2);
    SexType chosen = level().getPlayerKeepling()->sex();
    // The marks are checked before each tap, so three rounds see the opening choice, the other sex
    // and the first one again.
    for (int turn = 0; turn < 3; ++turn) {
        for (const SexButton* button : buttons) {
            // The picture is the button's first child, and a vertical scale of -1 is what turns it
            // over.
            EXPECT_EQ(button->getChildAt(0)->baseScaleY(), button->sex() == chosen ? -1 : 1) << turn;
        }
        SexButton* other = *std::ranges::find_if(buttons, [chosen](const SexButton* b) { return b->sex() != chosen; });
        tap(other);
        chosen = other->sex();
    }
}

// The back key while the finger is on the confirm button or a flag's arrow: the window is answered once, by the key,
// and the street hears nothing more from it.
TEST_F(AvatarTest, AControlPressedAsTheWindowLeavesIsNoAnswer) {
    start(SavedShelter::small());
    const Ref<Keepling> figure = level().getPlayerKeepling();
    // The places are functions because every round opens a new window, and which button is the
    // other sex depends on the figure at that moment.
    const std::pair<const char*, std::function<Point(AvatarWindow&)>> controls[] = {
        {"confirm", [this](AvatarWindow& window) { return *reach(*window.getConfirmButton()); }},
        {"next flag", [](AvatarWindow&) { return avatar::NEXT_FLAG; }},
        {"the other sex",
         [this](AvatarWindow& window) {
             const SexType now = level().getPlayerKeepling()->sex();
             const auto buttons = findAll<SexButton>(window);
             return *reach(**std::ranges::find_if(buttons, [now](SexButton* b) { return b->sex() != now; }));
         }},
    };
    for (const auto& [name, spot] : controls) {
        AvatarWindow& window = avatar::open(*this);
        // A new look first, so that the back key has something to undo. The finger's place is
        // worked out after it, as the look may bring another sex.
        tap(window.getRandomButton());
        const Point finger = spot(window);
        // The order matters: the key takes the window away while the finger is down, so the
        // release comes to a control that is already leaving.
        press(finger);
        pressBack();
        release(finger);
        waitForNoWindow();
        EXPECT_EQ(level().getPlayerKeepling(), figure) << name;
        EXPECT_EQ(level().getFlagType(), 0) << name;
    }
    avatar::open(*this);
}

// The figure that the player had is only let go of, and nothing of it stays on the street.
TEST_F(AvatarTest, AConfirmedLookLeavesNothingOfTheOldFigureBehind) {
    start(SavedShelter::small());
    // Weak, so that the test does not itself keep alive the figure and the bubble whose end it
    // waits for.
    const Weak<Keepling> old = level().getPlayerKeepling();
    const Weak<Hud> oldBubble = old->hud();
    AvatarWindow& window = avatar::open(*this);
    for (int i = 0; i < 2; ++i) tap(window.getRandomButton());
    // While the window is open the old figure is off the street but still alive, since the back
    // key may yet need it. It must be there before the next line looks into it.
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->parent());
    // Taken before the confirmation, to show that the figure last tried on stays and is not built
    // anew.
    const Ref<Keepling> chosen = level().getPlayerKeepling();
    tap(window.getConfirmButton());
    waitForNoWindow();

    EXPECT_FALSE(old);
    EXPECT_FALSE(oldBubble);
    EXPECT_EQ(level().getPlayerKeepling(), chosen);
    EXPECT_TRUE(chosen->parent());
}

// A cut-scene that begins clears every window, and the avatar window goes without an answer.
TEST_F(AvatarTest, AWindowTakenAwayUnansweredGivesTheStreetBack) {
    start(SavedShelter::small());
    const Ref<Keepling> figure = level().getPlayerKeepling();
    AvatarWindow& window = avatar::open(*this);
    tap(window.getRandomButton());
    windows().removeAll();
    waitForNoWindow();

    EXPECT_EQ(level().getPlayerKeepling(), figure);
    EXPECT_TRUE(level().getElevator()->visible());
    // The height at which avatar::open left the street.
    EXPECT_EQ(level().y(), -667);
    avatar::open(*this);
}

TEST_F(AvatarTest, TheFirstNameReplacesTheDefaultAndIsNeverEmpty) {
    start(SavedShelter::small());
    level().startAvatarWindow("", true);
    AvatarWindow& first = window<AvatarWindow>();
    EXPECT_FALSE(sees(text::Cancel));
    // Called directly, so that the test need not sit through the intro.
    first.onIntroFinished();
    // The backspace clears the field, and confirming it empty falls back to the default name.
    platform().testStage().pressKey(platform::Key::BACKSPACE);
    tap(first.getConfirmButton());
    EXPECT_EQ(state().nickname, "Robin");

    first.onIntroFinished();
    tapName();
    // On this first occasion typing replaces the default, giving Jo and not RobinJo.
    type("Jo");
    tap(first.getConfirmButton());
    EXPECT_EQ(state().nickname, "Jo");
}

// The name is written on the notepad's page, whatever the screen: the page lies where the field does.
TEST(AvatarWindowLayout, TheNotepadLiesUnderTheNameField) {
    // Every screen gets a player of its own, since the device has to be chosen before the game
    // starts.
    for (const platform::Device& device : {Player().device, iPad()}) {
        SCOPED_TRACE(device.screenWidth);
        Player player;
        player.device = device;
        player.start(SavedShelter::small());
        AvatarWindow& window = avatar::open(player);
        // The window has to come to rest before anything on it is measured.
        player.wait(SECOND);
        const std::vector<SkelSprite*> pictures = findAll<SkelSprite>(window);
        const auto notepad = std::ranges::find_if(
            pictures, [](const SkelSprite* picture) { return picture->asset() == "icon_notepad.png"; });
        ASSERT_NE(notepad, pictures.end());
        const auto& views = player.platform().overlay->views();
        const auto input = std::ranges::find_if(views, [](auto* view) { return dynamic_cast<StageText*>(view); });
        ASSERT_NE(input, views.end());
        const Rectangle field = dynamic_cast<StageText*>(*input)->viewPort;
        // The text field lies in the overlay above the stage and is measured in other units, so
        // the notepad's box is multiplied by this scale before the two are compared.
        const double scale = ResolutionUtility::getInputTextfieldScale(player.context());
        const Box page = screenBoxOf(**notepad);
        EXPECT_NEAR(page.x * scale, field.x, 0.01);
        EXPECT_NEAR(page.y * scale, field.y, 0.01);
        EXPECT_NEAR(page.width * scale, field.width, 0.01);
        EXPECT_NEAR(page.height * scale, field.height, 0.01);
    }
}

}  // namespace
