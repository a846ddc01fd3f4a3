#include "popups/arrivals/MoveInPremiumKeeplingFromQueueWindow.h"

#include "data/content/Content.h"
#include "popups/production/SkillsSlot.h"
#include "residents/Keepling.h"
#include "ui/windows/WindowFactory.h"

namespace skv {
namespace {

// The card: who the resident is, and what they are good at.
class KeeplingSlot final : public SkelSprite {
public:
    KeeplingSlot(IContext& context, Keepling& keepling) : SkelSprite(context), _keepling(&keepling) {
        add(context.windowFactory().getPremiumCurrencyPromotionSlot(), {});
        addLabel(keepling.fullName(), FontStyle::WINDOW_TITLE_SMALL, {24, 16, 504, 40});
        addPortrait(*keepling.avatar(), {458, 62});
        addSpeciality(text::Speciality, 64);
        addSpeciality(text::OfferedFor, 98);

        constexpr Box MATCH{24, 146, 440, 30};
        const auto* match = addLabel(text::PerfectMatch, FontStyle::PRODUCT_LABEL_2, MATCH);
        const double width = match->getRowWidth(0);
        const double left = MATCH.x + (MATCH.width - width) / 2;
        addStretched("line", {left - 10, MATCH.y - 8}, width + 60);
        addPicture("friend_selection", {left + width + 8, MATCH.y});

        context.content().getFloorTypeByName(keepling.speciality())->then(this, &KeeplingSlot::showSkills);
    }

private:
    void addSpeciality(int label, double y) {
        constexpr double NAME_X = 168;
        addLabel(label, FontStyle::PRODUCT_LABEL, {14, y, 146, 30}, HAlign::RIGHT);
        const auto* name =
            addLabel(_keepling->speciality(), FontStyle::PRODUCT_LABEL, {NAME_X, y, 255, 30}, HAlign::LEFT);
        _iconPlaces.push_back({NAME_X + name->getRowWidth(0) + 6, y + 2});
    }

    void showSkills(FloorType type) {
        if (destroyed()) return;
        if (const auto icon = WindowFactory::getIconName(type)) {
            for (const Point at : _iconPlaces) addPicture(*icon, at, 0.375);
        }
        addNew<SkillsSlot>({})->init(*_keepling, type, true, 30, 192);
    }

    Ref<Keepling> _keepling;
    std::vector<Point> _iconPlaces;
};

}  // namespace

MoveInPremiumKeeplingFromQueueWindow::MoveInPremiumKeeplingFromQueueWindow(IContext& context) : Window(context) {
    addBackground(Skin::GREY, 550, WindowType::BIG_BUTTON);
    addTitle(text::PremiumArrivalTitle, FontStyle::WINDOW_TITLE_BIG);
    addLabel(text::PremiumArrivalInfo, FontStyle::PRODUCT_LABEL_2, {40, 84, 554, 64});
    centreOnScreen();
}

void MoveInPremiumKeeplingFromQueueWindow::init(Keepling* keepling, int cost) {
    _keepling = keepling;
    _cost = cost;
    addNew<KeeplingSlot>({SLOT_X, 156}, *keepling);
    addCancelButton()->onTap(this, &MoveInPremiumKeeplingFromQueueWindow::onDecline);
    addOkPriceButton(concat(cost, "  ", translate(text::PremiumBuy)))
        ->onTap(this, &MoveInPremiumKeeplingFromQueueWindow::onAccept);
}

void MoveInPremiumKeeplingFromQueueWindow::closeWindow() {
    for (const auto& child : _children) child->removeListenersOf(this);
    Window::closeWindow();
}

}  // namespace skv
