#include "popups/tutorial/PromotionFirstWindow.h"
#include "popups/tutorial/TalkWindows.h"
#include "popups/tutorial/TutorialWindows.h"
#include "support/UiTest.h"
#include "ui/Layout.h"
#include "ui/windows/WindowFactory.h"
#include "vantor/text/TextField.h"

using namespace skv;

namespace {

class GiftWindow : public test::UiTest {
protected:
    GiftWindow() { registerTutorialWindows(context.windowFactory()); }

    const TextField* field(const DisplayObject& object, std::string_view text) {
        if (const auto* found = as<const TextField>(&object)) return found->text() == text ? found : nullptr;
        for (const auto& child : object.children()) {
            if (const TextField* found = field(*child, text)) return found;
        }
        return nullptr;
    }
};

// A gift of nothing, as a price of 0 in the content gives, is still shown as an amount, in the small field beside
// the icon; the title and the line below it each have a field as wide as the window.
TEST_F(GiftWindow, AnEmptyGiftShowsItsAmountBesideTheIcon) {
    const auto window = windows.open<PromotionFirstWindow>();
    window->init(CurrencyType::PREMIUM, 0);
    settle();

    const TextField* amount = field(*window, "x0");
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->containerWidth(), 60);
    EXPECT_EQ(amount->containerHeight(), 30);
    EXPECT_GE(amount->globalX(), screenBoxOf(*window->getCurrency()).right());
    for (const int id : {text::TreasureTitle, text::GiftDiamonds}) {
        const TextField* line = field(*window, context.language().getText(id));
        ASSERT_TRUE(line) << id;
        EXPECT_EQ(line->containerWidth(), 640) << id;
        EXPECT_EQ(line->containerHeight(), 100) << id;
    }
}

// The pointer window's headline has a narrower field than the other talk windows', in the middle of the screen.
TEST_F(GiftWindow, ThePointerWindowsHeadlineIsCentredInItsOwnWidth) {
    const auto window = windows.open<PromotionSecondWindow>();
    window->init("Headline", "Words");
    settle();

    const TextField* headline = field(*window, "Headline");
    ASSERT_TRUE(headline);
    EXPECT_EQ(headline->containerWidth(), 550);
    EXPECT_EQ(headline->containerHeight(), 100);
    EXPECT_NEAR(headline->globalX() + headline->containerWidth() / 2, context.bounds().width / 2, 3);
}

}  // namespace
