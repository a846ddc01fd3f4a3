#include "popups/meta/AchievementSlot.h"

#include "assets/IImageManager.h"
#include "data/content/Content.h"
#include "hud/NotificationBadge.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace skv {
namespace {

constexpr double FILL = 65;
constexpr Point ICON{9, 9};
// The banner's layer draws by index, not in tree order.
constexpr int ICON_INDEX = 2;

}  // namespace

AchievementSlot::AchievementSlot(IContext& context, const Ref<Achievement>& achievement, bool chosen, bool showInfo)
    : SkelSprite(context),
      _achievement(achievement),
      _chosen(chosen),
      _showInfo(showInfo),
      _taps(makeRef<TapMediator>(this, context.platform().device->dotsPerInch)) {
    context.content().getAchievementById(achievement->id())->then(this, [this](const AchievementRow& row) {
        _iconName = row.icon.substr(row.icon.rfind('/') + 1);
        refresh(_chosen);
    });
}

void AchievementSlot::refresh(bool chosen) {
    _chosen = chosen;
    if (_iconName.empty() || destroyed()) return;
    detach(_icon);
    destroyChildren();

    const bool completed = _achievement->completed();
    addThreePieces(completed ? "slot_achievement" : "slot_achievement_locked", {}, FILL);
    addIcon(completed ? _iconName : _iconName + "_grey");
    if (!completed) addPicture("white_corner_2", {59, 9})->addPicture("lock_icon", {8, 2});
    if (chosen) addTwoPieces("slot_achievement_border", {}, FILL);
    if (completed && _achievement->fb_shared()) addPicture("btn_icon_fb", {68, 9}, 0.3)->setIndex(ICON_INDEX + 1);
    if (completed && _showInfo && !_achievement->collectedBonus()) addBadge();
}

void AchievementSlot::addIcon(const std::string& name) {
    if (_icon && _shownIcon != name) std::exchange(_icon, nullptr)->destroy();
    if (!_icon) _icon = _context.imageManager().getSprite(name, _context.texturesPath() + "/achievements/");
    _shownIcon = name;
    add(_icon, ICON)->setIndex(ICON_INDEX);
}

void AchievementSlot::addBadge() {
    auto* badge = addNew<NotificationBadge>({62, -12});
    badge->setVisible(true);
    badge->addCentred("actions_markers/exclamation_mark", {0, 0, badge->width(), badge->height()}, 0.5);
}

}  // namespace skv
