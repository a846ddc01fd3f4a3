#include "events/TrainingEvent.h"
#include "popups/experts/ChooseKeeplingToTrainWindow.h"
#include "popups/experts/ExpertWindows.h"
#include "residents/Keepling.h"
#include "support/UiTest.h"

using namespace skv;

namespace {

class TrainingChoice : public test::UiTest {
protected:
    TrainingChoice() { registerExpertWindows(context.windowFactory()); }

    long seen(int textId) const {
        return std::ranges::count(textsIn(*windows.getWindowAtTop()), context.language().getText(textId));
    }
};

// Only a place with no picture, no name and no skill is empty. A worker whose picture is missing keeps a name and a
// skill, and is shown as one who can learn, or as one at the top skill.
TEST_F(TrainingChoice, APlaceIsEmptyOnlyWithNoPictureNoNameAndNoSkill) {
    const auto window = windows.open<ChooseKeeplingToTrainWindow>();
    window->init(FloorType::FOOD, {{{}, {nullptr, "Ada Brook", 3}, {nullptr, "", Keepling::MAX_SKILL}}});
    const auto chosen = test::recordEvents(*window, {SkelEvents::KEEPLING_TO_TRAIN_CHOSEN});
    settle();

    const test::Texts texts = textsIn(*window);
    EXPECT_EQ(seen(text::NobodyToTrain), 1);
    EXPECT_EQ(seen(text::TraineeAtTopSkill), 1);
    EXPECT_EQ(seen(text::Train), 1);
    EXPECT_NE(std::ranges::find(texts, "Ada Brook"), texts.end());
    EXPECT_NE(std::ranges::find(texts, "3"), texts.end());

    ASSERT_TRUE(window->getTrainButton());
    tap(*window->getTrainButton());
    ASSERT_EQ(chosen->events.size(), 1u);
    EXPECT_EQ(chosen->last<TrainingEvent>().keeplingTab(), 1);
}

}  // namespace
