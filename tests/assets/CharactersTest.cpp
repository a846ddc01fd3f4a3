/*
 * Tests the figures and their clips, from the frame data of single parts up to screenshots of the
 * running engine. The tests of loading ask the image manager for a clip by name and step the
 * platform before they look at its parts. The tests of figures register clip names for a few
 * states, then switch states and look at the clip on show. Files are spoilt or added only in the
 * test's own asset folder.
 */
#include <cstdlib>
#include <set>

#include "AssetsTest.h"
#include "animation/CharacterAnimation.h"
#include "vantor/display/GPUMovieClip.h"
#include "vantor/render/Layer.h"

namespace test {
namespace {

using namespace skv;
using platform::Bitmap;
using State = CharacterAnimation::State;

class Characters : public AssetsTest {
protected:
    // Registers a clip only for the kinds given, so a test can also put the figure into a state
    // for which it has none.
    Ref<CharacterAnimation> figure(const std::string& look, std::initializer_list<const char*> kinds) {
        const auto made = makeRef<CharacterAnimation>(*context);
        for (const char* kind : kinds) {
            made->setNrToName(CharacterAnimation::stateOfClip(kind), clipName(look, kind));
        }
        return made;
    }

    static std::string clipName(std::string look, const std::string& kind) {
        // The kind goes before the last underscore: "male_red_000" with "walk" gives
        // "male_red_walk_000". "courier1" has no underscore, so min turns npos into its length and
        // the result is "courier1_walk".
        return look.insert(std::min(look.rfind('_'), look.size()), "_" + kind);
    }

    static GPUMovieClip* shown(const CharacterAnimation& figure) { return as<GPUMovieClip>(figure.getChildAt(0)); }
};

TEST_F(Characters, AnExpertMovesByTheBodyOfTheRecordedSex) {
    const auto armOf = [&](const char* name) {
        const auto clip = images().getGPUMovieClip(name);
        // The clip's parts are read only after this step, since loading has not run before it.
        platform.turn();
        return clip->list.back()->frames;
    };
    // Before a sex is recorded, the expert moves like the female figure. The clip must be asked
    // for again after the change to show the male one.
    EXPECT_EQ(armOf("keepling_white_walk_001"), armOf("female_red_walk_000"));
    images().setCelebritySex("keepling_white_walk_001", SexType::MALE);
    EXPECT_EQ(armOf("keepling_white_walk_001"), armOf("male_red_walk_000"));
    // Without this, the two checks above would also pass if both sexes shared the same movement.
    EXPECT_NE(armOf("male_red_walk_000"), armOf("female_red_walk_000"));
}

TEST_F(Characters, OwnTracksAreLengthenedAndFlattenedAndOffsetsApplied) {
    const auto frames = [](int count, const std::string& cells) {
        std::string xml;
        while (count-- > 0) xml += "<frame>" + cells + "</frame>";
        return xml;
    };
    // A box 4 wide and 2 high, starting at x 4 on a sheet of 8 by 8.
    const std::string box = R"(<dimension x="4" y="0" width="4" height="2"/><offset x="1" y="2"/>)";
    putPng("anims/male_own_1", 8, 8);
    // The prop hangs below "arm", which hangs below "null", so its movement combines two tracks,
    // of two and five frames. "arm" also lists "null" and itself as children, so loading has to
    // end in spite of the loop. Of the four sprites described, the clip is to take two.
    putAsset("images_mobile/anims/male_own_1.xml",
             concat(R"(<movieclip><animation name="male_own_walk_1">
                 <node name="null"><children><node name="arm"/></children>
                 <tracks><track name="arm">)",
                    frames(5, "<a>2</a><d>2</d>"), R"(</track></tracks></node>
                 <node name="arm"><children><node name="walk_prop"/><node name="null"/><node name="arm"/></children>
                 <tracks><track name="walk_prop">)",
                    frames(2, "<a>1</a><d>1</d><tx>1</tx>"), R"(</track></tracks></node>
                 </animation><spritesheet>
                 <sprite name="male_own_walk_1_head_child0">)",
                    box, R"(</sprite>
                 <sprite name="male_own_jump_1_head_child0">)",
                    box, R"(</sprite>
                 <sprite name="male_own_walk_1_tail_child0">)",
                    box, R"(</sprite>
                 <sprite name="walk_prop">)",
                    box, "</sprite></spritesheet></movieclip>"));
    // The second clip of the name is made from what the first read, and must come out the same.
    const auto first = images().getGPUMovieClip("male_own_walk_1");
    platform.turn();
    const auto again = images().getGPUMovieClip("male_own_walk_1");
    for (const auto& clip : {first, again}) {
        ASSERT_EQ(clip->list.size(), 2U);
        const GPUMovieClip& prop = *clip->list[0];
        EXPECT_EQ(prop.name, "walk_prop");
        // The prop's own two frames are lengthened to the five of the track above it.
        ASSERT_EQ(prop.frames->count(), 5);
        const auto last = prop.frames->at(4);
        // The outer scale of 2 times the prop's 1 gives 2, and the prop's shift of 1 is scaled
        // along to 2.
        EXPECT_EQ(std::vector(last.begin(), last.end()), (std::vector<float>{2, 0, 0, 2, 0, 2, 0, 0}));
        // The box as fractions of the sheet is 4/8, 0/8, 4/8 and 2/8, followed by its size of 4 by
        // 2. Values not listed here are zero.
        EXPECT_EQ(prop.uvs, (std::array<float, 12>{0.5, 0, 0.5, 0.25, 4, 2, 1, 1}));
        EXPECT_EQ(prop.bitmapScaleX, 4);
        // The offset of 1, 2 in the file is applied with its sign turned.
        EXPECT_EQ(clip->list[1]->offset, (Point{-1, -2}));
        EXPECT_TRUE(prop.texture);
    }
    EXPECT_NE(first->list[0], again->list[0]) << "each clip moves its parts by its own frames";
}

