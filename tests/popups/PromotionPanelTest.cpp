/*
 * Checks that the panels of the two instant offers lay out their explanation like their title:
 * same left edge, same width, and a single row. Labels are found by their text in the current
 * language.
 */
#include "popups/shop/PromotionPanel.h"
#include "support/UiTest.h"
#include "ui/StyledTextField.h"

using namespace skv;

namespace {

class PromotionPanels : public test::UiTest {
protected:
    // Looks at direct children only and returns the first match, or null if there is none. Two
    // labels with the same text could not be told apart.
    const StyledTextField* labelOf(const SkelSprite& panel, int textId) const {
        for (const auto& child : panel.children()) {
            const auto* label = as<const StyledTextField>(child.get());
            if (label && label->text() == context.language().getText(textId)) return label;
        }
        return nullptr;
    }
};

// The English line of the instant production breaks before its last word in anything narrower.
TEST_F(PromotionPanels, TheInstantOffersExplainThemselvesAsWideAsTheirTitleAndInOneRow) {
    const std::pair<PromotionTypes, std::pair<int, int>> offers[] = {
        {PromotionTypes::INSTANT_PRODUCTION, {text::VisitorInventorTitle, text::OfferInstantProductionInfo}},
        {PromotionTypes::INSTANT_SELL, {text::OfferInstantSaleTitle, text::OfferInstantSaleInfo}},
    };
    for (const auto& [type, texts] : offers) {
        const auto panel = makeRef<PromotionPanel>(context, Promotion(type));
        root->add(panel, {});
        // The layout has to settle before positions and rows are read.
        settle();
        const StyledTextField* title = labelOf(*panel, texts.first);
        const StyledTextField* words = labelOf(*panel, texts.second);
        // Stops the test here if a label is missing, since the checks below dereference both.
        ASSERT_TRUE(title && words) << static_cast<int>(type);
        EXPECT_EQ(words->x(), title->x()) << static_cast<int>(type);
        EXPECT_EQ(words->containerWidth(), title->containerWidth()) << static_cast<int>(type);
        EXPECT_EQ(words->getRowsCount(), 1) << static_cast<int>(type);
    }
}

}  // namespace
