// The readers of pictures, sounds, animations, fonts and texts.

#include <filesystem>

#include "assets/characters/CharacterClips.h"
#include "assets/images/AssetLoader.h"
#include "assets/images/FloorFrontLoader.h"
#include "assets/images/FrameAnimations.h"
#include "assets/images/SpriteLibrary.h"
#include "assets/movie/Movie.h"
#include "fuzz/Target.h"
#include "platform/CompressedTexture.h"
#include "platform/Deflate.h"
#include "platform/Wav.h"
#include "support/TestContext.h"
#include "ui/SkelSprite.h"
#include "vantor/text/FontMetrics.h"
#include "vantor/text/TextStyles.h"

namespace fuzz {
namespace {

using namespace skv;
namespace CompressedTexture = platform::CompressedTexture;

// The most that a seed takes of a packaged file. The cut falls wherever byte 2,000 is, so a seed
// may end in the middle of an element.
constexpr std::size_t SEED_BYTES = 2000;

// Two symbols, one inside the other: "a" runs for 20 frames and shows "b" from frame 1 to 15, with
// keys at 2 and 14, so that a pose between the keys has to be worked out in a nested symbol.
constexpr const char* MOVIE = R"(<movie rate="30"><symbol name="a" width="9" height="9" frames="20">
<child picture="p" x="5"/><child name="n" symbol="b" from="1" to="15" y="1"><key frame="2" x="0" alpha="0"/>
<key frame="14" scale="2" rotation="9" ease="in"/></child></symbol>
<symbol name="b" frames="5"><child picture="p" pivot-x="4"/></symbol></movie>)";
constexpr const char* CHARACTER = R"(<movieclip><spritesheet><sprite name="instance1">
<dimension x="0" y="0" width="8" height="8"/><offset x="1" y="1"/></sprite><sprite name="male_red_walk_000_head_child0"/>
</spritesheet><animation name="male_red_walk_000"><node name="root"><children><node name="arm"/></children></node>
<node name="arm"><children><node name="instance1"/></children><tracks><track name="instance1">
<frame><a>1</a><d>1</d><tx>2</tx></frame></track></tracks></node></animation></movieclip>)";
constexpr const char* ATLAS = R"({"frames":[{"filename":"a.png","frame":{"x":0,"y":0,"w":8,"h":8},
"spriteSourceSize":{"x":0,"y":0,"w":8,"h":8}}]})";
constexpr const char* FONT =
    "info size=12 outline=1\ncommon lineHeight=14 base=9\nchar id=65 x=1 y=1 width=8 height=9\n";

std::string packaged(const std::string& name) {
    return test::readFile(test::assetsFolder() + '/' + name).substr(0, SEED_BYTES);
}

