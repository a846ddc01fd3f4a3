/*
 * Runs the gift and the pointer step that the promotions share. The gift window's OK event leads
 * to handOver, which notes the balance to wait for and sends the amount to the level. The second
 * step has the tutor talk, then holds its action back until the balance reaches that figure, so it
 * relies on handOver having run before.
 */
#include "tutorial/promotions/GuidedPromotion.h"

#include "data/records/CurrencyManager.h"
#include "data/records/TutorialState.h"
#include "events/ResourceEvent.h"
#include "lang/Language.h"
#include "popups/tutorial/PromotionFirstWindow.h"
#include "shelter/Level.h"
#include "tutorial/Moves.h"

namespace skv {

void GuidedPromotion::init(const Ref<TutorialScene>& scene) {
    // Ahead of any step that a kind has added.
    _steps.insert(_steps.begin(),
                  {{[this](State& step) { giftStep(step); }}, {[this](State& step) { pointerStep(step); }}});
    Tutorial::init(scene);
}

void GuidedPromotion::give(State& step, const Gift& gift) {
    moves::dimScene(step);
    PromotionFirstWindow* window = step.windows().open<PromotionFirstWindow>();
    window->init(gift.currency, gift.amount);
    step.on(*window, SkelEvents::OK, [this, &step, gift, window] {
        handOver(step, gift, {window->getCurrency()->globalX(), window->getCurrency()->globalY()});
        step.complete();
    });
}

void GuidedPromotion::handOver(State& step, const Gift& gift, Point from) {
    _currency = gift.currency;
    // Read before the dispatch, so that the gift is not counted twice: a balance of 10 and a gift
    // of 4 make whenLanded wait for 14.
    const double balance = _context.currencyManager().resourceAmount(_currency);
    _balanceWithGift = cut(balance + gift.amount);
    const EventType change =
        _currency == CurrencyType::PREMIUM ? SkelEvents::PREMIUM_CURRENCY : SkelEvents::SOCIAL_CURRENCY;
    step.level().dispatch<ResourceEvent>(change, gift.amount, from, gift.statisticsSource);
    _context.tutorialState().*gift.taken = true;
}

void GuidedPromotion::explain(State& step, int textId, double delaySeconds, State::Action pointAtTarget) {
    Language& language = _context.language();
    step.talk<PromotionSecondWindow>().init(language.getText(text::GuidedTitle), language.getText(textId));
    step.undoAtEnd([&step] { step.windows().removeWindowByType(PromotionSecondWindow::NAME); });
    // The action is copied into the callback, which runs after this call has returned.
    step.after(delaySeconds, [this, &step, pointAtTarget] { whenLanded(step, pointAtTarget); });
}

// Other icons may be in the air as well.
void GuidedPromotion::whenLanded(State& step, const State::Action& action) {
    // Tested before listening, because the gift may have landed during the delay.
    if (_context.currencyManager().resourceAmount(_currency) >= _balanceWithGift) return action();
    step.on(step.level(), CURRENCY_LANDED, [this, &step, action] { whenLanded(step, action); });
}

}  // namespace skv