TEST_F(Characters, SpoiltFilesAreLoggedAndLeaveTheClipEmpty) {
    LogCapture log;
    putAsset("images_mobile/anims/male_red_000.xml", "<movieclip><");
    // The female look keeps its built description, so here the motion data alone is spoilt, with a
    // bad entry and a line that is too short.
    putAsset("images_mobile/anims/female.motion", "walk_head_child0 0 0 0 99\nshort");
    // After the two spoilt looks come a look without files, a name that leads out of the folder
    // and an empty one.
    for (const char* name : {"male_red_walk_000", "female_red_walk_000", "male_no_walk_999", "../x_walk", ""}) {
        // Cleared for each name, so that every one of them has to log an error of its own.
        log.errors.clear();
        const auto clip = images().getGPUMovieClip(name);
        platform.turn();
        EXPECT_TRUE(clip->list.empty() && !log.errors.empty()) << name;
    }
}

TEST_F(Characters, StatesResolveAndReuseTheirClips) {
    const auto walker = figure("male_red_000", {"idle1", "idle2", "walk"});
    // Asked before the first setMove, when no state has been chosen yet.
    EXPECT_FALSE(walker->collision(0, 0));
    // The highlight is set before the walk is shown, and the clip that appears later must still
    // carry it.
    walker->highlight();
    walker->setMove(State::MOVE_RIGHT);
    // Kept to compare by address: each return to the walk must show this very clip, not a new one.
    const GPUMovieClip* walk = shown(*walker);
    EXPECT_EQ(walk->colorVec[0], 1);

    std::set<State> idles;
    // Standing picks one of the two idles, and both must turn up. If the picks are even and
    // independent, 20 rounds miss one of them about once in 500,000 runs.
    for (int i = 0; i < 20; ++i) {
        walker->setMove(State::STAND);
        const State idle = walker->currentAnimationStatus();
        walker->setMove(State::IDLE);
        // Asking for IDLE while already idle must keep the idle that was picked.
        EXPECT_EQ(walker->currentAnimationStatus(), idle);
        idles.insert(idle);
        walker->setMove(State::MOVE_RIGHT);
        EXPECT_EQ(shown(*walker), walk);
    }
    EXPECT_EQ(idles, (std::set{State::IDLE1, State::IDLE2}));

    walker->setMove(State::WAVE);
    walker->setMove(State::WAVE, 1);
    EXPECT_EQ(walker->currentAnimationStatus(), State::WAVE);
    // No clip was registered for waving, so the state changes while the walk stays on show.
    EXPECT_EQ(shown(*walker), walk);
    // Direction 1 mirrors the figure.
    EXPECT_EQ(walker->scaleX(), -1);

    // A figure that is gone, but still listed where it stood, must not come back.
    walker->destroy();
    walker->setMove(State::MOVE_RIGHT);
    EXPECT_EQ(walker->numChildren(), 0);
}