// The order in which the ways are added gives each its number, the first byte of an input. A way
// put in anywhere but at the end sends stored inputs to other readers.
class Assets final : public Switchboard {
public:
    Assets() {
        // The inputs overwrite packaged files, so the game reads from a copy, and the real folder
        // stays as it was for the seeds.
        std::filesystem::copy(test::assetsFolder(), _assets.path(), std::filesystem::copy_options::recursive);
        *_platform.files = platform::Files(_assets.path(), _storage.path());
        _context = makeRef<test::TestContext>(_platform);
        addDecoders();
        addFileReaders();
    }
    // Ends the engine while the platform and both folders still stand, as the members go after
    // this body.
    ~Assets() override { _context->engine().destroy(); }

private:
    // These readers take their bytes straight from the input, with no file between.
    void addDecoders() {
        const Bitmap picture(8, 4, platform::Pixel::fromRgb(0xE0A030, 200));
        add({picture.encodePng()}, [](const std::string& bytes) {
            Bitmap::decodePng(bytes);
            if (const auto lazy = Bitmap::openPng(bytes)) lazy->at(0, 0);
        });
        add({CompressedTexture::encode(picture)},
            [](const std::string& bytes) { CompressedTexture::decode(bytes, Bitmap::MAX_SIDE); });
        add({platform::deflateRaw(MOVIE)}, [](const std::string& bytes) { platform::inflateRaw(bytes, 1 << 20); });
        add({packaged("sounds_mobile_wav/keeplings_emotions/voice_ok1.wav")}, [](const std::string& bytes) {
            std::array<std::int16_t, 64> samples{};
            if (const auto sound = platform::Wav::fromBytes("sound", bytes)) {
                // Besides the start, the places to read from are numbers that the sound itself
                // reports, so a mutated length is used as a position too. The buffer holds 64
                // samples at each of them.
                for (const auto frame : {std::int64_t{0}, sound->frames(), sound->duration()})
                    sound->read(frame, samples);
            }
        });
        add({"walk_head 1 0 0 1\n" + std::string(32, '\0')}, readMotionTable);
        add({MOVIE}, [](const std::string& xml) {
            // In the seed, frame 0 is the first, 7 lies between the keys at 2 and 14, and
            // frameCount() gives 20, the number just after the last frame when counting from 0.
            if (const auto movie = Movie::parse(xml)) {
                for (const int frame : {0, 7, movie->frameCount()}) movie->poseAt(frame);
                movie->childrenAt(7);
                movie->pictures();
            }
        });
        add({FONT}, FontMetrics::fromText);
        const std::string font = packaged("images_mobile/fonts/button.xml");
        // The cut may have left half an element at the end. Everything from the last closed
        // element's end mark on is dropped, and the mark is put back together with the closing
        // tags, so that the seed is whole XML again.
        add({font.substr(0, font.rfind("/>")) + "/></chars></font>"}, FontMetrics::fromXml);
        add({packaged("text_styles")}, parseTextStyles);
    }

    // These readers go by a file's name. Each input gets a loader made anew, as one that keeps
    // what it has read would not look at the changed file, but the context is shared by them all.
    void addFileReaders() {
        addFile("lang/Lockit_DE_DE.lockit", "1#+#Hallo ^ und ^\n2#+#Tschüss\n", [this] {
            const auto language = makeRef<Language>(*_platform.files, "DE_DE");
            // The seed has texts 1 and 2 but none for 0. The first has two ^ marks and the second
            // has none, while two values are handed over each time, the first of them a ^ itself.
            for (const int id : {0, 1, 2}) language->getText(id, "^", id);
        });
        addFile("textures_xml/desert.xml", {},
                [this] { makeRef<SpriteLibrary>(*_context)->getSprite("paralax/stage5_desert", "textures_pc/"); });
        addFile("textures_xml/big/big204.json", ATLAS, [this] {
            // Held by name, so that the loader is still there when the turn runs the work it has
            // posted.
            const auto loader = makeRef<AssetLoaderCompressed>(*_context, "big204");
            _platform.turn();
        });
        addFile("textures_xml/fronts/front_diner.xml", {},
                [this] { FloorFrontLoader(*_context, "front_diner").getElements(); });
        addFile("images_mobile/anims/female_light.xml", {}, [this] {
            const auto animations = makeRef<FrameAnimations>(*_context);
            animations->getAnimation("female_light");
            _platform.turn();
            // Comes after the turn, by which time the work that the request posted has been run.
            animations->buildOne();
        });
        addFile("images_mobile/anims/male_red_000.xml", CHARACTER, [this] {
            const auto clips = makeRef<CharacterClips>(*_context);
            clips->getGPUMovieClip("male_red_walk_000");
            _platform.turn();
        });
    }

    // The input takes the place of a packaged file, which is the seed unless one is given.
    void addFile(const std::string& name, const std::string& seed, std::function<void()> read) {
        // The seed is read here, once, from the real folder. The copy keeps an input's bytes until
        // this way is picked again.
        add({seed.empty() ? packaged(name) : seed}, [this, name, read](const std::string& bytes) {
            test::writeFile(_assets.path() + '/' + name, bytes);
            read();
        });
    }

    // The members go in reverse order: the context before the platform it was made with, and the
    // platform before the folders that its files lie in.
    test::TempFolder _assets;
    test::TempFolder _storage;
    test::TestPlatform _platform;
    Ref<test::TestContext> _context;
};

}  // namespace

std::unique_ptr<Target> assets() {
    return std::make_unique<Assets>();
}

}  // namespace fuzz
