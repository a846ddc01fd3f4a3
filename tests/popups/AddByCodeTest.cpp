/*
 * Checks where the Ok and Cancel buttons of the neighbour code window stand, by reading them from
 * the window's direct children.
 */
#include "popups/friends/AddNeighbourByCodeWindow.h"
#include "support/UiTest.h"
#include "ui/SkelButton.h"

using namespace skv;

namespace {

class AddByCode : public test::UiTest {};

// The question's buttons stand a little higher in their holder than most windows' do.
TEST_F(AddByCode, TheQuestionsButtonsStandInItsOwnRow) {
    const auto window = makeRef<AddNeighbourByCodeWindow>(context);
    std::vector<std::tuple<std::string, double, double>> buttons;
    for (const auto& child : window->children()) {
        if (const auto* button = as<SkelButton>(child.get()))
            buttons.emplace_back(button->text(), child->x(), child->y());
    }
    // The order counts as well as the places: Ok has to be the earlier child although it stands to
    // the right, at 327 against 97.
    const std::vector<std::tuple<std::string, double, double>> expected{
        {context.language().getText(text::Ok), 327, 271}, {context.language().getText(text::Cancel), 97, 271}};
    EXPECT_EQ(buttons, expected);
}

}  // namespace
