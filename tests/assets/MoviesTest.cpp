/*
 * Checks movies from their text to their pictures: parsing and posing, showing one as a sprite,
 * drawing a symbol into a sheet, and packing frames of any size. One scene serves both the pose
 * test and the sprite test, so a change to its keys or children alters the expected numbers in
 * both.
 */
#include "AssetsTest.h"
#include "animation/Animations.h"
#include "assets/movie/Spritesheet.h"

namespace test {
namespace {

using namespace skv;
using platform::Bitmap;
using Movies = AssetsTest;

// The hopper is listed last, so it is the last entry of a pose whenever it is shown. Its own
// timeline of 5 frames starts with its first shown frame, 10.
constexpr std::string_view SCENE = R"(<movie>
  <symbol name="scene" frames="20">
    <child picture="tile" x="5"/>
    <child picture="tile" x="30" y="7"/>
    <child picture="dot"/>
    <child name="hopper" symbol="hop" from="10" to="15" y="100">
      <key frame="10" x="0" alpha="0"/><key frame="14" x="40" alpha="1"/>
    </child>
  </symbol>
  <symbol name="hop" frames="5">
    <child picture="tile" pivot-x="4"><key frame="0"/><key frame="4" y="-8" ease="in"/></child>
  </symbol>
</movie>)";

TEST(Movie, PosesFollowKeysThroughNestedTimelines) {
    const Movie movie = Movie::parse(SCENE).value();
    EXPECT_EQ(movie.poseAt(9).size(), 3U);
    EXPECT_EQ(movie.poseAt(16).size(), 3U);
    // Frame 12 is halfway between the hopper's keys, so x is 20 and alpha 0.5. The nested timeline
    // is at frame 2 of 4, where easing in gives a quarter of -8, so y is 100 - 2 = 98. The point
    // (4, 0) is the tile's pivot and lands on the origin of its symbol.
    const PlacedPicture midway = movie.poseAt(12).back();
    EXPECT_EQ(midway.matrix.apply({4, 0}), (Point{20, 98}));
    EXPECT_EQ(midway.alpha, 0.5);
    // Frame 15 is still shown. The hopper's x stays at its last key, 40, while the nested timeline
    // has started again at frame 0, so the hop is back at height 0.
    EXPECT_EQ(movie.poseAt(15).back().matrix.apply({4, 0}), (Point{40, 100}));

    // Nothing at all, a movie without symbols, and a symbol that contains itself and could never
    // be fully posed.
    for (const char* bad : {"", "<movie/>", R"(<movie><symbol name="a"><child symbol="a"/></symbol></movie>)"}) {
        EXPECT_FALSE(Movie::parse(bad)) << bad;
    }
}

TEST_F(Movies, AreShownAsSpritesAndRasterisedIntoSheets) {
    putAsset("assets_mobile/clips/scene.movie", SCENE);
    putPng("tile", 10, 6);
    putPng("dot", 1, 1);
    const auto holder = images().getSpriteFromSwf("assets_mobile/clips/scene");
    const auto arrivals = recordEvents(*holder, {SkelEvents::IMAGE_LOADED});
    const auto registry = makeRef<Animations>();
    int callbacks = 0;
    registry->init([&] { ++callbacks; });
    registry->registerMovie(platform, "assets_mobile/clips/scene");
    platform.turn();

    EXPECT_EQ(arrivals->types.size(), 1U);
    // Only the two tiles become children; the dot of 1 by 1 does not.
    ASSERT_EQ(holder->numChildren(), 2);
    EXPECT_EQ(holder->getChildAt(1)->x(), 30);
    EXPECT_EQ(holder->getChildAt(0)->frame()->texture(), holder->getChildAt(1)->frame()->texture());

    // One movie was registered, yet the callback has run twice, so it must bear repeated calls.
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(SpritesheetGenerator::generate(platform, registry->getAnimation("nobody"), "none"));
    const auto sheet = SpritesheetGenerator::generate(platform, registry->getAnimation("hopper"), "hop").value();
    EXPECT_EQ(sheet.frames.size(), 3U);
    EXPECT_EQ(Bitmap::decodePng(readFile(storage.path() + "/hop.png"))->at(0, 0), WHITE);
    // The offset of -4 comes from the tile's pivot-x of 4.
    EXPECT_TRUE(
        readFile(storage.path() + "/hop.xml")
            .starts_with(R"(<animation><frame index="0"><dimension x="0" y="0" width="9" height="6"></dimension>)"
                         R"(<offset x="-4" y="0"></offset></frame>)"));
}

TEST(Spritesheet, GrowsUntilEveryFrameHasAPlaceOfItsOwn) {
    std::vector<Spritesheet::Input> inputs = {{Bitmap(90, 40, {0, 0, 0, 255})}};
    const Bitmap single = Spritesheet::generate(inputs).bitmap;
    // Sides are powers of two: 90 by 40 needs 128 by 64.
    EXPECT_EQ(std::pair(single.width(), single.height()), std::pair(128, 64));

    platform::Random dice(7);
    // The red value is the index of the input, so each frame has a colour of its own. Sides run
    // from 1 to 70.
    for (std::uint8_t i = 1; i < 40; ++i)
        inputs.push_back({Bitmap(1 + dice.below(70), 1 + dice.below(70), {i, 0, 0, 255})});
    const Spritesheet sheet = Spritesheet::generate(inputs);
    ASSERT_EQ(sheet.frames.size(), inputs.size());
    for (const auto& [index, box, offset] : sheet.frames) {
        const platform::Pixel own = inputs[index].bitmap.at(0, 0);
        // A frame that was partly covered by another would have fewer pixels of its colour than
        // its box has room for.
        EXPECT_EQ(std::ranges::count(sheet.bitmap.pixels(), own), box.width * box.height) << index;
        EXPECT_EQ(sheet.bitmap.at(cut(box.x), cut(box.y)), own);
    }
}

}  // namespace
}  // namespace test
