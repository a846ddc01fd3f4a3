#pragma once

#include "enums/CurrencyType.h"
#include "tutorial/Tutorial.h"

namespace skv {

class TutorialState;

// Teaches a paid action by paying for it once: one step hands over the price, and the next points at where to spend it.
class GuidedPromotion : public Tutorial {
public:
    using Tutorial::Tutorial;

    void init(const Ref<TutorialScene>& scene) override;

protected:
    struct Gift {
        CurrencyType currency;
        int amount;
        std::string_view statisticsSource;
        // Set as the gift is taken, so that it is given once.
        bool TutorialState::*taken;
    };

    virtual void giftStep(State& step) = 0;
    virtual void pointerStep(State& step) = 0;

    // Opens the gift window. However the player closes it, the gift is his and the step completes.
    void give(State& step, const Gift& gift);
    // Has the tutor talk. The action runs once the delay is over and the gift has landed: a quicker tap could not be
    // paid for.
    void explain(State& step, int textId, double delaySeconds, State::Action pointAtTarget);

private:
    void handOver(State& step, const Gift& gift, Point from);
    void whenLanded(State& step, const State::Action& action);

    CurrencyType _currency = CurrencyType::PREMIUM;
    int _balanceWithGift = 0;
};

}  // namespace skv
