#pragma once

#include "context/IContext.h"
#include "shelter/Lists.h"

namespace skv {

struct AssessmentRow;

// Has the shelter assessed every so many floors: a banner, the scores, a verdict and then a diamond.
// It sends COMPLETE once it knows how often, SAVE_GAME and PREMIUM_CURRENCY.
class ExpertAssessmentManager : public EventDispatcher {
public:
    explicit ExpertAssessmentManager(IContext& context);

    void init(const Ref<FloorList>& floors) { _floors = floors; }
    // Answers whether an assessment has started.
    bool onFloorBuilt();
    int getFloorsLeftToAssessment() const;
    // From its banner until its verdict has been answered: its windows come one after another by themselves.
    bool underWay() const { return _underWay; }

private:
    void onFrequency(double floors);
    void showScores();
    void askForVerdict();
    void showVerdict(const AssessmentRow& verdict);
    void reward();

    IContext& _context;
    int _expertAssessmentFrequency = 0;
    Ref<FloorList> _floors = makeRef<FloorList>();
    int _totalScore = 0;
    bool _underWay = false;
};

}  // namespace skv
