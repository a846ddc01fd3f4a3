#pragma once

#include <map>
#include <vector>

#include "enums/FloorType.h"
#include "ui/windows/Window.h"

namespace skv {

class TimerWithReload;

// Reveals the score of each kind of production, one row at a time, and then their total.
class ExpertAssessmentScoreWindow : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::EXPERT_ASSESSMENT_SCORE_WINDOW;

    using Scores = std::map<FloorType, int>;

    explicit ExpertAssessmentScoreWindow(IContext& context);

    // The scores must hold all five kinds.
    void init(const Scores& scores, int total);
    void closeWindow() override;

private:
    // The row under the bar is written in light letters, and those that it has passed in dark ones.
    struct Row {
        int score;
        Ref<StyledTextField> darkName, darkScore, lightName, lightScore;

        void settle() const;
    };

    void wait(double millis, int times, void (ExpertAssessmentScoreWindow::*step)());
    void startListing();
    void listNext();
    void measureRow();
    void showRowScore();
    void moveToNextRow();
    void showTotal();
    void onContinue();
    void finish();
    void stop();
    int arrowY(int score) const;

    std::vector<Row> _rows;
    Ref<StyledTextField> _overall;
    Ref<StyledTextField> _total;
    Ref<SkelSprite> _bar;
    Ref<SkelSprite> _arrow;
    Ref<TimerWithReload> _timer;
    int _listed = 0;
    int _currentRow = 0;
    bool _finished = false;
};

}  // namespace skv
