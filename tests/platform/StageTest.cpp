/*
 * Checks bitmap drawing, copying and PNG decoding, and how pointer and key events pass between an
 * overlay view and the game. The view is asked first, and whether it takes the press decides who
 * gets the moves and the release.
 */
#include <gtest/gtest.h>

#include "platform/Overlay.h"
#include "support/TestPlatform.h"

namespace platform {
namespace {

TEST(Bitmap, SurvivesPngAndRefusesWhatIsCutShortOrHuge) {
    Bitmap picture(3, 2, Pixel::fromRgb(0xFF8000, 128));
    const Bitmap copy = picture;
    // The square covers columns 2 to 6 and rows -4 to 0, so clipping leaves just the pixel (2, 0).
    picture.draw(Bitmap(5, 5, Pixel::fromRgb(0x0000FF)), 2, -4);
    EXPECT_EQ(picture.at(2, 0).rgb(), 0x0000FFu);
    // Colours are stored multiplied by alpha: green 0x80 at alpha 128 becomes 128 * 128 / 255,
    // about 64.
    EXPECT_EQ(copy.at(2, 0), (Pixel{128, 64, 0, 128}));

    const std::string png = picture.encodePng();
    EXPECT_TRUE(std::ranges::equal(Bitmap::decodePng(png).value().pixels(), picture.pixels()));
    EXPECT_TRUE(std::ranges::equal(Bitmap::openPng(png).value().pixels(), picture.pixels()));
    const std::string huge = Bitmap(Bitmap::MAX_SIDE + 1, 1).encodePng();
    for (const std::string& bytes : {std::string(), std::string("GIF89a"), png.substr(0, png.size() - 24), huge}) {
        EXPECT_FALSE(Bitmap::decodePng(bytes));
    }
}

// Takes the pointer in the top hundred rows, and every key.
struct Strip : OverlayView {
    void draw(Canvas&) override {}
    bool onPointer(const PointerEvent& event) override {
        ++heard;
        return event.y < 100;
    }
    bool onKey(const KeyEvent&) override { return true; }
    int heard = 0;
};

TEST(Overlay, WhoeverTakesAPressGetsTheRestOfIt) {
    test::TestPlatform platform;
    test::TestStage& stage = platform.testStage();
    int gamePointers = 0;
    int backKeys = 0;
    const Connection connection = stage.pointer.connect([&](const PointerEvent&) { ++gamePointers; });
    platform.host->onBackKey = [&] { ++backKeys; };
    auto strip = std::make_unique<Strip>();
    platform.overlay->add(*strip);

    stage.press({0, 500});
    stage.release({0, 50});
    EXPECT_EQ(gamePointers, 2);
    stage.pressKey(Key::BACK);
    EXPECT_EQ(backKeys, 0);

    stage.press({0, 50});
    stage.moveTo({0, 500});
    // The three are the first press, which it turned down and so never heard the release of, this
    // press, and the move, which it gets although row 500 is outside its rows.
    EXPECT_EQ(strip->heard, 3);
    // The view goes away in mid-press; the release is still kept from the game, which never had
    // that press.
    strip = nullptr;
    stage.release({0, 500});
    EXPECT_EQ(gamePointers, 2);
    stage.pressKey(Key::BACK);
    EXPECT_EQ(backKeys, 1);
}

}  // namespace
}  // namespace platform
