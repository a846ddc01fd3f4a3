#include "popups/tutorial/TutorialSummaryWindow.h"
#include "support/UiTest.h"
#include "ui/Layout.h"
#include "vantor/text/TextField.h"

using namespace skv;

namespace {

class SummaryCard : public test::UiTest {};

// A caption of one line still stands on the white card: the card reaches below the words, not just to the caption's
// height below the photo, which would leave the words half off its foot.
TEST_F(SummaryCard, TheCaptionStandsOnTheCard) {
    const auto card = makeRef<TutorialSummaryElement>(
        context, skv::SummaryCard{"tutorial_summary/4/1", text::FriendsSummary1, {0, 0}, 0});
    root->add(card, {100, 100});
    settle();

    ASSERT_EQ(card->numChildren(), 4);
    const Box sheet = screenBoxOf(*card->children()[1]);
    const auto* caption = as<const TextField>(card->children()[3].get());
    ASSERT_TRUE(caption);
    ASSERT_EQ(caption->text(), context.language().getText(text::FriendsSummary1));
    const Box words = caption->textBounds();
    EXPECT_LE(caption->globalY() + words.bottom(), sheet.bottom());
    EXPECT_GE(caption->globalY() + words.top(), screenBoxOf(*card->children()[2]).bottom() - 1);
}

}  // namespace
