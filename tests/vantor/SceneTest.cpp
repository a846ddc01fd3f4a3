/*
 * Checks the display tree through a running engine: child order and depth, inherited values, hit
 * tests, clip playback, texture sizes and damaged texture data. Time moves only when a test calls
 * `platform.frame`, so playback can be written down as a string with one digit per frame. The
 * expected values are worked out by hand from the positions and scales set in the test.
 */
#include "vantor/Scene.h"

#include <functional>

#include "platform/CompressedTexture.h"
#include "support/EventRecorder.h"
#include "support/LogCapture.h"
#include "vantor/display/MovieClip.h"

namespace test {
namespace {

using namespace vantor;

TEST_F(Scene, ChildrenKeepOrderDepthAndOneParent) {
    const auto root = makeRef<DisplayObject>();
    const Ref<DisplayObject> a = addQuad(root, {10, 0, 20, 1});
    const Ref<DisplayObject> b = addQuad(root, {50, 0, 30, 1});
    const Ref<DisplayObject> c = addQuad(root, {-10, 0, 5, 1});
    // The children reach from -10 (the left of `c`) to 80 (the right of `b`), hence 90.
    EXPECT_EQ(root->width(), 90);
    // `a` is already a child, so this moves it. The index counts places after it has been taken
    // out: of b and c, place 2 is the end.
    root->addChildAt(a, 2);
    EXPECT_EQ(root->children(), (std::vector{b, c, a}));
    root->addChildAt(b, 1);
    EXPECT_EQ(root->children(), (std::vector{c, b, a}));

    // Adding a node elsewhere takes it from its old parent, which is why the root is left with `c`
    // alone.
    b->addChild(a);
    c->addChild(b);
    EXPECT_EQ(root->children(), std::vector{c});
    // The chain is now root, c, b, a, which puts `a` three links below the root.
    EXPECT_EQ(a->displayIndex(), 3);
    c->setScale(0.5);
    // The position takes in the scale of `c`: 0.5 * (50 + 10) = 30. The width stays at the quad's
    // own 20.
    EXPECT_EQ(a->getBounds(c), (Rectangle{30, 0, 20, 1}));
}

// Global values are kept between reads, so each change must reach the nodes below the one changed.
TEST_F(Scene, GlobalValuesFollowEveryChangeAboveANode) {
    struct Nodes {
        Ref<DisplayObject> root = makeRef<DisplayObject>();
        Ref<DisplayObject> middle = makeRef<DisplayObject>();
        Ref<DisplayObject> leaf = makeRef<DisplayObject>();
        Ref<DisplayObject> other = makeRef<DisplayObject>();
    };
    struct Case {
        const char* change;
        std::function<void(Nodes&)> make;
        std::array<double, 5> global;  // x, y, scale x, scale y, alpha
    };
    // With nothing changed, x is 10 + 2 * (5 + 1) = 22 and y is 20 + 2 * (5 + 1) = 32. A middle
    // scale x of 3 gives 10 + 2 * (5 + 3 * 1) = 26 and a global scale of 2 * 3 = 6. Alphas
    // multiply, so 0.5 on both root and middle gives 0.25. Where the leaf ends up with no parent,
    // its own 1, 1 remains.
    const Case cases[] = {
        {"nothing", [](Nodes&) {}, {22, 32, 2, 2, 0.5}},
        {"middle x", [](Nodes& n) { n.middle->setX(7); }, {26, 32, 2, 2, 0.5}},
        {"root y", [](Nodes& n) { n.root->setY(0); }, {22, 12, 2, 2, 0.5}},
        {"middle scale x", [](Nodes& n) { n.middle->setScaleX(3); }, {26, 32, 6, 2, 0.5}},
        {"middle scale y", [](Nodes& n) { n.middle->setScaleY(3); }, {22, 36, 2, 6, 0.5}},
        {"root scale", [](Nodes& n) { n.root->setScale(1); }, {16, 26, 1, 1, 0.5}},
        {"root alpha", [](Nodes& n) { n.root->setAlpha(0.5); }, {22, 32, 2, 2, 0.25}},
        {"another parent", [](Nodes& n) { n.other->addChild(n.leaf); }, {101, 1, 1, 1, 1}},
        {"taken out", [](Nodes& n) { n.middle->removeChild(n.leaf); }, {1, 1, 1, 1, 1}},
        {"middle taken out", [](Nodes& n) { n.root->removeChildren(); }, {6, 6, 1, 1, 0.5}},
        {"parent link set", [](Nodes& n) { n.leaf->setParent(n.other); }, {101, 1, 1, 1, 1}},
        {"middle destroyed", [](Nodes& n) { n.middle->destroy(); }, {1, 1, 1, 1, 1}},
        {"middle freed",
         [](Nodes& n) {
             // Both links are cut and the last reference dropped before the sweep, so `middle` is
             // really freed while the leaf lives on and must not look to it for its values.
             n.middle->removeChildAt(0);
             n.root->removeChildAt(0);
             n.middle = nullptr;
             RefCounted::freeUnreferenced();
         },
         {1, 1, 1, 1, 1}},
    };
    for (const auto& [change, make, global] : cases) {
        // A new tree for each case keeps one change from leaking into the next.
        Nodes n;
        n.root->setPosition(10, 20);
        n.root->setScale(2);
        n.root->addChild(n.middle);
        n.middle->setPosition(5, 5);
        n.middle->setAlpha(0.5);
        n.middle->addChild(n.leaf);
        n.leaf->setPosition(1, 1);
        n.other->setX(100);
        // Once read, the values are at hand for the next read.
        n.leaf->globalX();
        make(n);
        EXPECT_EQ(
            (std::array{n.leaf->globalX(), n.leaf->globalY(), n.leaf->scaleX(), n.leaf->scaleY(), n.leaf->alpha()}),
            global)
            << change;
    }
}

TEST_F(Scene, HitTestFindsTheTopmostTouchableNodeWhateverItsAlpha) {
    const auto layer = addLayer();
    const auto back = addQuad(layer, {0, 0, 200, 50});
    const auto unseen = addQuad(back, {100, 0, 40, 10});
    unseen->setAlpha(0);
    // Mirrored about its own x of 100, the 40 wide quad covers 60 to 100, and both ends count as
    // hits.
    unseen->setScaleX(-1);
    for (const auto& [x, hit] : {std::pair(59, back), {60, unseen}, {100, unseen}, {101, back}}) {
        EXPECT_EQ(layer->hitTest(x, 5), hit) << x;
    }

    unseen->highlight();
    // With the last argument true, a node must be highlighted to be hit: x 80 finds `unseen`,
    // while x 10, where only `back` lies, finds nothing.
    EXPECT_EQ(layer->hitTest(80, 5, true), unseen);
    EXPECT_EQ(layer->hitTest(10, 5, true), nullptr);
    // Switching off the parent hides its child from the hit test too.
    back->setTouchable(false);
    EXPECT_EQ(layer->hitTest(80, 5), nullptr);
    // The callback takes the place of the geometry, so even a point far outside the layer gives
    // `back`.
    layer->setHitTest([&](double, double, bool) { return back.get(); });
    EXPECT_EQ(layer->hitTest(999, 999), back);
}

TEST_F(Scene, PlayOnceShowsEachFrameAndItsHandlerMayTearTheSceneDown) {
    struct Wrecker : RefCounted {
        void wreck() { victim->destroy(); }
        Ref<DisplayObject> victim;
    };
    const auto frames = makeRef<FrameList>();
    const auto texture = engine->createTexture(quarters());
    for (int i = 0; i < 3; ++i) frames->emplace_back(makeRef<Frame>(texture))->index = i;
    const auto group = add<DisplayObject>(addLayer(), {});
    addQuad(group, {0, 0, 1, 1});
    // The clip has a sibling on either side, so destroying the group from the clip's handler also
    // removes nodes before and after the one being played.
    const auto clip = add<MovieClip>(group, {});
    addQuad(group, {0, 0, 1, 1});
    const auto heard = recordEvents(*clip, {Event::COMPLETE});

    // Playback is asked for while the clip has no frames. The five empty frames that follow must
    // neither complete it nor use up any of its time.
    clip->playOnce();
    platform.frame(5);
    clip->setFrames(frames);
    std::string shown;
    for (int i = 0; i < 14; ++i) {
        platform.frame();
        // Emptying the recorded types on each pass puts a `!` right after the frame in which
        // COMPLETE was heard.
        shown += std::to_string(clip->frame()->index) + std::string(std::exchange(heard->types, {}).size(), '!');
    }
    // Each of the three frames stays for four steps; COMPLETE comes with the twelfth, and the clip
    // then shows frame 0 again.
    EXPECT_EQ(shown, "000011112222!00");

    const auto wrecker = makeRef<Wrecker>();
    wrecker->victim = group;
    clip->addEventListener(Event::COMPLETE, wrecker.get(), &Wrecker::wreck);
    clip->playOnce();
    // Thirteen steps are enough to pass the completion at the twelfth, where `wreck` destroys the
    // clip's parent.
    platform.frame(13);
    EXPECT_TRUE(clip->destroyed());
    EXPECT_EQ(frames->back()->texture(), texture) << "other clips still show these frames";
}

TEST_F(Scene, CutOutClipsStepWithTheirLayer) {
    const auto layer = addLayer(LayerType::MOVIECLIP);
    platform.frame(8);
    const auto clip = addClip(layer, {10, 10}, {Matrix{}, Matrix{}, Matrix{}});
    const auto framesShown = [&](int draws) {
        std::string shown;
        for (int i = 0; i < draws; ++i) {
            platform.frame();
            shown += std::to_string(clip->list[0]->currentFrame());
        }
        return shown;
    };
    // The point lies inside the part, which covers x 10 to 18 and y 10 to 26, but it is not hit
    // until the clip has been drawn.
    EXPECT_FALSE(clip->collision(12, 12));
    // At speed 1 a frame lasts two draws; at speed 2 below it lasts four, as the run of 1s shows.
    EXPECT_EQ(framesShown(6), "112200");
    EXPECT_TRUE(clip->collision(12, 12));
    clip->setAnimationSpeed(2);
    EXPECT_EQ(framesShown(8), "00111122");

    // Moved to a layer made later, which has drawn fewer times, it still shows one of its frames.
    clip->setAnimationSpeed(1);
    layer->removeChild(clip);
    addLayer(LayerType::MOVIECLIP)->addChild(clip);
    EXPECT_EQ(framesShown(4), "1122");

    // Gone, though its holder still lists it, it draws nothing.
    clip->destroy();
    platform.frame();
    EXPECT_EQ(engine->renderer().drawCalls(), 0);
}

TEST_F(Scene, ReducedTexturesReportLogicalSizes) {
    // This is a static shared by all textures. It stays at 0.5 until the textures have been
    // through the loss and return of the GPU, and is set back to 1 so that later tests see the
    // usual value.
    VantorTexture::size = 0.5;
    const auto reduced = engine->createTexture(Bitmap(300, 201));
    const auto thin = engine->createTexture(Bitmap(1, 64));
    const auto full = engine->createTexture(Bitmap(300, 201), false);
    stage.loseGpu();
    stage.restoreGpu();
    platform.frame();
    VantorTexture::size = 1;

    using Sizes = std::array<double, 4>;
    const auto sizes = [](const VantorTexture* texture) {
        return Sizes{1.0 * texture->width(), 1.0 * texture->height(), texture->textureWidth(),
                     texture->textureHeight()};
    };
    // Half of 300 by 201 is stored as 150 by 100, which reports as 300 by 200: the odd row is
    // lost. The one pixel wide bitmap and the one made with `false` keep their exact sizes.
    EXPECT_EQ(sizes(reduced), (Sizes{300, 200, 512, 256}));
    EXPECT_EQ(sizes(thin), (Sizes{1, 64, 1, 64}));
    EXPECT_EQ(sizes(full), (Sizes{300, 201, 512, 256}));
    full->dispose();
    // A disposed texture still yields a native one when asked.
    EXPECT_NE(full->nativeTexture(), nullptr);
}

TEST_F(Scene, BadCompressedBlocksAreLoggedAndDrawNothing) {
    const std::string good = platform::CompressedTexture::encode(quarters());
    // Overwrites the two bytes at offset 7 in a copy of the good block. The first case in the loop
    // instead cuts the block after byte 7.
    const auto claiming = [&](char exponent) { return std::string(good).replace(7, 2, 2, exponent); };
    const auto layer = addLayer();
    for (const std::string& block : {good.substr(0, 8), claiming(11), claiming(15), claiming(-1), claiming(5)}) {
        // A new capture per block spans creation and drawing, so a block must log exactly one
        // error. Sprites of earlier blocks stay on the layer and must not log again.
        const LogCapture log;
        addSprite(layer, {}, engine->createCompressedTexture(block));
        EXPECT_EQ(picture().at(0, 0).rgb(), BLACK);
        EXPECT_EQ(log.errors.size(), 1u);
    }
}

}  // namespace
}  // namespace test
