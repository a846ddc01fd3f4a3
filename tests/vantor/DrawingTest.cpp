// These draw on a real GPU context and read the pixels back.

#include "platform/CompressedTexture.h"
#include "platform/Overlay.h"
#include "vantor/Scene.h"
#include "vantor/display/MovieClip.h"

namespace test {
namespace {

using namespace vantor;

// The order of the members matters: the tests fill them by position, and expectPixels unpacks them
// the same way. The colour is 0xRRGGBB.
struct Probe {
    int x;
    int y;
    std::uint32_t color;
};

class Drawing : public Scene {
protected:
    // Takes one picture for all the probes of a call, so they describe the same frame. The error
    // is the largest difference in one channel, not the sum; up to 2 is allowed for rounding, so
    // 0x7F passes for 0x80.
    void expectPixels(std::initializer_list<Probe> probes) {
        const Bitmap shot = picture();
        for (const auto [x, y, color] : probes) {
            const Pixel got = shot.at(x, y);
            const Pixel wanted = Pixel::fromRgb(color);
            const int error =
                std::max({std::abs(got.r - wanted.r), std::abs(got.g - wanted.g), std::abs(got.b - wanted.b)});
            EXPECT_LE(error, 2) << "at " << x << ", " << y << std::hex << ": " << got.rgb() << " for " << color;
        }
    }
};

TEST_F(Drawing, LayersCoverInTheOrderMadeAndEachKindKeepsItsOwnOrder) {
    const auto fast = addLayer();
    const auto list = addLayer(LayerType::DISPLAY_LIST);
    addQuad(fast, {0, 0, 40, 10}, RED)->setIndex(5);
    addQuad(fast, {0, 0, 50, 10}, GREEN);
    // This index keeps the quad from being drawn at all: nothing else covers 50 to 60, and yet the
    // probe at 55 finds black.
    addQuad(fast, {50, 0, 10, 10}, WHITE)->setIndex(-2);
    // A display list takes no notice of the index: the white quad, made later, still covers this
    // one.
    addQuad(list, {0, 0, 20, 10}, BLUE)->setIndex(9);
    addQuad(list, {0, 0, 10, 10}, WHITE);
    expectPixels({{5, 5, WHITE}, {15, 5, BLUE}, {35, 5, RED}, {45, 5, GREEN}, {55, 5, BLACK}});

    list->setVisible(false);
    expectPixels({{5, 5, RED}});
}

// A layer collects its last child first, yet what has a lower render index still goes below it.
TEST_F(Drawing, WhatALayerCollectsFirstCoversWhatHasALowerRenderIndex) {
    const auto layer = addLayer();
    addQuad(layer, {0, 0, 20, 10}, RED)->setIndex(-1);
    addQuad(layer, {0, 0, 10, 10}, GREEN);
    expectPixels({{5, 5, GREEN}, {15, 5, RED}});
}

// Quads of one texture share a call for as long as they are all opaque or all translucent.
TEST_F(Drawing, OneTextureTakesACallForEachRunOfOpaqueOrTranslucentQuads) {
    const auto layer = addLayer();
    const Ref<VantorTexture> texture = engine->createTexture(quarters());
    for (const double alpha : {1.0, 1.0, 0.5, 0.5, 1.0}) addSprite(layer, {0, 0}, texture)->setAlpha(alpha);
    picture();
    // The alphas form three runs, 1 1, then 0.5 0.5, then 1, although the texture is the same
    // throughout.
    EXPECT_EQ(engine->renderer().drawCalls(), 3);
}

TEST_F(Drawing, FadingKeepsTheColourUnderScreenAndWeighsItUnderAlpha) {
    engine->setColor(BLUE);
    addQuad(addLayer(LayerType::FAST, BlendType::SCREEN), {0, 0, 10, 10}, RED)->setAlpha(0.5);
    const auto layer = addLayer(LayerType::FAST, BlendType::ALPHA);
    addQuad(layer, {10, 0, 10, 10}, RED);
    addQuad(layer, {20, 0, 10, 10}, RED)->setAlpha(0.5);
    addQuad(layer, {30, 0, 10, 10}, RED);
    addQuad(layer, {40, 0, 10, 10}, RED)->setAlpha(0);
    // At half alpha over blue, SCREEN leaves red at 0xFF and halves only the background, while
    // ALPHA halves both.
    expectPixels({{5, 5, 0xFF0080}, {15, 5, RED}, {25, 5, 0x7F0080}, {35, 5, RED}, {45, 5, BLUE}});
    // One call for the SCREEN layer and three for the runs opaque, translucent, opaque. The quad
    // with alpha 0 costs none.
    EXPECT_EQ(engine->renderer().drawCalls(), 4);
}

TEST_F(Drawing, SpritesTurnMirrorCropAndRepeat) {
    const auto layer = addLayer();
    // The picture is 16 by 16, with red and green above blue and white.
    const auto texture = engine->createTexture(quarters());
    // A quarter turn. The sprite still shows in the square from 0 to 16, now with green at the
    // upper left and red below it.
    addSprite(layer, {0, 0}, texture)->setRotation(std::acos(0));
    // Mirrored about its position, the sprite lies to the left of 40, from 24 on, with red nearest
    // to 40.
    addSprite(layer, {40, 0}, texture)->setScaleX(-1);
    // What is left after a crop at the top or the left moves up to the sprite's position, so the
    // blue half starts at y = 0 here and the green half at x = 70 below.
    addSprite(layer, {50, 0}, texture)->setClipTop(0.5);
    addSprite(layer, {70, 0}, texture)->setClipLeft(0.5);
    addSprite(layer, {90, 0}, texture)->setClipBottom(0.5);
    // Twice the texture's width repeats it instead of stretching it: 128 lies 2 into the second
    // copy and is red, where a stretched picture would be green.
    addSprite(layer, {110, 0}, texture)->setWidth(32);
    const auto half = add<DisplayObject>(layer, {200, 0});
    half->setScale(0.5);
    // The pivot pushes the sprite to the right: it starts at 200 + (20 + 10) * 0.5 = 215 and ends
    // at 223.
    addSprite(half, {20, 0}, texture)->setPivotX(10);

    expectPixels({{2, 2, GREEN}, {2, 12, RED}, {38, 2, RED}, {26, 2, GREEN}});
    expectPixels({{52, 2, BLUE}, {52, 12, BLACK}, {72, 2, GREEN}, {82, 2, BLACK}, {92, 2, RED}, {92, 12, BLACK}});
    expectPixels({{128, 2, RED}, {214, 1, BLACK}, {215, 1, RED}, {222, 7, WHITE}, {223, 7, BLACK}});
}

// An atlas frame is cropped within its own region, here the texture's lower half and its right half, however often
// the crop changes on the way.
TEST_F(Drawing, ACropStaysWithinTheRegionOfItsFrame) {
    const auto layer = addLayer();
    const auto texture = engine->createTexture(quarters());
    const auto regionOf = [&](Rectangle region) {
        const auto frame = makeRef<Frame>(texture);
        frame->setRegion(region);
        return frame;
    };
    const auto lower = add<Sprite>(layer, {0, 0});
    lower->setTexture(regionOf({0, 8, 16, 8}));
    const auto right = add<Sprite>(layer, {20, 0});
    right->setTexture(regionOf({8, 0, 8, 16}));
    // Each fraction counts from the whole region, not from the crop before it. Half of the lower
    // region's 8 rows leaves 4, so y = 2 is blue and y = 5 is black. If the crops added up, a
    // single row would be left.
    for (const double fraction : {0.75, 0.5}) {
        lower->setClipTop(fraction);
        right->setClipLeft(fraction);
    }
    expectPixels({{2, 2, BLUE}, {10, 2, WHITE}, {2, 5, BLACK}, {22, 2, GREEN}, {22, 12, WHITE}, {25, 2, BLACK}});
}

TEST_F(Drawing, NestedMasksIntersectAndEndWithTheirSubtrees) {
    const auto layer = addLayer(LayerType::DISPLAY_LIST);
    const auto outer = add<DisplayObject>(layer, {0, 0});
    outer->setMask({0, 0, 40, 40});
    // The inner mask follows the outer one directly, is translucent, and ends together with it.
    const auto inner = add<DisplayObject>(outer, {20, 20});
    inner->setMask({0, 0, 40, 40});
    // No quad has been added yet, so the first child is the one that setMask put there. Its alpha
    // must not weaken the mask: the red inside it is expected in full.
    inner->getChildAt(0)->setAlpha(0.5);
    // Reaches from 0 to 100 on the stage, so only the masks limit it: 0 to 40 and 20 to 60 leave
    // 20 to 40.
    addQuad(inner, {-20, -20, 100, 100}, RED);
    addQuad(layer, {100, 0, 10, 10}, RED);
    // Half-transparent black over blue gives 0x000080, which shows that neither mask reaches the
    // quads after it.
    addQuad(layer, {110, 0, 10, 10}, BLACK)->setAlpha(0.5);
    engine->setColor(BLUE);

    expectPixels({{30, 30, RED}, {10, 10, BLUE}, {50, 50, BLUE}, {105, 5, RED}, {115, 5, 0x000080}});
}

TEST_F(Drawing, AMaskClipsOnlyInItsOwnFrame) {
    engine->setColor(BLUE);
    const auto holder = add<DisplayObject>(addLayer(LayerType::DISPLAY_LIST), {0, 0});
    holder->setMask({0, 0, 10, 10});
    addQuad(holder, {0, 0, 50, 10}, RED);
    expectPixels({{5, 5, RED}, {25, 5, BLUE}});

    // A frame without any mask, and then one whose mask lies elsewhere.
    holder->setVisible(false);
    expectPixels({{5, 5, BLUE}});
    holder->setVisible(true);
    // The red quad spans 0 to 50, so 5 turns red again if the first mask is still in force, and 35
    // if none is.
    holder->setMask({20, 0, 10, 10});
    expectPixels({{5, 5, BLUE}, {25, 5, RED}, {35, 5, BLUE}});
}

// At four corners each, 17,000 quads need 68,000 vertices, more than the 65,536 that a 16-bit
// index can tell apart.
TEST_F(Drawing, ALayerOfMoreQuadsThanShortIndicesReachDrawsThemAll) {
    const auto layer = addLayer();
    // The first child is collected last, and its texture's bucket comes last: its quad is the layer's last.
    constexpr int QUADS = 17'000;
    for (int i = 0; i < QUADS; ++i) addQuad(layer, {double(i % 640), double(i / 640), 1, 1}, i == 0 ? RED : WHITE);
    // The last probe is the quad with i = 16,999, at 359, 26.
    expectPixels({{0, 0, RED}, {1, 0, WHITE}, {(QUADS - 1) % 640, (QUADS - 1) / 640, WHITE}});
    EXPECT_EQ(engine->renderer().drawCalls(), 2);
}

TEST_F(Drawing, TutorialModeDimsAllButWhatIsHighlighted) {
    const auto layer = addLayer();
    addQuad(layer, {0, 0, 10, 10});
    addQuad(layer, {10, 0, 10, 10})->highlight();
    const auto clips = addLayer(LayerType::MOVIECLIP);
    addClip(clips, {20, 0}, {Matrix{}});
    addClip(clips, {30, 0}, {Matrix{}})->highlight();

    engine->setTutorialMode();
    // What is not highlighted keeps three tenths of its colour, and so does the background: 0xFF
    // becomes 0x4C, and 0x703502 becomes 0x221001.
    expectPixels({{5, 5, 0x4C4C4C}, {15, 5, WHITE}, {22, 2, 0x004C00}, {32, 2, GREEN}, {99, 99, 0x221001}});
    engine->setStandardMode();
    expectPixels({{5, 5, WHITE}, {22, 2, GREEN}, {99, 99, 0x703502}});
}

TEST_F(Drawing, CutOutClipPlacesItsPartByFrameAndMirrorsAboutItsPosition) {
    const auto clip = addClip(addLayer(LayerType::MOVIECLIP), {100, 100}, {Matrix{}, Matrix{0, 1, -1, 0, 50, 0}});
    // The offset is subtracted after the frame's matrix has been applied, so it is not turned with
    // the part. In the first frame the part spans 100 - 4 = 96 to 104. In the second it ends at
    // 100 + 50 - 4 = 146 and reaches back to 130.
    clip->list[0]->offset = {4, 0};
    expectPixels({{95, 102, BLACK}, {96, 102, GREEN}, {103, 115, WHITE}, {104, 115, BLACK}});
    platform.frame();
    expectPixels({{145, 102, GREEN}, {131, 107, WHITE}, {96, 102, BLACK}});
    clip->setScaleX(-1);
    // The probes of the second frame reflected about x = 100: 145 becomes 55, and 131 becomes 69.
    expectPixels({{55, 102, GREEN}, {69, 107, WHITE}});
}

TEST_F(Drawing, FrameAnimationIsShiftedByItsTrimOffset) {
    const auto frames = makeRef<FrameList>();
    frames->emplace_back(makeRef<Frame>(engine->createTexture(quarters())))->offset = {-10, 4};
    add<MovieClip>(addLayer(), {20, 20})->setFrames(frames);
    // The offset is subtracted from the position: 20 + 10 = 30 across and 20 - 4 = 16 down.
    expectPixels({{29, 16, BLACK}, {30, 16, RED}, {45, 31, WHITE}});
}

// Sprites write their quads as they are collected, but a handler that a clip calls on the walk may change those that
// came before it; the frame must show them as the handler left them.
TEST_F(Drawing, WhatAClipsHandlerChangesOnTheWalkShowsInThatFrame) {
    struct Stagehand : RefCounted {
        void onComplete() {
            mover->setPosition(40, 0);
            hider->setVisible(false);
        }
        Ref<Quad> mover;
        Ref<Quad> hider;
    };

    const auto layer = addLayer();
    const auto frames = makeRef<FrameList>();
    frames->emplace_back(makeRef<Frame>(engine->createTexture(quarters())));
    const auto clip = add<MovieClip>(layer, {100, 100});
    clip->setFrames(frames);
    clip->setAnimationSpeed(1);
    clip->playOnce();
    // A layer collects its last child first.
    const auto stagehand = makeRef<Stagehand>();
    stagehand->mover = addQuad(layer, {0, 0, 10, 10}, RED);
    stagehand->hider = addQuad(layer, {20, 0, 10, 10}, GREEN);
    // A listener does not keep its object alive, so the local Ref has to. Both quads have been
    // collected when this runs, yet red must show at its new place only and green nowhere.
    clip->addEventListenerOnce(Event::COMPLETE, stagehand.get(), &Stagehand::onComplete);

    expectPixels({{5, 5, BLACK}, {45, 5, RED}, {25, 5, BLACK}});
}

TEST_F(Drawing, TheSamePictureComesBackAfterEachLostContext) {
    const auto layer = addLayer(LayerType::DISPLAY_LIST);
    addSprite(layer, {0, 0}, engine->createCompressedTexture(platform::CompressedTexture::encode(quarters())));
    // The mask does not cut the sprite that it is set on: the probe at 19, 5 lies at 38, 10 for
    // the engine, outside the mask, and is white.
    addSprite(layer, {20, 0}, engine->createTexture(quarters().resized(20, 12)))->setMask({0, 0, 5, 5});
    for (int i = 0; i < 50; ++i) addQuad(layer, {10.0 * i, 30, 8, 8}, BLUE);
    // A packaged picture is decoded again for each new context, and keeps only its file meanwhile.
    const Bitmap packaged = Bitmap::openPng(quarters().encodePng()).value();
    addSprite(layer, {80, 0}, engine->createTexture(packaged));
    addClip(addLayer(LayerType::MOVIECLIP), {50, 0}, {Matrix{}});
    // Doubles the virtual stage, so everything shows at half its size: the last blue quad, at 490,
    // 30, is found at 245, 15.
    engine->setStageSize(1280, 1920);
    expectPixels(
        {{1, 1, RED}, {6, 6, WHITE}, {19, 5, WHITE}, {246, 16, BLUE}, {26, 1, GREEN}, {41, 1, RED}, {46, 6, WHITE}});
    EXPECT_TRUE(packaged.packaged());

    const Bitmap before = picture();
    for (int loss = 0; loss < 2; ++loss) {
        stage.loseGpu();
        // These frames run while there is no context, and must neither fail nor spoil what the
        // restored one needs.
        platform.frame(2);
        stage.restoreGpu();
        EXPECT_TRUE(std::ranges::equal(picture().pixels(), before.pixels()));
        EXPECT_TRUE(packaged.packaged());
    }
}

TEST_F(Drawing, TheOverlayLiesAboveTheEngineAndLeavesItsStateAlone) {
    struct Card : platform::OverlayView {
        void draw(platform::Canvas& canvas) override {
            canvas.fill({0, 0, 10, 10}, RED, 0.5);
            canvas.setClip(Rectangle{0, 0, 44, 100});
            // The region shows twice as large at 32 to 48, but the clip ends at 44, so the probe
            // at 46 sees the engine's own blue.
            canvas.drawRegion(bitmap, {8, 0, 8, 16}, Matrix::scaling(2, 2).then(Matrix::translation(32, 0)), 1);
        }
        Bitmap bitmap = quarters();
    } card;
    addQuad(addLayer(LayerType::FAST, BlendType::ALPHA), {0, 0, 100, 100}, BLUE)->setAlpha(0.5);
    platform.overlay->add(card);
    expectPixels({{5, 5, 0x800040}, {40, 4, GREEN}, {40, 28, WHITE}, {46, 4, 0x00007F}});

    // Changes the bitmap after it has been drawn once, so the overlay must not go on showing the
    // pixels it took the first time.
    card.bitmap.draw(Bitmap(16, 16, Pixel::fromRgb(RED)), 0, 0);
    expectPixels({{40, 4, RED}, {46, 4, 0x00007F}});
    card.leaveOverlay();
    expectPixels({{5, 5, 0x00007F}});
}

}  // namespace
}  // namespace test
