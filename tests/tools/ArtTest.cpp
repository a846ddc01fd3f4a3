/*
 * Checks the art tools from text to pixels: placeholders filled from a table of values, rectangles
 * packed into atlas pages, and whole picture builds run on a small content folder. The first two
 * need no files and compare results directly. PictureBuild writes its content, calls buildPictures
 * and reads back the list and the textures it left, so a second build within one test meets the
 * cache of the first.
 */
#include "art/PictureStep.h"
#include "art/Placeholders.h"
#include "core/Atlas.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace tools {
namespace {

TEST(Placeholders, FillValuesArithmeticColoursAndChoices) {
    const Variables values{{"w", "20"}, {"i", "4"}, {"main", "#888"}, {"red", "#f00"}};
    // With w at 20, -w/8+3 is 0.5 and w-5-5 is 10, so minus groups from the left. Angles are in
    // degrees: 30 * cos(60) is 15. The last row picks by i and wraps round: 4 among three choices
    // is number 1, red, and 4 among two is number 0, which is itself filled to 21.
    const std::pair<const char*, const char*> cases[] = {
        {"M{w-8},{-w/8+3}", "M12,0.5"},
        {"{2+3*(w-18)} {w-5-5} {w%3}", "8 10 2"},
        {"{max(w,30)*cos(60)} {sin(180)}", "15 0"},
        {"{main} {main:shade} {#888:light}", "#888 #706b6c #aeada9"},
        {"{a|red|c} {{w+1}|b}", "#f00 21"},
    };
    for (const auto& [text, filled] : cases) {
        EXPECT_EQ(fillPlaceholders(text, values), filled);
    }
    for (const char* bad : {"{h}", "{w+}", "{main+1}", "{1/0}", "{w:shade}", "{tan(1)}", "w}"}) {
        EXPECT_THROW(fillPlaceholders(bad, values), std::runtime_error) << bad;
    }
}

TEST(Atlas, PlacesEveryItemOnceApartAndInsideItsPage) {
    std::vector<AtlasItem> items;
    for (int i = 0; i < 90; ++i) {
        // Widths run from 1 to 60 and heights from 1 to 50, scattered but the same in every run;
        // six of the 90 must lie at the top.
        items.push_back({1 + i * 37 % 60, 1 + i * 11 % 50, i % 15 == 0});
    }
    std::size_t placed = 0;
    for (const AtlasPage& page : packAtlas(items, 128)) {
        // One pixel wider and higher than the page, since the loops below also mark the column and
        // row just past a box. Boxes must therefore lie a pixel apart: after one 10 wide at x 0
        // the next may start at 11, while at 10 both would mark column 10.
        Image taken(page.width + 1, page.height + 1);
        for (const auto& [item, box] : page.places) {
            ++placed;
            ASSERT_LE(box.x + box.width, std::min(page.width, 128));
            ASSERT_LE(box.y + box.height, std::min(page.height, 128));
            EXPECT_TRUE(box.y == 0 || !items[item].atTop);
            for (int y = box.y; y <= box.y + box.height; ++y) {
                for (int x = box.x; x <= box.x + box.width; ++x) {
                    ASSERT_EQ(taken.at(x, y).a++, 0);
                }
            }
        }
    }
    EXPECT_EQ(placed, items.size());
}

TEST(Atlas, PagesAreNoLargerThanTheirItemsNeed) {
    struct Case {
        int count;
        AtlasItem item;
        std::vector<std::pair<int, int>> pages;
    };
    // Two items of 30 and their gap take 61 of 64, four take 123 of 128. So ten go as 2 x 4 on 64
    // x 128 and the last two on 32 x 64: 10240 pixels against 16384.
    const Case cases[] = {
        {1, {100, 20}, {{128, 32}}},
        // One page of 128 x 128 would hold all ten, two smaller ones hold them in less.
        {10, {30, 30}, {{64, 128}, {32, 64}}},
        // No gap is left beyond a page's edges.
        {16, {30, 30}, {{128, 128}}},
        {20, {30, 30}, {{128, 128}, {64, 64}}},
    };
    for (const Case& test : cases) {
        const std::vector<AtlasItem> items(test.count, test.item);
        std::vector<std::pair<int, int>> sizes;
        for (const AtlasPage& page : packAtlas(items, 128)) sizes.emplace_back(page.width, page.height);
        EXPECT_EQ(sizes, test.pages) << test.count << " of " << test.item.width << " x " << test.item.height;
    }
}

class PictureBuild : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(_root); }

    // Writes all the content afresh but leaves cache and assets alone, so a second call shows what
    // the cache makes of a change.
    void build(const std::string& pictures, const std::string& tileColour = "#f00") {
        writeFile(_build.content / "art/style.css", "");
        writeFile(_build.content / "art/people/rig.xml", "<rig/>");
        writeFile(_build.content / "art/people/looks.xml", "<looks/>");
        // The tile brings its own main colour, which a use of it can override with data-main.
        writeFile(_build.content / "art/kit.svg",
                  R"(<svg><defs><g id="palette"/><g id="tile" data-main=")" + tileColour +
                      R"("><rect width="1" height="1" fill="{main}"/></g></defs></svg>)");
        writeFile(_build.content / "art/sheet.svg", "<svg data-pack='atf'>" + pictures + "</svg>");
        buildPictures(_build);
    }

    // The red and blue of a 1 x 1 texture.
    std::pair<int, int> colourOf(const std::string& name) const {
        // The deflated pixels start after the first 16 bytes.
        const Image image = Image::inflated(1, 1, readFile(_build.assets / "textures_pc" / (name + ".atf")).substr(16));
        return {image.at(0, 0).r, image.at(0, 0).b};
    }

    // The process id keeps runs at the same time out of each other's folders.
    const Path _root = std::filesystem::temp_directory_path() / ("skelvane-art-" + std::to_string(getpid()));
    const Build _build{_root / "content", _root / "assets", _root / "cache"};
};

