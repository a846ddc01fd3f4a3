/*
 * Checks text from font metrics up to pixels on the screen. The layout tests write a tiny font
 * into a temporary folder, so row widths and positions can be worked out by hand; their fields
 * stay empty until `platform.turn` lets the font arrive. The font tests use the real files
 * instead, and switch styles and languages through the engine's font manager. Between them stand
 * tests of the metrics reader and the rectangle packer, which need no engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>
#include <optional>

#include "support/EngineTest.h"
#include "support/EventRecorder.h"
#include "support/LogCapture.h"
#include "vantor/text/FontManager.h"
#include "vantor/text/MaxRectPacker.h"
#include "vantor/text/TextField.h"

namespace vantor {
namespace {

// Lays out in a font whose letters step 10 pixels, its space 6 and its rows 20.
class TextLayoutTest : public test::EngineTest {
protected:
    // Members are initialised before this body runs, so `realFiles` already holds the engine's
    // first file store when `platform.files` is replaced here.
    TextLayoutTest() {
        std::filesystem::create_directories(folder.path() + "/images_mobile/fonts");
        platform.files = std::make_shared<platform::Files>(folder.path(), folder.path());
        // A step is the width plus 1: 5 + 1 = 6 for the space, 9 + 1 = 10 for the rest. The line
        // ends and the blanks around `=` differ on purpose between entries, and the reader has to
        // take both.
        std::string metrics = "common lineHeight=20\r\nchar id=32 width=5 height=20\n";
        // The font ends at `z`, so a letter such as `é` has no glyph in it.
        for (int code = '!'; code <= 'z'; ++code)
            metrics += platform::concat("char id=", code, " width = 9 height=20\n");
        platform.files->write("images_mobile/fonts/plain.fnt", metrics);
        platform.files->write("images_mobile/fonts/plain.png", platform::Bitmap(16, 32).encodePng());
    }

    Ref<TextField> field(int width, int height, std::string_view text, std::string_view style = "plain") {
        return makeRef<TextField>(engine->fonts(), width, height, text, style, FontFormat::TXT_FORMAT);
    }

    // The text with a bar wherever a glyph stands lower than the one before.
    static std::string rowsOf(const TextField& field) {
        // Relies on one child per character, spaces included and line breaks left out, and on one
        // byte per character; otherwise child numbers and string positions would drift apart.
        std::string shown = field.text();
        std::erase(shown, '\n');
        // Goes from the end so that an inserted bar does not shift the positions still to be
        // looked at.
        for (int at = field.numChildren() - 1; at > 0; --at) {
            if (field.getChildAt(at)->y() > field.getChildAt(at - 1)->y()) shown.insert(at, "|");
        }
        return shown;
    }

    test::TempFolder folder;
    // The glyph renderer still refers to them.
    std::shared_ptr<platform::Files> realFiles = platform.files;
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndInsideLongWords) {
    // A width of 0 means no wrapping. A typed backslash and `n` breaks the row like a real line
    // break. A leading break gives no bar, since a bar needs a glyph above it. A word longer than
    // the box is split inside, and its row may stand out: eight letters take 8 * 10 - 1 = 79
    // pixels in a box of 60.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"abcdefghijkl", 60, "abcdefgh|ijkl"},
        {"xx abcdefghijkl", 60, "xx |abcdefg|hijkl"},
        {"aaa bbb ccc", 70, "aaa |bbb ccc"},
        {"aaa bbb ! ccc", 85, "aaa |bbb ! ccc"},
        {"aaa bbb ccc ddd", 65, "aaa |bbb |ccc ddd"},
        {"aaaa bbbb cccc\ndd ee ff gg", 100, "aaaa bbbb |cccc|dd ee ff gg"},
        {"\naaa bbb ccc", 70, "aaa |bbb ccc"},
        {R"(a\nb\nc)", 100, "a|b|c"},
        {"aaa bbb ccc\nd", 0, "aaa bbb ccc|d"},
    };
    for (const auto& [text, width, rows] : cases) {
        const auto wrapped = field(width, 0, text);
        platform.turn();
        EXPECT_EQ(rowsOf(*wrapped), rows);
    }
}

TEST_F(TextLayoutTest, WaitsForItsFontThenAlignsAndTurns) {
    const auto label = field(100, 70, "aaa \n");
    const auto abandoned = field(100, 70, "a");
    const auto heard = test::recordEvents(*label, {Event::LOADED});
    // Destroyed while its font is still on the way, the field must take no glyphs when the font
    // comes.
    abandoned->destroy();
    label->setVAlign(VAlign::BOTTOM);
    EXPECT_EQ(label->getRowsCount(), 0);

    platform.turn();
    EXPECT_EQ(heard->events.size(), 1U);
    EXPECT_EQ(abandoned->numChildren(), 0);
    // Three letters step 30, less the gap after the last: 29. The trailing space does not count.
    EXPECT_EQ(label->getRowWidth(0), 29);
    // Centred by default: (100 - 29) / 2 = 35.5, cut to 35. The trailing line break adds a second
    // row of 20, so text at the bottom starts at 70 - 40 = 30.
    EXPECT_EQ(label->textBounds().x, 35);
    EXPECT_EQ(label->textBounds().y, 30);
    label->setHAlign(HAlign::RIGHT);
    // On the right the row starts at 100 - 29 = 71.
    EXPECT_EQ(label->textBounds().x, 71);

    // Half a turn takes the aligned text from the box's last corner to its first.
    label->setRotation(std::numbers::pi);
    // The font is in by now, so the new text is laid out at once, without another turn.
    label->setText("a");
    // The sine of a floating-point pi is not exactly 0, hence the tolerance.
    EXPECT_NEAR(label->textBounds().x, 0, 1e-9);
    EXPECT_NEAR(label->textBounds().y, 0, 1e-9);
}

// Until the new style's font is in, the glyphs of the old one stay where they were aligned.
TEST_F(TextLayoutTest, KeepsItsAlignedGlyphsWhileTheFontOfANewStyleLoads) {
    // The new style is a copy of the old font under another name. The metrics agree, so the
    // position must be the same before, during and after loading.
    for (const char* extension : {".fnt", ".png"}) {
        const std::string plain =
            platform.files
                ->read(platform::Folder::APPLICATION, platform::concat("images_mobile/fonts/plain", extension))
                .value();
        platform.files->write(platform::concat("images_mobile/fonts/other", extension), plain);
    }
    const auto label = field(100, 70, "aaa");
    label->setVAlign(VAlign::BOTTOM);
    platform.turn();
    const auto placed = [&] { return std::pair(label->textBounds().x, label->textBounds().y); };
    // One row of 20 at the bottom of a box of 70 starts at 50.
    ASSERT_EQ(placed(), std::pair(35.0, 50.0));

    label->reset(100, 70, "other", "aaa");
    EXPECT_EQ(placed(), std::pair(35.0, 50.0));
    platform.turn();
    EXPECT_EQ(placed(), std::pair(35.0, 50.0));
}

TEST_F(TextLayoutTest, ReportsOverflowAndMissingGlyphs) {
    const auto label = field(60, 30, "abcdefghijkl é");
    platform.turn();
    // The first row holds eight letters, 79 wide, in a box of 60: 19 too many. Two rows take 40 of
    // a height of 30: 10 too many.
    EXPECT_EQ(label->overflow().x, 19);
    EXPECT_EQ(label->overflow().y, 10);
    EXPECT_EQ(label->missingGlyphs(), "é");
}

TEST_F(TextLayoutTest, AnUnreadableFontLeavesTheFieldEmpty) {
    // The capture has to exist before the field asks for its font, or the error would be missed.
    const test::LogCapture log;
    const auto label = field(100, 0, "a", "absent");
    platform.turn();
    EXPECT_EQ(label->getRowsCount(), 0);
    EXPECT_TRUE(log.hasError("absent"));
}

TEST(FontMetrics, OddEntriesCountAsZeroAndTheLaterGlyphWins) {
    const FontMetrics text = FontMetrics::fromText(
        "char id=65 x=9\nchar id=65 x=\"a b\" y=-3,4 width height=7\nchar id=-1 x=2\nkerning id=66\nchar ==");
    // The second entry for 65 replaces the first whole: its quoted `a b` is no number and gives 0,
    // not the earlier 9. `-3,4` is read up to the comma, and the height behind a `width` without a
    // value comes out as 0.
    EXPECT_EQ(text.chars.at('A').srcX, 0);
    EXPECT_EQ(text.chars.at('A').srcY, -3);
    EXPECT_EQ(text.chars.at('A').srcH, 0);
    // The id -1 stands for the default glyph. The kerning line makes no glyph, so `B`, number 66,
    // is absent.
    EXPECT_EQ(text.defaultChar.srcX, 2);
    EXPECT_FALSE(text.chars.contains('B'));

    const FontMetrics xml = FontMetrics::fromXml("<f><chars><char id='65' x='3.9' y='no'/></chars></f>").value();
    // With no common entry the height falls back to 32, and `3.9` is cut to 3. Markup that is
    // never closed gives no metrics at all.
    EXPECT_EQ(xml.fontHeight, 32);
    EXPECT_EQ(xml.chars.at('A').srcX, 3);
    EXPECT_FALSE(FontMetrics::fromXml("<f><chars>"));
}

TEST(MaxRectPacker, FillsTheBinWithoutOverlap) {
    using Cell = MaxRectPacker::Cell;
    MaxRectPacker packer(128, 128);
    std::vector<Cell> placed = {*packer.quickInsert(10, 10), *packer.quickInsert(10, 10)};
    // The second cell goes straight below the first.
    EXPECT_EQ(placed[1], (Cell{0, 10, 10, 10}));
    // Widths run from 5 to 17 and heights from 6 to 16: 5 by 6 first, then 12 by 11. As 13 and 11
    // share no factor, a pair of sizes returns only after 143 steps. The loop ends at the first
    // cell that finds no room.
    for (int n = 0; const auto cell = packer.quickInsert(5 + n * 7 % 13, 6 + n * 5 % 11); ++n) {
        ASSERT_TRUE(cell->right() <= 128 && cell->bottom() <= 128);
        for (const Cell& other : placed) {
            // Two cells are apart if one ends at or before the start of the other in x or in y;
            // shared edges are allowed. Testing each new cell against those before it covers all
            // pairs.
            ASSERT_TRUE(cell->x >= other.right() || other.x >= cell->right() || cell->y >= other.bottom() ||
                        other.y >= cell->bottom());
        }
        placed.push_back(*cell);
    }
    EXPECT_GT(placed.size(), 80U);
}

// Uses the game's own fonts.
class FontTest : public test::EngineTest {
protected:
    FontTest() { fonts.setCustomLanguages({"RU_RU", "KO_KO", "JA_JA", "ZH_ZH"}); }

    void loadStyles() { fonts.setTextStyles(*platform.files->read(platform::Folder::APPLICATION, "text_styles")); }
    void speak(std::string_view language) {
        // Setting the language and then calling `change` is what moves existing fields to the new
        // font.
        fonts.setLanguage(language);
        fonts.change();
    }
    static VantorTexture* textureOf(const TextField& field, int glyph) {
        return field.getChildAt(glyph)->frame()->texture();
    }

    FontManager& fonts = engine->fonts();
};

TEST_F(FontTest, ALanguageChangeWaitsForTheStylesAndBringsThatLanguagesOwnFont) {
    const auto label = makeRef<TextField>(fonts, 0, 0, "Да z", "button");
    platform.turn();
    speak("RU_RU");
    // The styles are not there yet, so the field still uses a font without Cyrillic letters.
    EXPECT_EQ(label->missingGlyphs(), "Да");

    loadStyles();
    // Loading the styles is enough to apply the language chosen earlier; `speak` is not called
    // again.
    EXPECT_EQ(label->missingGlyphs(), "");
    EXPECT_EQ(textureOf(*label, 0), textureOf(*label, 1));
    // Glyph 2 is the space, so glyph 3 is the `z`, which comes from another sheet than the
    // Cyrillic letters.
    EXPECT_NE(textureOf(*label, 0), textureOf(*label, 3));

    const VantorTexture* russianSheet = textureOf(*label, 0);
    speak("KO_KO");
    EXPECT_NE(textureOf(*label, 0), russianSheet);
}

TEST_F(FontTest, AnUnknownStyleOrFormatStillGivesAFont) {
    const test::LogCapture log;
    loadStyles();
    EXPECT_TRUE(fonts.getFont("button", static_cast<FontFormat>(9)));
    speak("JA_JA");
    // The width is read right after creation with no turn between, so the fallback font must be at
    // hand at once.
    EXPECT_GT(makeRef<TextField>(fonts, 0, 0, "あ", "unheard_of")->getRowWidth(0), 10);
    EXPECT_TRUE(log.hasError("unheard_of"));
}

TEST_F(FontTest, LettersAndTheirOutlinesReachTheScreenInEveryScript) {
    loadStyles();
    const auto label = makeRef<TextField>(fonts, 300, 60, "", "button");
    label->setVAlign(VAlign::CENTER);
    addLayer()->addChild(label);

    const std::pair<const char*, const char*> samples[] = {
        {"EN_EN", "Dig deep"}, {"RU_RU", "Копать"}, {"KO_KO", "땅파기"}, {"JA_JA", "掘ります"}, {"ZH_ZH", "挖掘楼层"}};
    for (const auto& [language, text] : samples) {
        SCOPED_TRACE(language);
        speak(language);
        label->setText(text);
        platform.turn();

        const platform::Bitmap screen = picture();
        const Rectangle box = label->textBounds();
        std::map<std::uint32_t, int> inside;
        int strays = 0;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 300; ++x) {
                // The right and lower edges are exclusive. Inside the box, pixels are counted by
                // colour; outside it, any pixel unlike the background, sampled far away at 600,
                // 900, is a stray.
                if (x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height) {
                    ++inside[screen.at(x, y).rgb()];
                } else if (screen.at(x, y) != screen.at(600, 900)) {
                    ++strays;
                }
            }
        }
        // The two colours are checked apart, so losing one fails even if the other is drawn. A
        // colour that never occurred counts as 0.
        EXPECT_GT(inside[0xffffff], 40);
        EXPECT_GT(inside[0x2b1a12], 100);
        EXPECT_EQ(strays, 0);
    }
}

// A glyph's picture carries its bearings and advance, which a full-width stop or bracket leaves mostly blank; the
// drawn shapes are where the pixels are.
TEST_F(FontTest, TheDrawnShapesOfATextLieWhereItsPixelsAre) {
    loadStyles();
    const auto label = makeRef<TextField>(fonts, 300, 60, "", "button");
    label->setHAlign(HAlign::CENTER);
    label->setVAlign(VAlign::CENTER);
    addLayer()->addChild(label);

    // The number is the least blank space in pixels expected on both sides: 5 for texts that begin
    // and end with full-width marks.
    const std::tuple<const char*, const char*, double> samples[] = {
        {"EN_EN", "Dig, dig!", 0}, {"KO_KO", "땅파기.", 0}, {"JA_JA", "「掘ります。」", 5}, {"ZH_ZH", "“挖掘。”", 5}};
    for (const auto& [language, text, blank] : samples) {
        SCOPED_TRACE(language);
        speak(language);
        label->setText(text);
        platform.turn();

        const platform::Bitmap screen = picture();
        std::optional<int> first;
        int last = 0;
        for (int x = 0; x < 300; ++x) {
            for (int y = 0; y < 60; ++y) {
                if (screen.at(x, y) == screen.at(600, 900)) continue;
                if (!first) first = x;
                last = x;
                // One drawn pixel settles a column. Columns run left to right, so `first` keeps
                // the leftmost and `last` ends at the rightmost.
                break;
            }
        }
        ASSERT_TRUE(first);
        const Rectangle ink = label->inkBounds();
        EXPECT_NEAR(ink.x, *first, 1);
        // The right edge is exclusive while `last` is the final drawn column, hence the 1 added.
        EXPECT_NEAR(ink.right(), last + 1, 1);
        const Rectangle glyphs = label->textBounds();
        EXPECT_GE(ink.x - glyphs.x, blank);
        EXPECT_GE(glyphs.right() - ink.right(), blank);
    }
}

}  // namespace
}  // namespace vantor
