#include "popups/meta/AchievementsWindow.h"

#include "popups/menu/FullPage.h"
#include "popups/meta/AchievementSlot.h"
#include "popups/meta/EdgeFade.h"
#include "ui/ScrollContainer.h"
#include "ui/windows/WindowFactory.h"
#include "vantor/display/Quad.h"

namespace skv {
namespace {

constexpr Box VIEW{37, 390, 560, 520};
constexpr int COLUMNS = 5;
constexpr double STEP = 110;

Point gridPlace(int position) {
    const int row = position / COLUMNS;
    return {8 + position % COLUMNS * STEP, 20 + row * STEP};
}

}  // namespace

AchievementsWindow::AchievementsWindow(IContext& context) : Window(context, BlendeType::FULL_NOT_ON_IPOD) {
    addBackground(Skin::GREY, FullPage::HEIGHT);
    onPaper(addTitle(text::AchievementsTitle, FontStyle::PRODUCT_NAME_BIG));
    add(context.windowFactory().getXBtn(), CLOSE_BUTTON)->onTap(this, &AchievementsWindow::onClose);
    setOffset(FullPage::X, FullPage::y(context));
}

void AchievementsWindow::initAchievements(const std::vector<Ref<Achievement>>& achievements) {
    if (achievements.empty()) return;
    addGrid(achievements);
    addEdgeFades(*this, VIEW, ScrollContainer::Orientation::VERTICAL);
    _details = addNew<AchievementDetail>({SLOT_X, 92}, achievements.front());
    _details->addEventListener(SkelEvents::NEW_WINDOW, this, &AchievementsWindow::onRewardWindowRequest);
    _details->addEventListener(AchievementDetail::REFRESH_CHOSEN_SLOT, this, &AchievementsWindow::redrawChosenSlot);
}

void AchievementsWindow::addGrid(const std::vector<Ref<Achievement>>& achievements) {
    _scroll = addNew<ScrollContainer>({VIEW.x, VIEW.y});
    _scroll->init(cut(VIEW.width), cut(VIEW.height));
    const auto grid = makeRef<SkelSprite>(_context);
    for (const auto& achievement : achievements) {
        auto* slot = grid->addNew<AchievementSlot>(gridPlace(count(_slots)), achievement, _slots.empty());
        slot->addEventListener(TouchEvent::TOUCH, _scroll.get(), &ScrollContainer::onTouch);
        slot->addEventListener(SkelEvents::TOUCH_FAP, this, &AchievementsWindow::onSlotTapped);
        _slots.emplace_back(slot);
    }
    _chosen = _slots.front();

    // The slots are still empty when the content is measured, so a marker stands for its end.
    const bool loneSlot = count(_slots) % COLUMNS == 1;
    const Point end = gridPlace(count(_slots));
    grid->addTouchArea({end.x, end.y + (loneSlot ? AchievementSlot::HEIGHT : 150), 1, 1})->setTouchable(false);
    _scroll->addChild(grid);
}

void AchievementsWindow::tick(double) {
    if (!_scroll) return;
    _scroll->tick();
    for (const auto& slot : _slots) {
        const double top = slot->y() + _scroll->position();
        slot->setVisible(top < VIEW.height && top + AchievementSlot::HEIGHT > 0);
    }
}

void AchievementsWindow::onSlotTapped(Event& event) {
    _chosen->refresh(false);
    _chosen = as<AchievementSlot>(event.currentTarget);
    refreshChosenSlot();
}

void AchievementsWindow::refreshChosenSlot() {
    redrawChosenSlot();
    _details->refresh(_chosen->achievement());
}

void AchievementsWindow::redrawChosenSlot() {
    _chosen->refresh(true);
}

void AchievementsWindow::onRewardWindowRequest(Event& event) {
    redrawChosenSlot();
    relay(event);
}

void AchievementsWindow::onClose() {
    _context.allowShowGold = true;
    destroyChildren();
    _scroll = nullptr;
    closeWindow();
}

}  // namespace skv
