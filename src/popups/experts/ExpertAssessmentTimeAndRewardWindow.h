#pragma once

#include <optional>

#include "popups/meta/WallPost.h"
#include "ui/windows/Window.h"

namespace skv {

struct AssessmentRow;

// How long the shelter would hold out, and the reward. Its opener pays that when the window closes.
class ExpertAssessmentTimeAndRewardWindow : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::EXPERT_ASSESSMENT_TIME_AND_REWARD_WINDOW;

    explicit ExpertAssessmentTimeAndRewardWindow(IContext& context);

    void init(const AssessmentRow& row);

private:
    std::string verdictOf(const AssessmentRow& row) const;
    void onShare();

    Ref<SkelSprite> _verdictSlot;
    std::optional<WallPost> _post;
};

}  // namespace skv
