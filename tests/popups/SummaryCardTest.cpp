#include "popups/tutorial/TutorialSummaryWindow.h"
#include "support/UiTest.h"
#include "ui/Layout.h"
#include "vantor/display/Quad.h"
#include "vantor/text/TextField.h"

using namespace skv;

namespace {

class SummaryCard : public test::LanguagesUiTest {
protected:
    Ref<TutorialSummaryElement> card(int textId, double radians) {
        const auto made =
            makeRef<TutorialSummaryElement>(context, skv::SummaryCard{"tutorial_summary/4/1", textId, {0, 0}, radians});
        root->add(made, {100, 100});
        settle();
        return made;
    }
};

// A caption of one line still stands on the white card: the card reaches below the words, not just to the caption's
// height below the photo, which would leave the words half off its foot.
TEST_F(SummaryCard, TheCaptionStandsOnTheCard) {
    const auto made = card(text::FriendsSummary1, 0);
    ASSERT_EQ(made->numChildren(), 4);
    const Box sheet = screenBoxOf(*made->children()[1]);
    const auto* caption = as<const TextField>(made->children()[3].get());
    ASSERT_TRUE(caption);
    ASSERT_EQ(caption->text(), context.language().getText(text::FriendsSummary1));
    const Box words = caption->textBounds();
    EXPECT_LE(caption->globalY() + words.bottom(), sheet.bottom());
    EXPECT_GE(caption->globalY() + words.top(), screenBoxOf(*made->children()[2]).bottom() - 1);
}

// The shadow and the white card are plain rectangles, and every part is placed for the card's angle, with c and s the
// cosine and sine of the angle turned back. Chinese and Japanese captions stand a little further right and down, and
// Russian's wider caption keeps the usual one's middle.
TEST_F(SummaryCard, ItsPartsStandWhereTheAngleAndTheLanguagePutThem) {
    struct Case {
        const char* language;
        double radians;
        Point caption;
    };
    const Case cases[] = {{"EN_EN", 0, {-2, 220}},
                          {"EN_EN", M_PI / 8, {-2, 220}},
                          {"JA_JA", -M_PI / 12, {3, 230}},
                          {"ZH_ZH", M_PI / 30, {3, 230}},
                          {"RU_RU", 0, {-42, 220}}};
    for (const auto& [language, radians, caption] : cases) {
        SCOPED_TRACE(testing::Message() << language << " at " << radians);
        speak(language);
        const auto made = card(text::BasicsSummary1, radians);
        ASSERT_EQ(made->numChildren(), 4);
        const double c = std::cos(-radians);
        const double s = std::sin(-radians);
        const auto* shadow = as<const Quad>(made->children()[0].get());
        const auto* face = as<const Quad>(made->children()[1].get());
        const auto* words = as<const TextField>(made->children()[3].get());
        ASSERT_TRUE(shadow && face && words);
        // A caption drawn smaller keeps its middle.
        const double smaller = 1 - words->scaleX();
        const Point keptMiddle{words->containerWidth() * smaller / 2, words->containerHeight() * smaller / 2};
        const std::pair<const DisplayObject*, Point> places[] = {
            {shadow, {-17 + 15 * c - 61 * s, -63 + 15 * s + 61 * c}},
            {face, {-17 - 46 * s, -63 + 46 * c}},
            {made->children()[2].get(), {0, 0}},
            {words, Point{caption.x - 10 + 10 * c - 155 * s, caption.y - 155 + 10 * s + 155 * c} + keptMiddle},
        };
        for (const auto& [part, at] : places) {
            EXPECT_NEAR(part->x(), at.x, 1e-9);
            EXPECT_NEAR(part->y(), at.y, 1e-9);
            EXPECT_EQ(part->rotation(), radians);
        }
        EXPECT_EQ(boxOf(*face).width, 290);
        EXPECT_EQ(boxOf(*shadow).width, 290);
        EXPECT_EQ(boxOf(*shadow).height, boxOf(*face).height);
        EXPECT_EQ(shadow->baseAlpha(), 0.5);
        root->removeChild(made.get());
    }
}

}  // namespace
