/*
 * Supplies the gift and pointer steps of each promotion. A gift is priced from the floor, slot or
 * window that the lesson is about, except for the workaholic's fixed amount, and the pointer step
 * then lights the button that spends it. Time passes between the two steps and during the talk, so
 * targets are looked up again late, and several steps complete early when theirs has gone.
 * Production and selling differ only in the Subject they hand to SpeedUpPromotion.
 */
#include "tutorial/promotions/Promotions.h"

#include "context/DeviceInfo.h"
#include "data/records/TutorialState.h"
#include "enums/StatisticSource.h"
#include "popups/floors/ResidentialFloorWindow.h"
#include "popups/production/HireTabSlot.h"
#include "popups/production/ProductionSlot.h"
#include "popups/production/ProductionWindow.h"
#include "popups/production/WorkaholicHireConfirmationWindow.h"
#include "popups/tutorial/PromotionFirstWindow.h"
#include "shelter/Level.h"
#include "shelter/production/ProductionFloor.h"
#include "tutorial/Moves.h"
#include "ui/windows/Blende.h"

namespace skv {

using namespace moves;

namespace {

constexpr CurrencyType DIAMONDS = CurrencyType::PREMIUM;
constexpr int WORKAHOLIC_GIFT = 4;
// A button no lower on the screen than this is pointed at from below, away from the tutor's window above it.
constexpr double ROOM_FOR_ARROW = 500;

// Needs an open production window, since the result of find is dereferenced as it is.
ProductionWindow& workWindow(State& step) {
    return *step.windows().find<ProductionWindow>();
}

void showGoods(State& step) {
    holdTabs(step, workWindow(step));
    workWindow(step).gotoBookmark(0);
}

void pointAtGood(State& step, ProductionSlot* slot) {
    // The slot is looked up after the delay and the landing, when there may be nothing left to
    // point at. The step then completes without a lesson.
    if (!slot || !slot->getButton()) return step.complete();
    SkelButton& button = *slot->getButton();
    step.lightAll(*slot);
    // At 501 the arrow takes its default side, at 500 it goes below.
    if (button.globalY() > ROOM_FOR_ARROW) {
        step.pointAt(button, {100, 0});
    } else {
        step.pointAt(button, {100, 80}, ArrowSide::BELOW);
    }
    step.completeOn(button, SkelEvents::TOUCH_FAP);
}

void confirmWorkaholic(State& step) {
    using Confirmation = WorkaholicHireConfirmationWindow;
    DeviceInfo::log("Workaholic3 start()");
    // The window may not be there yet as this step starts, so the callback finds it again instead
    // of keeping this result.
    step.when(step.windows().find<Confirmation>(), step.windows(), Confirmation::INITIALISED, [&step] {
        DeviceInfo::log("Workaholic3 onWindowAdded");
        SkelButton& hire = *step.windows().find<Confirmation>()->getOkBtn();
        step.lightAll(hire);
        step.pointAt(hire, {50, -40});
        step.completeOn(hire, SkelEvents::TOUCH_FAP);
    });
}

}  // namespace

// Construction

void PromotionConstruction::giftStep(State& step) {
    // Kept in a member because pointerStep has to point at this same floor.
    _floor = step.level().getLastFloorInConstruction();
    Blende::removeBlende(_context);
    give(step, {DIAMONDS, _floor->state()->floorFinishNowPrice, StatisticSource::BUY_FLOOR,
                &TutorialState::constructionPromotionCompleted});
    // The floor may be finished while the gift window is open. With _floor cleared, pointerStep
    // completes at once instead of pointing at a finished floor.
    step.on(*_floor, SkelEvents::FLOOR_BUILT, [this, &step] {
        _floor = nullptr;
        step.cancel();
    });
}

void PromotionConstruction::pointerStep(State& step) {
    if (!_floor) return step.complete();
    Floor& floor = *_floor;
    // Set up before the talk, so that a floor finished while the tutor speaks or the gift is in
    // the air ends the step too.
    step.completeOn(floor, SkelEvents::FLOOR_BUILT);
    // The player may have scrolled elsewhere, or opened another floor's window, while a treasure was found.
    explain(step, text::GuidedConstruction, 0, [&] {
        reach(step, floor, [&] {
            SkelButton* button = floor.getSpeedUpButton();
            if (!button) return step.complete();
            button->setVisible(true);
            step.light(floor);
            step.lightAll(*button);
            // Tells whether the tutor's window would be in the arrow's way. If that window ended
            // at 400, a floor at 480 would give 380 and an arrow from below, and a floor at 500
            // would give 400 and the default side.
            if (floor.globalY() - 100 < PromotionSecondWindow::TOP + PromotionSecondWindow::HEIGHT) {
                step.pointAt(*button, {100, 30}, ArrowSide::BELOW);
            } else {
                step.pointAt(*button, {100, 0});
            }
            step.completeOn(*button, SkelEvents::TOUCH_FAP);
        });
    });
}

// Unlock

void PromotionUnlock::giftStep(State& step) {
    // Needs a locked slot for its price. pointerStep asks for the first locked slot again and
    // leaves it to pointAtGood to cope with none.
    give(step, {CurrencyType::SOCIAL, workWindow(step).getFirstLockedSlot()->getUnlockCost(),
                StatisticSource::PROMOTION, &TutorialState::unlockPromotionCompleted});
}

void PromotionUnlock::pointerStep(State& step) {
    showGoods(step);
    explain(step, text::GuidedUnlock, 0.5, [&step] { pointAtGood(step, workWindow(step).getFirstLockedSlot()); });
}

// Hire

void PromotionHireSpecialist::giftStep(State& step) {
    // The window is not open yet as the step starts, and its price is read only once whenFilled
    // lets the callback run.
    step.on(step.windows(), SkelEvents::WINDOW_ADDED, [this, &step] {
        auto& window = *step.windows().find<ResidentialFloorWindow>();
        whenFilled(step, window, [this, &step, &window] {
            give(step, {DIAMONDS, window.getInstantKeeplingPrice(), StatisticSource::HIRE_KEEPLING,
                        &TutorialState::hireSpecialistPromotionCompleted});
            window.gotoFirstMoveInBookmark();
        });
    });
}

void PromotionHireSpecialist::pointerStep(State& step) {
    auto& window = *step.windows().find<ResidentialFloorWindow>();
    window.gotoFirstMoveInBookmark();
    // The action runs after this method has returned. The captures by reference hold because step
    // and window are themselves references; a local value captured this way would be gone by then.
    explain(step, text::GuidedHire, 1, [&] {
        SkelButton* button = window.getMoveInInstantly();
        if (!button) return step.complete();
        holdTabs(step, window);
        for (DisplayObject* piece : window.getMoveInInstantlySlot()) step.lightAll(*piece);
        step.pointAt(*button, {100, -40});
        step.completeOn(*button, SkelEvents::TOUCH_FAP);
    });
}

// Workaholic

PromotionWorkaholic::PromotionWorkaholic(IContext& context)
    : GuidedPromotion(context, TutorialType::PROMOTION_WORKAHOLIC) {
    // Only the last step is listed here. init puts the gift and the pointer in front of it, which
    // makes the confirmation the third.
    _steps = {{confirmWorkaholic}};
}

void PromotionWorkaholic::giftStep(State& step) {
    DeviceInfo::log("workaholic1 start");
    holdTabs(step, workWindow(step));
    give(step,
         {DIAMONDS, WORKAHOLIC_GIFT, StatisticSource::HIRE_KEEPLING, &TutorialState::tutorialWorkaholicCompleted});
    step.undoAtEnd([] { DeviceInfo::log("workaholic1 complete"); });
}

void PromotionWorkaholic::pointerStep(State& step) {
    DeviceInfo::log("workaholic2 start");
    ProductionWindow& window = workWindow(step);
    holdTabs(step, window);
    window.selectHireSlotWithWorkaholic();
    // The lesson begins as the list unfolds, which may be while the window still slides in.
    explain(step, text::GuidedWorkaholic, 0, [&] {
        whenInPlace(step, window, [&] {
            HireTabSlot& row = *window.getHireSlotWithWorkaholic();
            step.lightAll(row);
            step.pointAt(row, {100, -40});
            // Handled by hand and not with completeOn, because the window has to be hidden before
            // the step completes and confirmWorkaholic takes over.
            step.on(row, SkelEvents::TOUCH_FAP, [&] {
                step.release();
                // The stack shows it again when the confirmation has gone.
                window.setVisible(false);
                DeviceInfo::log("workaholic2 complete");
                step.complete();
            });
        });
    });
}

// Production and selling

PromotionProduction::PromotionProduction(IContext& context)
    : SpeedUpPromotion(context, TutorialType::PROMOTION_PRODUCTION,
                       {ProductionStateType::PRODUCTION, SkelEvents::READY_TO_SELL, text::GuidedProduction,
                        &TutorialState::productionPromotionCompleted}) {}

PromotionSelling::PromotionSelling(IContext& context)
    : SpeedUpPromotion(
          context, TutorialType::PROMOTION_SELLING,
          {ProductionStateType::SELL, SkelEvents::COLLECT, text::GuidedSale, &TutorialState::sellPromotionCompleted}) {}

// Needs a slot in the subject's state, whose speed-up cost becomes the gift.
void SpeedUpPromotion::giftStep(State& step) {
    give(step, {DIAMONDS, workWindow(step).getFirstSlot(_subject.state)->getSpeedCost(), StatisticSource::PRODUCTION,
                _subject.taken});
    // A good that leaves its state by itself needs no hurrying, so the unanswered gift window is
    // taken away and the step cancelled.
    step.on(*step.level().getProductionFloor(), _subject.over, [&step] {
        step.release();
        step.windows().removeWindowByType(PromotionFirstWindow::NAME);
        step.cancel();
    });
}

void SpeedUpPromotion::pointerStep(State& step) {
    showGoods(step);
    // Also covers a good that is done during the talk, before there is an arrow to follow.
    step.completeOn(*step.level().getProductionFloor(), _subject.over);
    explain(step, _subject.textId, 1,
            [this, &step] { pointAtGood(step, workWindow(step).getFirstSlot(_subject.state)); });
}

}  // namespace skv
