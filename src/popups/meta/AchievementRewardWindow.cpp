#include "popups/meta/AchievementRewardWindow.h"

#include "enums/StatisticSource.h"
#include "events/ResourceEvent.h"
#include "popups/meta/AchievementSlot.h"
#include "popups/meta/AchievementsWindow.h"
#include "popups/meta/RewardIcons.h"
#include "ui/StyledTextField.h"
#include "ui/windows/WindowFactory.h"
#include "ui/windows/WindowManager.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

constexpr double HEIGHT = 600;
constexpr Point PANEL{Window::SLOT_X, 218};
// Where the rewards take off, from an icon's x in the panel and from the window's top.
constexpr Point TAKE_OFF{100, 330};
constexpr double FLIGHT_SECONDS = 1;

}  // namespace

AchievementRewardWindow::AchievementRewardWindow(IContext& context) : Window(context) {
    addBackground(Skin::GOLD, 450, WindowType::SMALL_BUTTON);
    onPaper(addTitle(text::AchievementUnlocked));
    addCloseButton();
    onPaper(addLabel(text::ShareHint, FontStyle::BUTTON, {SLOT_X, 428, 552, 44}));
    addButton(SHARE_BUTTON, text::Share, okPlace())->onTap(this, &AchievementRewardWindow::onShare);
    setOffset(2, (context.bounds().height - HEIGHT) / 2);
}

void AchievementRewardWindow::init(const Ref<Achievement>& achievement, const AchievementRow& row,
                                   const std::vector<Ref<Bonus>>& bonuses, const std::string& feedName,
                                   const std::string& feedDescription) {
    _achievement = achievement;
    _bonuses = bonuses;
    _post = {translate(text::AchievementUnlocked), feedName, feedDescription, row.icon};

    addNew<AchievementSlot>({70, 100}, achievement, false);
    onPaper(addLabel(row.nameId, FontStyle::BUTTON_LOCKED, {200, 100, 390, AchievementSlot::HEIGHT}, HAlign::LEFT));
    SkelSprite* panel = add(_context.windowFactory().getExpertSlot1(), PANEL);
    for (const double x : addRewardIcons(*panel, bonuses, {0, 30, 552, 0}, 180, HAlign::LEFT)) {
        _startPoints.push_back({x + TAKE_OFF.x, (_context.bounds().height - HEIGHT) / 2 + TAKE_OFF.y});
    }
}

std::optional<EventType> AchievementRewardWindow::getResourceEventType(const Bonus& bonus) {
    if (bonus.type == toString(CurrencyType::GOLD)) return SkelEvents::GOLD;
    if (bonus.type == toString(CurrencyType::SOCIAL)) return SkelEvents::SOCIAL_CURRENCY;
    if (bonus.type == toString(CurrencyType::PREMIUM)) return SkelEvents::PREMIUM_CURRENCY;
    return std::nullopt;
}

void AchievementRewardWindow::onShare() {
    _post.share(_context, weakCall(this, &AchievementRewardWindow::onShared));
}

void AchievementRewardWindow::onShared() {
    _shared = true;
    closeWindow();
}

void AchievementRewardWindow::closeWindow() {
    if (_phase != Phase::OPEN) return;
    _phase = Phase::PAYING;
    setVisible(false);
    pay();
    if (_bonuses.empty()) return dispose();
    _context.engine().tween(this, FLIGHT_SECONDS).onComplete(this, &AchievementRewardWindow::dispose);
}

void AchievementRewardWindow::pay() {
    // A diamond saves the game as it lands, and that save must not offer the rewards again.
    if (_achievement) _achievement->setBonusAsCollected();
    bool supplies = false;
    for (int i = 0; i < count(_bonuses); ++i) {
        const auto type = getResourceEventType(*_bonuses[i]);
        if (type) dispatch<ResourceEvent>(*type, _bonuses[i]->parameter, _startPoints[i], StatisticSource::ACHIEVEMENT);
        supplies = supplies || type == SkelEvents::SOCIAL_CURRENCY;
    }
    dispatch(supplies ? SkelEvents::SHOW_SOCIAL_TOP_PANEL : SkelEvents::SHOW_GOLD_TOP_PANEL);
}

void AchievementRewardWindow::dispose() {
    if (_phase != Phase::PAYING) return;
    _phase = Phase::DISPOSED;
    if (_shared) {
        _achievement->setBonusAsFB_Shared();
        WindowManager& windows = _context.windowManager();
        if (windows.find<AchievementsWindow>()) windows.getAchievmentDetail<AchievementsWindow>()->refreshAchiSlot();
    }
    Window::closeWindow();
}

// The stack does not wait for the flight when it takes the window away itself.
void AchievementRewardWindow::destroy() {
    dispose();
    Window::destroy();
}

}  // namespace skv
