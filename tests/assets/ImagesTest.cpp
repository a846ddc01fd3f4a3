/*
 * Checks how the image manager turns stored files into sprites, clips, strips and floor fronts.
 * Tests put files into storage, ask for pictures, and then move the platform on with turn, tick or
 * frame. A sprite or clip is handed back at once and filled later, so many checks compare its
 * state before and after such a step. The order of putting, asking, destroying and stepping is
 * therefore part of what each test proves.
 */
#include "AssetsTest.h"
#include "com/ririvevizevoz/utils/Loaders.h"
#include "platform/CompressedTexture.h"
#include "support/NullGpu.h"
#include "vantor/display/MovieClip.h"
#include "vantor/render/VantorTexture.h"

#include <pugixml.hpp>

namespace test {
namespace {

using namespace skv;
using Images = AssetsTest;

TEST_F(Images, AMissingOrUnsafeNameIsLoggedAndGivesAStandIn) {
    // This picture does exist, at 9 by 9, so a width of 2 below proves that the name was refused
    // and not merely that nothing was found.
    putPng("../outside", 9, 9);
    // The third name is built with an explicit length of 3, because a plain C string would end at
    // the zero byte and become just "a".
    for (const std::string& name :
         {std::string("no_such_picture"), std::string("../outside"), std::string("a\0b", 3)}) {
        const LogCapture log;
        const auto sprite = images().getSprite(name);
        EXPECT_TRUE(sprite->loaded());
        EXPECT_EQ(sprite->width(), 2);
        EXPECT_TRUE(log.hasError(name));
    }
}

// Requests are made in the order water, first, second, but served as second, first, water: the
// newest picture goes first and the clip waits until no picture is left. Both sprites of "first"
// are filled by the same tick and share one texture.
TEST_F(Images, OnePictureIsUploadedATickAndAnimationsComeLast) {
    putPng("first", 4, 4);
    putPng("second", 4, 4);
    const auto clip = images().getAnimation("water");
    const auto first = images().getSprite("first");
    const auto twin = images().getSprite("first");
    const auto second = images().getSprite("second");
    const auto arrivals = recordEvents(*first, {SkelEvents::IMAGE_LOADED});
    // The twin reports to the same recorder, so a single list shows the order across both sprites.
    // The one asked for later hears first.
    twin->addEventListener(SkelEvents::IMAGE_LOADED, arrivals.get(), &EventRecorder::record);
    platform.turn();

    images().tick();
    EXPECT_TRUE(second->loaded() && !first->loaded());
    images().tick();
    ASSERT_EQ(arrivals->events.size(), 2U);
    EXPECT_EQ(arrivals->events[0]->target, twin.get());
    EXPECT_EQ(first->frame()->texture(), twin->frame()->texture());
    EXPECT_FALSE(clip->ready);
    images().tick();
    EXPECT_TRUE(clip->ready);
    EXPECT_TRUE(images().getAnimation("water")->ready);
}

TEST_F(Images, APngIsKeptOnlyWhileItHasUsers) {
    putPng("poster", 4, 4);
    // Tells whether the texture is still stored: a new sprite is loaded without any step of the
    // platform only if it is. The probe is destroyed so that it does not count as a user itself,
    // and loaded() keeps its answer after that.
    const auto isKept = [&] {
        const auto probe = images().getSprite("poster");
        probe->destroy();
        return probe->loaded();
    };
    const auto gone = images().getSprite("poster");
    gone->destroy();
    platform.frame();
    EXPECT_FALSE(gone->loaded()) << "a sprite destroyed while it waited gets no picture";
    EXPECT_FALSE(isKept()) << "its only user went before the upload";

    const auto one = images().getSprite("poster");
    const auto other = images().getSprite("poster");
    platform.frame();
    one->destroy();
    // Destroying the same sprite twice must count as one user leaving. If it counted as two, the
    // texture would go while the other sprite still shows it.
    one->destroy();
    EXPECT_TRUE(isKept());
    other->destroy();
    EXPECT_FALSE(isKept());
}

// Destroying a sprite empties its own frame alone: the other sprites of that frame of a page keep their picture,
// whether they were filled at the upload, from the stored texture, or are asked for afterwards.
TEST_F(Images, ASpriteOfAFrameOfAPageGoesAloneWithItsPicture) {
    putPng("goods1", 128, 128);
    const auto first = images().getNormalSprite("good_rye_loaf");
    const auto twin = images().getNormalSprite("good_rye_loaf");
    platform.frame();
    ASSERT_TRUE(first->loaded());
    const auto later = images().getNormalSprite("good_rye_loaf");
    // This has to come before the last sprite in the list below is asked for, as that one stands
    // for a request made after a sibling has gone.
    first->destroy();
    for (const auto& sibling : {twin, later, images().getNormalSprite("good_rye_loaf")}) {
        ASSERT_NE(sibling->frame()->texture(), nullptr);
        EXPECT_EQ(sibling->width(), 128);
    }
}

TEST_F(Images, BigAtlasesReportOnceAndGiveTrimsAndStrips) {
    // Builds one atlas entry with a height of 8 and a trim of 3 and 5. Only the name and width
    // vary, since the strip layouts below depend on widths alone.
    const auto frame = [](const char* name, int width) {
        return concat(R"({"filename":")", name, R"(.png","frame":{"x":0,"y":0,"w":)", width,
                      R"(,"h":8},"spriteSourceSize":{"x":3,"y":5}})");
    };
    putAsset("textures_xml/big/big201.json",
             concat(R"({"frames":[)", frame("bar_x_left", 20), ',', frame("bar_x_fill", 5), ',',
                    frame("bar_x_right", 20), ',', frame("bar_x_edge", 10), "]}"));
    const auto reports = recordEvents(images(), {IImageManager::BIG_LOADED});
    platform.turn();
    EXPECT_FALSE(images().bigAssLoaded());
    // Several frames pass, yet the event may come only once, not once for each atlas.
    platform.frame(3);
    EXPECT_TRUE(images().bigAssLoaded());
    EXPECT_EQ(reports->types.size(), 1U);

    // The slash in the requested name matches the underscore in the atlas. The trim of the entry
    // comes back as the sprite's pivot.
    const auto trimmed = images().getSprite("bar/x_edge");
    EXPECT_EQ((Point{trimmed->pivotX(), trimmed->pivotY()}), (Point{3, 5}));
    using Layout = std::vector<std::array<double, 3>>;
    // Gives x, unscaled width and horizontal scale for each piece, so the space a piece covers is
    // its width times its scale.
    const auto layoutOf = [](const Ref<SkelSprite>& strip) {
        Layout layout;
        for (const auto& piece : strip->children()) layout.push_back({piece->x(), piece->width(), piece->scaleX()});
        return layout;
    };
    // The 100 asked for is the length of the middle, not of the whole strip. The middle is 1 wide
    // and scaled by 100, covering 19 to 119, so it overlaps the left piece, which ends at 20, and
    // the right one, which starts at 118, by one pixel each.
    EXPECT_EQ(layoutOf(images().getThreePieces("bar/x", 100)), (Layout{{0, 20, 1}, {19, 1, 100}, {118, 20, 1}}));
    // The fill is 5 wide and scaled by 10, covering 10 to 60. The second edge is the first one
    // mirrored, so it is placed at its far end, 70, and reaches back to 60.
    EXPECT_EQ(layoutOf(images().getTwoPieces("bar/x", 50)), (Layout{{0, 10, 1}, {10, 5, 10}, {70, 10, -1}}));
}

// The parameter is the path of the one atlas file that gets spoilt, be it a description or a
// texture.
class SpoiltAtlas : public AssetsTest, public testing::WithParamInterface<const char*> {};

TEST_P(SpoiltAtlas, EndsTheProgramNamingTheFile) {
    const LogCapture log;
    putAsset(GetParam(), "{}");
    platform.frame(3);
    EXPECT_FALSE(images().bigAssLoaded());
    EXPECT_TRUE(log.hasError(GetParam()));
    // The test host keeps the failure as optional text. Without a failure, value_or gives an empty
    // string in which no name is found, so the check fails as it should.
    EXPECT_NE(platform.testHost().failure.value_or("").find(GetParam()), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Images, SpoiltAtlas,
                         testing::Values("textures_xml/big/big203.json", "textures_pc/big/big101.png",
                                         "textures_pc/big/big207.atf"));

// The pieces are listed with indices 7, 0, 2, 7. Sorted, that gives x 2, 3 and then 4, because the
// second piece with index 7 replaces the first, at x 1. The gaps between indices leave no empty
// children.
TEST_F(Images, AFrontIsInIndexOrderAndTheLaterOfTwoPiecesWins) {
    std::string xml;
    for (const auto& [x, index] : {std::pair{1, 7}, {2, 0}, {3, 2}, {4, 7}}) {
        xml += concat(R"(<sprite><dimension x="0" y="0" width="2" height="2"/><position y="0" x=")", x, R"(" index=")",
                      index, R"("/></sprite>)");
    }
    putAsset("textures_xml/fronts/den.xml", "<spritesheet>" + xml + "</spritesheet>");
    putAsset("textures_pc/fronts/den.atf", platform::CompressedTexture::encode(Bitmap(2, 2)));
    images().getFloorFront("den");
    // With the texture file gone, the second request can only succeed from what the first one
    // loaded. It also names the front with a folder before it, which must lead to the same entry.
    removeAsset("textures_pc/fronts/den.atf");

    std::vector<double> xs;
    for (const auto& piece : images().getFloorFront("rooms/den")->children()) xs.push_back(piece->x());
    EXPECT_EQ(xs, (std::vector<double>{2, 3, 4}));
}

TEST_F(Images, AnAnimationIsSortedLoadedOnceAndGivesItsResidentAnAvatar) {
    // The XML lists index 1 (5 wide) before index 0 (2 wide), so a clip width of 2 shows that
    // frames are sorted by index. The offset of -3.2 and -3.75 comes out with its sign turned and
    // its fractions kept.
    putPng("anims/male_tan_wave_1", 8, 8);
    putAsset("images_mobile/anims/male_tan_wave_1.xml", R"(<animation>
        <frame index="1"><dimension x="2" y="0" width="5" height="8"/><offset x="0" y="0"/></frame>
        <frame index="0"><dimension x="0" y="0" width="2" height="8"/><offset x="-3.2" y="-3.75"/></frame></animation>)");
    // Has to be set before the upload, since the sources are searched at the end of the test.
    platform.testStage().nullGpu()->keepsSources = true;
    const auto clip = images().getAnimation("male_tan_wave_1");
    const auto reports = recordEvents(*clip, {SkelEvents::ANIMATION_LOADED});
    platform.turn();
    const auto late = images().getAnimation("male_tan_wave_1");
    const auto gone = images().getAnimation("male_tan_wave_1");
    gone->destroy();
    platform.frame(3);
    EXPECT_EQ(reports->types.size(), 1U);
    EXPECT_FALSE(gone->ready || gone->frame()) << "a clip destroyed while it waited gets no frames";
    EXPECT_EQ(late->frame(), clip->frame());
    EXPECT_EQ(clip->width(), 2);
    EXPECT_EQ(clip->frame()->offset, (Point{3.2, 3.75}));
    // The clip asked for once the files were in shares the one load, so it plays its two frames once through.
    context->engine().getLayer(LayerType::FAST)->addChild(late);
    const auto ends = recordEvents(*late, {Event::COMPLETE});
    late->playOnce();
    std::string widths;
    // The limit of 20 ends the loop if COMPLETE never comes. The expected string is 8 long: each
    // of the two clip frames stays for four platform frames.
    while (ends->types.empty() && widths.size() < 20) {
        platform.frame();
        widths += std::to_string(cut(late->frame()->width()));
    }
    EXPECT_EQ(widths, "22225555");
    // The avatar is asked for by the name of another clip than the one loaded here. Its width of 5
    // is that of the frame with index 1.
    EXPECT_EQ(images().getAvatar("male_tan_idle1_1")->width(), 5);
    // Cutting the avatar out leaves the page's texture holding the page's file, not its decoded pixels.
    const auto& sources = platform.testStage().nullGpu()->sources;
    // The page is recognised by its width of 8, which neither of its frames has.
    const auto page = std::ranges::find(sources, 8, &platform::Bitmap::width);
    ASSERT_NE(page, sources.end());
    EXPECT_TRUE(page->packaged());
}

TEST_F(Images, AMissingOrMalformedFrontOrAnimationIsLoggedAndStaysEmpty) {
    const LogCapture log;
    putAsset("images_mobile/anims/water.xml", "<animation><frame");
    putAsset("images_mobile/anims/rock.png", "not a picture");
    const std::vector clips = {images().getAnimation("water"), images().getAnimation("rock"),
                               images().getAnimation("ghost")};
    EXPECT_EQ(images().getFloorFront("nowhere")->numChildren(), 0);
    platform.frame(5);
    for (const auto& clip : clips) EXPECT_FALSE(clip->ready);
    for (const char* file : {"water.xml", "rock.png", "ghost.xml", "nowhere.atf"})
        EXPECT_TRUE(log.hasError(file)) << file;
}

// The callback runs only for a picture that is accepted, so the single width of 50 also proves
// that the other four requests never called it. The wall has as many pixels as the face, 2000, so
// it is refused for its long side and not for its area. The last address ends in a name that does
// have an answer, which leaves its scheme as the reason.
TEST_F(Images, ARemotePictureMustBeOnTheWebAndOfABearableSize) {
    platform.testHttp().answer("face", Bitmap(50, 40).encodePng());
    platform.testHttp().answer("wall", Bitmap(2000, 1).encodePng());
    platform.testHttp().answer("junk", "<html>");
    std::vector<double> widths;
    for (const char* url :
         {"https://a.test/face", "https://a.test/wall", "https://a.test/junk", "https://a.test/gone", "file:///face"}) {
        images().getSpriteFromUrl(url, [&](SkelSprite& sprite) { widths.push_back(sprite.width()); });
    }
    platform.frame(2);
    EXPECT_EQ(widths, std::vector<double>{50});
}

TEST_F(Images, XmlIsReadAsLatin1) {
    // A lone E9 byte is not valid UTF-8. In Latin-1 it is é, which the parser hands back as two
    // UTF-8 bytes.
    putAsset("accent.xml", "<a>\xE9</a>");
    const auto loader = makeRef<native::XmlLoader>(platform);
    ASSERT_TRUE(loader->load("accent.xml"));
    EXPECT_STREQ(loader->content->child_value("a"), "é");
}

}  // namespace
}  // namespace test
