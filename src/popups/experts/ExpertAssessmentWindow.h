#pragma once

#include "ui/windows/Window.h"

namespace skv {

// The height of each of the three windows of an assessment.
inline constexpr double ASSESSMENT_HEIGHT = 654;

// The banner that announces an assessment. It swings in from the left and closes itself.
class ExpertAssessmentWindow : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::EXPERT_ASSESSMENT_WINDOW;

    explicit ExpertAssessmentWindow(IContext& context);

    void closeWindow() override;

private:
    bool _closed = false;
};

}  // namespace skv
