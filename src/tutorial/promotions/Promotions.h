#pragma once

#include "enums/ProductionStateType.h"
#include "tutorial/promotions/GuidedPromotion.h"

namespace skv {

class Floor;

// Finishes the floor that has just been bought.
class PromotionConstruction final : public GuidedPromotion {
public:
    explicit PromotionConstruction(IContext& context)
        : GuidedPromotion(context, TutorialType::PROMOTION_CONSTRUCTION) {}

private:
    void giftStep(State& step) override;
    void pointerStep(State& step) override;
    // The gift stands even if the floor is finished first.
    void cancel() override {}

    Weak<Floor> _floor;
};

// Unlocks a good, in the open production window.
class PromotionUnlock final : public GuidedPromotion {
public:
    explicit PromotionUnlock(IContext& context) : GuidedPromotion(context, TutorialType::PROMOTION_UNLOCK) {}

private:
    void giftStep(State& step) override;
    void pointerStep(State& step) override;
};

// Moves a resident in at once, in the residential window that is about to open.
class PromotionHireSpecialist final : public GuidedPromotion {
public:
    explicit PromotionHireSpecialist(IContext& context)
        : GuidedPromotion(context, TutorialType::PROMOTION_HIRE_SPECIALIST) {}

private:
    void giftStep(State& step) override;
    void pointerStep(State& step) override;
};

// Hires a workaholic from the open list of candidates.
class PromotionWorkaholic final : public GuidedPromotion {
public:
    explicit PromotionWorkaholic(IContext& context);

private:
    void giftStep(State& step) override;
    void pointerStep(State& step) override;
};

// Hurries a good, in the open production window. It cancels if the good is done before the gift is taken.
class SpeedUpPromotion : public GuidedPromotion {
protected:
    struct Subject {
        ProductionStateType state;
        // What the floor sends when a good leaves that state.
        EventType over;
        int textId;
        bool TutorialState::*taken;
    };

    SpeedUpPromotion(IContext& context, TutorialType type, const Subject& subject)
        : GuidedPromotion(context, type), _subject(subject) {}

private:
    void giftStep(State& step) override;
    void pointerStep(State& step) override;

    Subject _subject;
};

class PromotionProduction final : public SpeedUpPromotion {
public:
    explicit PromotionProduction(IContext& context);
};

class PromotionSelling final : public SpeedUpPromotion {
public:
    explicit PromotionSelling(IContext& context);
};

}  // namespace skv
