#include <regex>

#include "AssetsTest.h"
#include "utils/Utils.h"
#include "vantor/display/GPUMovieClip.h"
#include "vantor/display/MovieClip.h"

namespace test {
namespace {

using namespace skv;
namespace fs = std::filesystem;

// One asset of the built set: its kind ("character", "sound" or the pack pictures.txt names), its name, and the size
// that the asset build recorded for a picture.
struct Asset {
    std::string kind;
    std::string name;
    std::vector<std::string> size;
};

std::vector<Asset> builtAssets() {
    std::vector<Asset> assets;
    for (const std::string& row : platform::split(platform::trim(readFile(assetsFolder() + "/pictures.txt")), "\n")) {
        auto cells = platform::split(row, "\t");
        assets.push_back({cells[1], cells[0], {cells.begin() + 2, cells.end()}});
    }
    for (const auto& file : fs::directory_iterator(assetsFolder() + "/images_mobile/anims")) {
        if (file.path().extension() == ".xml" && readFile(file.path()).starts_with("<movieclip>")) {
            assets.push_back({"character", file.path().stem()});
        }
    }
    const fs::path sounds = assetsFolder() + "/sounds_mobile_wav";
    for (const auto& file : fs::recursive_directory_iterator(sounds)) {
        if (file.is_regular_file())
            assets.push_back({"sound", file.path().lexically_relative(sounds).replace_extension()});
    }
    return assets;
}

class BuiltAssets : public AssetsTest {
protected:
    BuiltAssets() { context->soundManager().setMusicEnabled(true); }

    void pictureLoads(const Asset& asset) {
        // The folders in which a phone asks for the pages of the built-in atlases.
        static const std::map<std::string, std::string> FOLDERS = {
            {"floors", "/"},
            {"goods", "/"},
            {"house", "/paralax/"},
            {"desert", "/paralax/"},
            {"farm", "/paralax/"},
            {"achievements", "/achievements/"},
            {"premiumfloors", "/premiumfloors/"},
        };
        const double width = std::stod(asset.size.at(0));
        if (asset.kind == "fronts") {
            EXPECT_GT(images().getFloorFront(asset.name)->width(), 1);
            return;
        }
        Ref<Sprite> sprite;
        if (asset.kind == "anims") {
            sprite = images().getAnimation(asset.name);
        } else if (FOLDERS.contains(asset.kind)) {
            sprite =
                images().getCompressedSprite(Utils::getBasename(asset.name), "textures_ios" + FOLDERS.at(asset.kind));
        } else {
            sprite = images().getSprite(asset.name);
        }
        if (asset.kind == "anims" || asset.kind == "png") platform.frame();
        ASSERT_TRUE(sprite->frame());
        EXPECT_EQ(sprite->width(), width);
        EXPECT_EQ(sprite->height(), std::stod(asset.size.at(1)));
    }

    // Every clip of the look, with the prop of an expert or a courier in its place, and the look's portrait.
    void characterLoads(const std::string& look) {
        const bool courier = look.starts_with("courier");
        const bool expert = look.starts_with("keepling");
        std::vector<std::string> kinds = {"idle1", "walk", "wave", "jump", "idle2"};
        kinds.resize(courier ? 2 : expert ? 4 : 5);
        for (const std::string& kind : kinds) {
            std::string name = look;
            name.insert(std::min(name.rfind('_'), name.size()), "_" + kind);
            const auto clip = images().getGPUMovieClip(name);
            platform.turn();
            ASSERT_GE(clip->list.size(), 13U) << name;
            EXPECT_EQ(clip->list[courier ? 6 : 0]->name.ends_with("_prop"), courier || expert) << name;
        }
        EXPECT_GT(images().getSprite(look + "_avatar")->height(), 90);
    }

