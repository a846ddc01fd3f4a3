/*
 * The constructor lays out what is the same for every resident, and init adds the resident's card
 * and the two buttons. A tap on either button only dispatches an event, so the window stays up and
 * can answer again until closeWindow is called.
 */
#include "popups/arrivals/MoveInPremiumKeeplingFromQueueWindow.h"

#include "popups/production/CardParts.h"
#include "popups/production/SkillsSlot.h"
#include "residents/Keepling.h"
#include "ui/StyledTextField.h"
#include "ui/windows/WindowFactory.h"
#include "utils/Utils.h"

namespace skv {
namespace {

// The card: who the resident is, and what they are good at.
class KeeplingSlot final : public SkelSprite {
public:
    KeeplingSlot(IContext& context, const Ref<Keepling>& keepling) : SkelSprite(context) {
        add(context.windowFactory().getPremiumCurrencyPromotionSlot(), {});
        onPaper(addLabel(keepling->fullName(), FontStyle::WINDOW_TITLE_SMALL, {24, 16, 504, 40}));
        addPortrait(*keepling->avatar(), {462, 66});
        addLabel(text::Speciality, FontStyle::PRODUCT_LABEL, {14, 66, 180, 30}, HAlign::RIGHT);
        addLabel(text::OfferedFor, FontStyle::PRODUCT_LABEL, {14, 100, 180, 30}, HAlign::RIGHT);
        addFloorName(*this, keepling->speciality(), FontStyle::PRODUCT_LABEL, {VALUES_X, 66});
        // The callback receives the floor type and builds the SkillsSlot from it. It captures its
        // own Ref to the resident, so it does not rely on the constructor's argument still being
        // there.
        addFloorName(
            *this, keepling->speciality(), FontStyle::PRODUCT_LABEL, {VALUES_X, 100},
            [this, keepling](FloorType type) { addNew<SkillsSlot>({})->init(*keepling, type, true, 30, 196); });
        addPerfectMatchNote(*this, {VALUES_X, 144, 220, 32});
    }

private:
    static constexpr double VALUES_X = 206;
};

}  // namespace

MoveInPremiumKeeplingFromQueueWindow::MoveInPremiumKeeplingFromQueueWindow(IContext& context) : Window(context) {
    addBackground(Skin::GREY, 550, WindowType::BIG_BUTTON);
    onPaper(addTitle(text::PremiumArrivalTitle, FontStyle::WINDOW_TITLE_BIG));
    addLabel(text::PremiumArrivalInfo, FontStyle::PRODUCT_LABEL_2, {40, 84, 554, 64});
    centreOnScreen();
}

// Call it once: nothing from an earlier call is taken away, so a second one would lay another card
// and more buttons over the first.
void MoveInPremiumKeeplingFromQueueWindow::init(Keepling* keepling, int cost) {
    _keepling = keepling;
    _cost = cost;
    addNew<KeeplingSlot>({SLOT_X, 156}, _keepling);
    addCancelButton()->onTap(this, &MoveInPremiumKeeplingFromQueueWindow::onDecline);
    addOkPriceButton(concat(Utils::formatAmount(cost, _context), "  ", translate(text::PremiumBuy)))
        ->onTap(this, &MoveInPremiumKeeplingFromQueueWindow::onAccept);
}

// The buttons take repeated taps, so the children are cut off from this window before the closing
// starts. A late tap then cannot send a second OK or CANCEL.
void MoveInPremiumKeeplingFromQueueWindow::closeWindow() {
    for (const auto& child : _children) child->removeListenersOf(this);
    Window::closeWindow();
}

}  // namespace skv
