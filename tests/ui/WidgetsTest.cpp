/*
 * Drives single widgets through a simulated stage and checks what they show and report. Input goes
 * in as taps, drags, keys and text; time moves on by platform frames, by play, or by calling a
 * widget's tick directly. Results are read from positions, from visibility and from recorders that
 * collect the events heard. Scrolling and TextInput add a ready widget to the common fixture,
 * while the other tests build theirs on the root or the context.
 */
#include "enums/SkelSounds.h"
#include "support/UiTest.h"
#include "ui/AnimatedSlot.h"
#include "ui/InputTextField.h"
#include "ui/LoaderProgressBar.h"
#include "ui/ScrollContainer.h"
#include "ui/SkelSpritePool.h"
#include "ui/StyledTextField.h"
#include "vantor/display/Quad.h"
#include "vantor/events/TouchEvent.h"
#include "vantor/text/FontManager.h"

using namespace skv;
using namespace test;
using platform::Key;

namespace {

using Widgets = UiTest;

TEST_F(Widgets, AButtonTakesATapButNotADrag) {
    SkelButton* button = root->addButton(SkelButton::GREEN, text::Ok, {100, 100});
    const auto taps = recordEvents(*button, {SkelEvents::TOUCH_FAP});
    const auto counted = recordEvents(context, {SkelButton::ANY_BUTTON_TAPPED});
    const Box before = boxOf(*button);

    // Four moves of 10 take the finger 40 away, which is too far for a tap, though the press has
    // already made its sound. Three moves, 30 away, still count as one.
    drag({150, 130}, {10, 0}, 4);
    EXPECT_TRUE(taps->types.empty());
    EXPECT_FALSE(platform.recordingAudio().played.empty());
    drag({150, 130}, {10, 0}, 3);
    EXPECT_EQ(count(taps->types), 1);

    stage.press({150, 130});
    platform.frame();
    // Pressed art is turned upside down by a negative scale, so its box would jump unless its
    // position made up for it.
    EXPECT_EQ(button->getChildAt(0)->baseScaleY(), -1);
    EXPECT_NEAR(boxOf(*button).x, before.x, 0.01) << "pressed art turns in place";
    // Disabled in the middle of a press: the release must put the art back without a tap, and the
    // whole tap after it is ignored too. The count thus goes from 1 to 2 only with the last tap.
    button->disablePress();
    stage.release({150, 130});
    tap(*button);
    EXPECT_EQ(button->getChildAt(0)->baseScaleY(), 1);
    button->enablePress();
    tap(*button);
    EXPECT_EQ(count(taps->types), 2);
    EXPECT_EQ(count(counted->types), 2);
}

TEST_F(Widgets, APoolHandsItsCopiesRound) {
    SkelSpritePool pool(context, "icon_gold", 2);
    // With two copies the third request gets the first one again. A caller therefore holds a copy
    // only until the pool has gone round.
    const Ref<SkelSprite> first = pool.getObject();
    EXPECT_NE(pool.getObject(), first);
    EXPECT_EQ(pool.getObject(), first);
    EXPECT_GT(first->width(), 0);
    EXPECT_EQ(pool.objects().size(), 2U);

    SkelSpritePool single(context, "icon_gold", 1);
    EXPECT_EQ(single.getObject(), single.getObject());
}

TEST_F(Widgets, ACloneShowsThePictureAndOutlivesNeitherItNorItsName) {
    const Ref<SkelSprite> original = context.imageManager().getSprite("icon_gold");
    ASSERT_TRUE(original->loaded());
    const Ref<SkelSprite> copy = original->clone();
    // The copy of a loaded sprite shares its texture but takes neither the name nor the loaded
    // state.
    EXPECT_EQ(copy->frame()->texture(), original->frame()->texture());
    EXPECT_FALSE(copy->loaded());
    EXPECT_EQ(copy->asset(), "");
    EXPECT_FALSE(copy->clone()->frame()) << "a copy is not loaded and has no name, so its clone is empty";

    // This sprite got its picture by name through setAsset, and here the clone does carry the name
    // and counts as loaded, unlike the copy above.
    const auto awaited = makeRef<SkelSprite>(context);
    awaited->setAsset("icon_diamond");
    const Ref<SkelSprite> asked = awaited->clone();
    EXPECT_TRUE(asked->asset().starts_with("icon_diamond")) << asked->asset();
    EXPECT_TRUE(asked->loaded());

    copy->destroy();
    EXPECT_TRUE(original->frame()->texture()) << "destroying a copy must leave the original's picture";
}

// Every game sprite beneath the object, in tree order.
std::vector<SkelSprite*> spritesIn(DisplayObject& object) {
    std::vector<SkelSprite*> found;
    for (const auto& child : object.children()) {
        // A parent goes in before what lies beneath it. The pointers own nothing and hold only
        // while the tree does.
        if (auto* sprite = as<SkelSprite>(child.get())) found.push_back(sprite);
        std::ranges::copy(spritesIn(*child), std::back_inserter(found));
    }
    return found;
}

TEST_F(Widgets, APriceButtonCentresItsIconAndWordsTogetherAboveItsArt) {
    SkelIconizedButton* button = root->addPriceButton("25", {100, 80});
    platform.frame(2);
    const auto sprites = spritesIn(*button);
    const auto icon = std::ranges::find_if(
        sprites, [](const SkelSprite* sprite) { return sprite->asset().starts_with("icon_diamond"); });
    ASSERT_NE(icon, sprites.end());
    const StyledTextField* words = nullptr;
    for (const auto& child : button->children()) {
        const auto* field = as<StyledTextField>(child.get());
        if (field && field->text() == "25") words = field;
    }
    ASSERT_TRUE(words);

    const Box face = boxOf(*button);
    const Box iconBox = boxOf(**icon);
    ASSERT_GT(words->getRowWidth(0), 0);
    // Icon and words are centred as one block, measured by the width of the written row and not of
    // its field. On a face 200 wide, an icon of 40 and a row of 60 leave 100, so the icon starts
    // at 50 and the words at 90.
    EXPECT_NEAR((*icon)->x(), (face.width - iconBox.width - words->getRowWidth(0)) / 2, 0.01);
    EXPECT_NEAR((*icon)->y(), (face.height - iconBox.height) / 2, 0.01);
    EXPECT_NEAR(words->x(), (*icon)->x() + iconBox.width, 0.01);
    EXPECT_EQ(words->y(), 0);
    // With the icon as the sole sprite the loop below would compare nothing and pass.
    ASSERT_GT(sprites.size(), 1U) << "a button of its icon alone";
    for (const SkelSprite* piece : sprites) {
        if (piece != *icon) EXPECT_GT((*icon)->renderIndex(), piece->renderIndex()) << piece->asset();
    }
}

TEST_F(Widgets, ACulledLayerShowsAndHitsOnlyWhatIsOnTheScreen) {
    Layers& layers = context.layers();
    const auto level = makeRef<SkelSprite>(context);
    layers.attachLayers(LayerParent::LEVEL, *level);
    level->setY(-300);
    std::map<int, Ref<Quad>> floors;
    // Added out of order, so that the layer cannot count on its objects coming sorted by height.
    for (const int y : {1261, 384, 0, 1260, 192}) {
        floors[y] = makeRef<Quad>(640, 192);
        floors[y]->setY(y);
        layers.addToLayer(floors[y], LayerId::FLOOR);
    }
    EXPECT_FALSE(floors[384]->visible());
    platform.frame();
    // The level is moved up by 300 and the screen is 960 high. The floor at 0 ends at 192 - 300 =
    // -108, above the screen; the one at 192 ends at 84 and shows. A top of 1260 lands on 960 and
    // still counts, 1261 does not.
    for (const auto& [y, floor] : floors) EXPECT_EQ(floor->visible(), y > 0 && y <= 1260) << y;

    const auto touches = recordEvents(*floors[384], {TouchEvent::TOUCH});
    // Screen y 84 is 384 in the level, where the floor at 192 ends and the one at 384 begins. The
    // two events are the press and the release.
    tap({10, 84});
    EXPECT_EQ(count(touches->types), 2) << "of two that meet, the lower one is hit";
    // The game puts an object back into a layer that holds it already; one removal still takes it out for good.
    layers.addToLayer(floors[384], LayerId::FLOOR);
    platform.frame();
    layers.removeFromLayer(floors[384]);
    EXPECT_FALSE(contains(layers.layer(LayerId::FLOOR).objects(), floors[384])) << "the layer would keep it for ever";
    // This is 450 in the level, well inside the removed floor, so the count would rise if it could
    // still be hit.
    tap({10, 150});
    EXPECT_EQ(count(touches->types), 2);
}

TEST_F(Widgets, TheLoadingBarCallsBackOnceWhenItIsComplete) {
    auto* bar = root->addNew<LoaderProgressBar>({320, 600});
    int calls = 0;
    platform.play(200);
    // The bar is still filling, so the callback has to wait; on a full bar, as further down, it is
    // called at once.
    bar->finish([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    platform.play(300);
    EXPECT_EQ(calls, 1);
    bar->finish([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(Widgets, ADistributedFontTakesItsGlyphsFromTheAtlasesUnlessTheLanguageHasItsOwnFont) {
    // Sets the language both in the context and in the engine's fonts, draws the text AB and
    // returns the names of the sprites that make it up. An empty list means the text was drawn
    // without atlas glyphs, and the row width shows that it was drawn at all.
    const auto glyphsIn = [&](std::string_view language) {
        context.changeLanguage(language, false);
        context.engine().fonts().setLanguage(language);
        const auto field =
            root->addNew<StyledTextField>({}, 300, 60, FontStyle::INSTANT_KEPL, "AB", FontFormat::DIST_XML_FORMAT);
        platform.frame(2);
        Texts glyphs;
        for (const auto& child : field->children()) {
            if (const auto* glyph = as<SkelSprite>(child.get())) glyphs.push_back(glyph->asset());
        }
        EXPECT_GT(field->getRowWidth(0), 0) << language;
        field->destroy();
        return glyphs;
    };
    // The numbers in the names are the character codes of A and B.
    EXPECT_EQ(glyphsIn("EN_EN"), (Texts{"fonts_instant_kepl_65.png", "fonts_instant_kepl_66.png"}));
    EXPECT_EQ(glyphsIn("RU_RU"), Texts{});
    EXPECT_EQ(glyphsIn("KO_KO"), Texts{}) << "a Korean headline is drawn in its own font";
}

TEST_F(Widgets, AnAnimatedSlotRunsItsStripesOnlyWhileItIsAnimated) {
    auto* slot = root->addNew<AnimatedSlot>({});
    platform.frame(2);
    // The stripes are the first child of the last group inside the slot's own first child, so a
    // change in the order of building breaks this lookup.
    DisplayObject& stripesAndFades = *slot->getChildAt(0)->getChildAt(slot->getChildAt(0)->numChildren() - 1);
    auto* stripes = as<SkelSprite>(stripesAndFades.getChildAt(0));
    ASSERT_TRUE(stripes && stripes->frame());
    EXPECT_EQ(stripes->width(), 510);
    // Runs one tick and returns how far the strip's window on its texture moved: 0.02 for each
    // unit of speed. Both edges must move alike, or the stripes would stretch.
    const auto shift = [&] {
        const double before = stripes->frame()->uLeft;
        const double width = stripes->frame()->uRight - before;
        slot->tick();
        EXPECT_DOUBLE_EQ(stripes->frame()->uRight - stripes->frame()->uLeft, width);
        return stripes->frame()->uLeft - before;
    };
    slot->speed = 2;
    EXPECT_NEAR(shift(), 0.04, 1e-9);
    slot->setAnimate(false);
    EXPECT_FALSE(stripesAndFades.visible());
    EXPECT_EQ(shift(), 0);
    slot->setAnimate(true);
    slot->speed = 1;
    EXPECT_NEAR(shift(), 0.02, 1e-9);
}

TEST_F(Widgets, AGameTimerNoticesReactivationsAndStopsAtOneReload) {
    const auto timer = makeRef<TimerWithReload>(context, 1000);
    TimerWithReload::invalidate(context);
    TimerWithReload::invalidate(context);
    // Asking also clears the mark, so two invalidations before the first question are noticed as
    // one.
    EXPECT_TRUE(timer->invalid());
    EXPECT_FALSE(timer->invalid());
    // The first reload stops the timer and uses up its listening. Started again, it runs on
    // through the second.
    for (const bool survives : {false, true}) {
        timer->start();
        TimerWithReload::dispatchReload(context);
        EXPECT_EQ(timer->running(), survives);
    }
}

// A list with a view of 400 x 500 at y 200, and content whose touches are passed to the list. A
// test calls fill first, as the content is not in the list before that.
struct Scrolling : UiTest {
    void fill(double height) {
        list->init(400, 500);
        content->addTouchArea({0, 0, 400, height});
        content->addEventListener(TouchEvent::TOUCH, list.get(), &ScrollContainer::onTouch);
        list->addChild(content);
    }
    void run(int ticks) {
        for (int i = 0; i < ticks; ++i) list->tick();
    }

    Ref<ScrollContainer> list = root->addNew<ScrollContainer>({0, 200});
    Ref<SkelSprite> content = makeRef<SkelSprite>(context);
};

TEST_F(Scrolling, TheContentFollowsTheFingerAndFliesOn) {
    fill(2000);
    drag({100, 600}, {0, -12}, 10);
    EXPECT_EQ(list->position(), -120);
    run(200);
    // After ten steps of 12 the content glides another 11.5 steps, 138, and comes to rest near
    // -258.
    EXPECT_NEAR(content->y(), -120 - 11.5 * 12, 1);
    EXPECT_FALSE(list->isScrolling());

    tap({100, 600});
    run(1);
    EXPECT_TRUE(list->justStopped());
    // The content now starts near 200 - 258 = -58, so y 150 lies on it but above the view, which
    // begins at 200.
    EXPECT_EQ(list->hitTest(100, 150), nullptr) << "what has scrolled out of the view takes no touch";
}

TEST_F(Scrolling, ItSpringsBackOnlyFromBeyondTheElasticDistance) {
    fill(2000);
    // Content of 2000 in a view of 500 moves between 0 and -1500. 50 past an end is left alone;
    // 100 past it springs back to 5 inside, hence -5 and -1495.
    for (const auto& [from, rest] : {std::pair{100, -5}, {50, 50}, {-1600, -1495}}) {
        list->setPosition(from);
        run(200);
        EXPECT_NEAR(content->y(), rest, 1) << from;
    }
}

TEST_F(Scrolling, ShortContentStaysPut) {
    // The content is shorter than the view of 500, so neither a set position nor a drag may move
    // it.
    fill(300);
    list->setPosition(-50);
    drag({100, 400}, {0, -12}, 5);
    run(5);
    EXPECT_EQ(content->y(), 0);
}

struct TextInput : UiTest {
    TextInput() { input->setFocus(true); }

    Ref<InputTextField> input = makeRef<InputTextField>(context, Box{100, 400, 400, 60});
};

TEST_F(TextInput, TakesTypingAndPastingWithinItsLimitAndFilter) {
    input->restrictOnlyLatinLetters();
    input->stageText().maxChars = 6;
    // The digit is dropped, leaving Abc, and the cursor goes before the c. Of the paste the umlaut
    // and the line break are dropped, x, y and z fill the six places and w is refused.
    stage.sendText("Ab1c");
    stage.pressKey(Key::LEFT);
    stage.sendText("äx\nyzw");
    EXPECT_EQ(input->text(), "Abxyzc");
    stage.pressKey(Key::BACKSPACE);
    stage.pressKey(Key::HOME);
    // At the start of the text there is nothing to take back, so only the delete after it removes
    // a letter, the A.
    stage.pressKey(Key::BACKSPACE);
    stage.pressKey(Key::DELETE);
    EXPECT_EQ(input->text(), "bxyc");

    // The drag runs from the field's left edge past the end of the text and selects it all, so the
    // Q replaces it.
    drag({101, 430}, {100, 0}, 3);
    stage.sendText("Q");
    EXPECT_EQ(input->text(), "Q");
}

TEST_F(TextInput, HoldsTheBackKeyUntilShortlyAfterItLosesTheKeyboard) {
    stage.pressKey(Key::BACK);
    platform.play(100);
    // The tap on the field comes 100 after the back key and gives it the keyboard again, so the
    // flag has to outlast the wait. The tap at y 100 is above the field, which begins at 400, and
    // lets the flag fall.
    tap({200, 430});
    platform.play(300);
    EXPECT_TRUE(context.softKeyboardOnScreen);
    tap({200, 100});
    platform.play(300);
    EXPECT_FALSE(context.softKeyboardOnScreen);
}

TEST_F(TextInput, FollowsTheStageAndGoesWithAReload) {
    stage.sendResize(640, 660);
    // The stage has lost 960 - 660 = 300 in height, and the field moves up by as much, from 400 to
    // 100.
    EXPECT_EQ(input->stageText().viewPort.y, 100);
    TimerWithReload::dispatchReload(context);
    // After a reload the field is finished: asking for focus must not bring it or the keyboard
    // back.
    input->setFocus(true);
    EXPECT_FALSE(input->visible());
    EXPECT_FALSE(context.softKeyboardOnScreen);
}

}  // namespace