    void soundPlaysAndEndsOnce(const std::string& id) {
        RecordingAudio& audio = platform.recordingAudio();
        const auto finished = recordEvents(*context->soundManager().startSound(id), {SkelEvents::SOUND_FINISHED});
        platform.turn(5);
        EXPECT_EQ(audio.playing(), std::vector{id});
        platform.turn(5 * MINUTE);
        EXPECT_EQ(finished->types.size(), 1U);
    }
};

TEST_F(BuiltAssets, EveryPictureFrontAnimationCharacterAndSoundLoadsThroughTheRealLoaders) {
    platform.frame(2);
    std::map<std::string, int> counts;
    for (const Asset& asset : builtAssets()) {
        SCOPED_TRACE(asset.kind + " " + asset.name);
        // Only the server has these.
        if (asset.kind == "none") continue;
        if (asset.kind == "character") {
            ++counts["character"];
            characterLoads(asset.name);
        } else if (asset.kind == "sound") {
            ++counts[asset.name.starts_with("intro/") ? "intro cue" : "sound"];
            soundPlaysAndEndsOnce(asset.name);
        } else {
            ++counts["picture"];
            pictureLoads(asset);
        }
    }
    EXPECT_FALSE(images().isThereWaitingToBeCreatedData());
    EXPECT_GT(counts["picture"], 500);
    EXPECT_GE(counts["character"], 53);
    // The game's own sounds, and the cues of the intro film, which lie in a folder of their own.
    EXPECT_EQ(counts["sound"], 59);
    EXPECT_EQ(counts["intro cue"], 4);
    EXPECT_EQ(platform.recordingAudio().played.size(), 59U + 4U);
}

struct Sheet {
    fs::path description;
    std::string text;
    platform::Bitmap picture;
};

// Each description of the folder, with the sheet of its name.
std::vector<Sheet> sheetsIn(const std::string& folder) {
    std::vector<Sheet> sheets;
    for (const auto& file : fs::directory_iterator(assetsFolder() + folder)) {
        if (file.path().extension() != ".xml") continue;
        fs::path sheetPath = file.path();
        const auto picture = platform::Bitmap::decodePng(readFile(sheetPath.replace_extension(".png")));
        if (!picture) throw std::runtime_error("no sheet " + sheetPath.string());
        sheets.push_back({file.path(), readFile(file.path()), *picture});
    }
    return sheets;
}

// Animations and residents alike: the build keeps what it made in a cache from run to run, and a sheet from an earlier
// way of packing must never meet a description of the new one.
TEST(BuiltAnimations, EveryFrameLiesOnItsOwnSheet) {
    const std::regex box(R"re(<dimension x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)")re");
    int frames = 0;
    for (const auto& [path, description, sheet] : sheetsIn("/images_mobile/anims")) {
        for (std::sregex_iterator it(description.begin(), description.end(), box), end; it != end; ++it, ++frames) {
            EXPECT_LE(std::stoi((*it)[1]) + std::stoi((*it)[3]), sheet.width()) << path;
            EXPECT_LE(std::stoi((*it)[2]) + std::stoi((*it)[4]), sheet.height()) << path;
        }
    }
    EXPECT_GT(frames, 100);
}

// Words drawn smaller, or at a fraction of a pixel, are sampled a hair outside their glyphs now and then, and the
// texture repeats: past a sheet's edge that reads its far side. What lies one texel round a glyph, wrapped so, must be
// the glyph's own edge, or a speck of another shows beside it.
TEST(BuiltFonts, OneTexelRoundEveryGlyphRepeatsItsOwnEdge) {
    const std::regex glyph(R"re(<char id="(\d+)" x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)")re");
    int glyphs = 0;
    for (const auto& [path, description, sheet] : sheetsIn("/images_mobile/fonts")) {
        const int width = sheet.width();
        const int height = sheet.height();
        for (std::sregex_iterator it(description.begin(), description.end(), glyph), end; it != end; ++it, ++glyphs) {
            const int left = std::stoi((*it)[2]);
            const int top = std::stoi((*it)[3]);
            const int right = left + std::stoi((*it)[4]);
            const int bottom = top + std::stoi((*it)[5]);
            int strays = 0;
            for (int y = top - 1; y <= bottom; ++y) {
                for (int x = left - 1; x <= right; ++x) {
                    if (y >= top && y < bottom && x >= left && x < right) continue;
                    const platform::Pixel own =
                        sheet.at(std::clamp(x, left, right - 1), std::clamp(y, top, bottom - 1));
                    strays += sheet.at((x + width) % width, (y + height) % height) != own;
                }
            }
            EXPECT_EQ(strays, 0) << path.stem() << ", glyph " << (*it)[1];
        }
    }
    EXPECT_GT(glyphs, 1000);
}

}  // namespace
}  // namespace test