// With SKELVANE_GALLERY set to a folder, this leaves its filmstrip there.
TEST_F(Characters, TheEngineDrawsThemWalkingWavingAndJumpingEitherWay) {
    constexpr int SHOTS = 9;
    constexpr int CELL = 128;
    constexpr std::uint32_t WALL = 0xCFE3C0;
    const std::pair<const char*, State> rows[] = {{"male_red_000", State::MOVE_LEFT},
                                                  {"female_orange_006", State::WAVE},
                                                  {"keepling_white_001", State::JUMP},
                                                  {"courier1", State::MOVE_RIGHT}};
    context->engine().setColor(WALL);
    const auto layer = context->engine().getLayer(LayerType::MOVIECLIP, BlendType::SCREEN);
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (const int direction : {-1, 1}) {
            const auto holder = makeRef<DisplayObject>();
            const auto actor = figure(rows[row].first, {"walk", "wave", "jump"});
            actor->setMove(rows[row].second, direction);
            holder->addChild(actor);
            // Centres the pair at x 64 and 192, the middles of two neighbouring cells, with the
            // feet 4 pixels above the lower edge of the row.
            holder->setPosition(CELL + direction * CELL / 2.0, (row + 1) * CELL - CharacterAnimation::FEET_Y - 4);
            layer->addChild(holder);
        }
    }
    platform.testStage().useRealGpu();

    // Nine shots across and two strips for each of the four looks, one per direction: 1152 by 1024
    // pixels.
    Bitmap strip(SHOTS * CELL, 2 * CELL * std::ssize(rows));
    Bitmap previous;
    for (int shot = 0; shot < SHOTS; ++shot) {
        platform.frame(4);
        const Bitmap screen = platform.testStage().screenshot();
        for (int row = 0; row < std::ssize(rows); ++row) {
            int drawn = 0;
            int moved = 0;
            int unmirrored = 0;
            for (int y = row * CELL; y < (row + 1) * CELL; ++y) {
                for (int x = 0; x < CELL; ++x) {
                    const bool isFigure = screen.at(x, y).rgb() != WALL;
                    drawn += isFigure;
                    moved += screen.at(x, y) != previous.at(x, y);
                    // Compares each pixel with its mirror image in the right cell: x 0 with 255,
                    // and x 127 with 128. Only figure against wall counts, not the exact colour.
                    unmirrored += isFigure != (screen.at(2 * CELL - 1 - x, y).rgb() != WALL);
                }
            }
            EXPECT_GT(drawn, 2000) << rows[row].first;
            EXPECT_GT(moved, 100) << rows[row].first;
            // Allows a little difference at the edges: of 2400 drawn pixels, fewer than 120 may
            // lack their counterpart.
            EXPECT_LT(unmirrored, drawn / 20) << rows[row].first;
            for (const int side : {0, 1}) {
                Bitmap cell(CELL, CELL);
                // The negative shift brings the wanted cell to the corner, and the small bitmap
                // cuts off the rest. Row 2, side 1 is taken from 128, 256 and lands in the strip
                // at y 5 * 128 = 640.
                cell.draw(screen, -side * CELL, -row * CELL);
                strip.draw(cell, shot * CELL, (2 * row + side) * CELL);
            }
        }
        previous = screen;
    }
    // The point 74, 138 lies ten pixels below the first row, near the top of the second row's
    // cell.
    EXPECT_FALSE(layer->hitTest(CELL / 2.0 + 10, CELL + 10)) << "the ground below a figure is not the figure";
    if (const char* folder = std::getenv("SKELVANE_GALLERY"))
        writeFile(concat(folder, "/filmstrip.png"), strip.encodePng());
}

}  // namespace
}  // namespace test