TEST_F(PictureBuild, SlicesPicturesAndFollowsAChangedPieceThroughTheCache) {
    // The column named - yields no picture; b is the pixel at x 2, where the use sets its own
    // blue.
    const std::string strip = R"(<svg data-name="strip" width="3" height="1" data-columns="a=1 -=1 b=1">
                                     <use href="#tile"/><use href="#tile" x="2" data-main="#00f"/></svg>)";
    build(strip);
    EXPECT_EQ(readFile(_build.assets / "pictures.txt"), "strip_a\tatf\t1\t1\nstrip_b\tatf\t1\t1\n");
    EXPECT_EQ(colourOf("strip_a"), std::pair(255, 0));
    EXPECT_EQ(colourOf("strip_b"), std::pair(0, 255));
    // The sheet stays the same and the tile in kit.svg alone changes, so a cache that looked at
    // the sheet only would give the old red again.
    build(strip, "#f0f");
    EXPECT_EQ(colourOf("strip_a"), std::pair(255, 255));
}

TEST_F(PictureBuild, AFaultNamesItsSheetAndPicture) {
    for (const std::string rest : {
             "width='1' height='1'><use href='#nothing'/></svg>",
             "width='1' height='1'><g id='loop'><use href='#loop'/></g></svg>",
             "width='1' height='1'><image href='emoji:x' width='1' height='1'/></svg>",
             "width='1' height='1' data-pack='nowhere'/>",
             "width='1'/>",
             "width='1' height='1'/><svg data-name='a/b' data-pack='big' width='1' height='1'/>",
         }) {
        try {
            build("<svg data-name='a_b' " + rest);
            ADD_FAILURE() << rest;
        } catch (const std::runtime_error& error) {
            // The search text ends at a, so it fits a_b as well as the a/b of the last case.
            EXPECT_NE(std::string(error.what()).find("sheet.svg: a"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace tools
