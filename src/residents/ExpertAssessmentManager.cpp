/*
 * Starts an assessment when the number of floors reaches a multiple of a frequency read from the
 * content. Closing one window leads to the next: banner, scores, verdict and finally the reward.
 * The verdict is also requested from the content, using the total that showScores kept.
 */
#include "residents/ExpertAssessmentManager.h"

#include "data/content/Content.h"
#include "enums/StatisticSource.h"
#include "events/ResourceEvent.h"
#include "popups/experts/ExpertAssessmentScoreWindow.h"
#include "popups/experts/ExpertAssessmentTimeAndRewardWindow.h"
#include "popups/experts/ExpertAssessmentWindow.h"
#include "shelter/floors/Floor.h"
#include "ui/windows/WindowManager.h"

namespace skv {
namespace {

constexpr int POINTS_PER_FLOOR = 2;

}  // namespace

ExpertAssessmentManager::ExpertAssessmentManager(IContext& context) : _context(context) {
    context.content().getParameter("ExpertAssessmentFloor")->then(this, &ExpertAssessmentManager::onFrequency);
}

void ExpertAssessmentManager::onFrequency(double floors) {
    // Until this arrives the frequency is 0, which means that no assessment starts and no floors
    // are counted down.
    _expertAssessmentFrequency = cut(floors);
    dispatch(Event::COMPLETE);
}

int ExpertAssessmentManager::getFloorsLeftToAssessment() const {
    // With a frequency of 5 and 12 floors, 5 - 2 = 3 are left. At exactly 10 it answers 5, the
    // distance to the next assessment, not 0.
    return _expertAssessmentFrequency > 0 ? _expertAssessmentFrequency - count(*_floors) % _expertAssessmentFrequency
                                          : 0;
}

bool ExpertAssessmentManager::onFloorBuilt() {
    // The zero test comes first and guards the remainder from a division by zero. SAVE_GAME is
    // sent here when no assessment starts.
    if (_expertAssessmentFrequency <= 0 || count(*_floors) % _expertAssessmentFrequency != 0) {
        dispatch(SkelEvents::SAVE_GAME);
        return false;
    }
    _underWay = true;
    _context.windowManager().open<ExpertAssessmentWindow>()->addEventListenerOnce(SkelEvents::WINDOW_DISPOSED, this,
                                                                                  &ExpertAssessmentManager::showScores);
    return true;
}

void ExpertAssessmentManager::showScores() {
    ExpertAssessmentScoreWindow::Scores scores;
    // Counted afresh for each assessment; three floors of one type score 6.
    _totalScore = 0;
    for (const FloorType type : PRODUCTION_FLOOR_TYPES) {
        scores[type] = POINTS_PER_FLOOR * static_cast<int>(std::ranges::count(*_floors, type, &Floor::type));
        _totalScore += scores[type];
    }
    const auto window = _context.windowManager().open<ExpertAssessmentScoreWindow>();
    window->init(scores, _totalScore);
    window->addEventListenerOnce(SkelEvents::WINDOW_DISPOSED, this, &ExpertAssessmentManager::askForVerdict);
}

void ExpertAssessmentManager::askForVerdict() {
    _context.content().getExpertAssessment(_totalScore)->then(this, &ExpertAssessmentManager::showVerdict);
}

void ExpertAssessmentManager::showVerdict(const AssessmentRow& verdict) {
    const auto window = _context.windowManager().open<ExpertAssessmentTimeAndRewardWindow>();
    window->init(verdict);
    window->addEventListenerOnce(SkelEvents::WINDOW_DISPOSED, this, &ExpertAssessmentManager::reward);
}

void ExpertAssessmentManager::reward() {
    // Cleared before the diamond is sent, so its listeners already see the assessment as over.
    _underWay = false;
    dispatch<ResourceEvent>(SkelEvents::PREMIUM_CURRENCY, 1,
                            Point{_context.offset() + 300, _context.bounds().height - 300},
                            StatisticSource::EXPERT_ASSESMENT_FINISH);
}

}  // namespace skv
