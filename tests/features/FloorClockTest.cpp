#include "shelter/floors/Clock.h"
#include "support/UiTest.h"
#include "ui/StyledTextField.h"

using namespace skv;

namespace {

using FloorClock = test::UiTest;

// The time is a text without a box, hung from its place beside the icon in each floor's style: its letters lie
// where those of a plain label at that place lie, never moved to the middle of some band.
TEST_F(FloorClock, HangsItsTimeFromItsPlaceInEveryFloorsStyle) {
    for (const std::string_view style : {FontStyle::PRODUCT_LABEL, FontStyle::LVL_GREY, FontStyle::LVL_WHITE}) {
        auto* clock = root->addNew<Clock>({}, style);
        const auto* time = as<const TextField>(clock->children().at(1).get());
        ASSERT_TRUE(time) << style;
        EXPECT_FALSE(clock->visible()) << style;
        EXPECT_EQ(time->text(), "00") << style;
        EXPECT_EQ(time->x(), 60) << style;
        EXPECT_EQ(time->y(), -5) << style;
        EXPECT_EQ(time->containerWidth(), 0) << style;
        EXPECT_EQ(time->containerHeight(), 0) << style;

        clock->setTime(90);
        auto* plain = root->addNew<StyledTextField>({}, 0, 0, style, time->text());
        platform.play(100);
        EXPECT_TRUE(clock->visible()) << style;
        const Rectangle letters = time->textBounds();
        EXPECT_GT(letters.height, 0) << style;
        EXPECT_EQ(letters.y, plain->textBounds().y) << style;
        EXPECT_EQ(letters.x, plain->textBounds().x) << style;
    }
}

}  // namespace
