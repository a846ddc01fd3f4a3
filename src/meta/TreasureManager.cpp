/*
 * Runs a treasure from its icon in the ground to its reward. chooseNextTreasure asks content for a
 * treasure, bury places its icon, and onFloorBuilt starts the find once the floors have passed it.
 * When the window closes, a TreasureEvent carries the rewards out, and onRewardAnimationComplete
 * must then be called to end the find and choose the next treasure. _finding stays true from the
 * start of the find to that call, and _treasure must stay set until the event has read it.
 */
#include "meta/TreasureManager.h"

#include "assets/IImageManager.h"
#include "data/content/Content.h"
#include "events/TreasureEvent.h"
#include "popups/meta/TreasureWindow.h"
#include "presentation/CheatManager.h"
#include "ui/Layers.h"
#include "ui/windows/WindowManager.h"
#include "vantor/display/Quad.h"

namespace skv {
namespace {

constexpr double DIMMER_ALPHA = 0.6;
constexpr double ICON_WIDTH = 160;
constexpr double ICON_BELOW_FLOOR_TOP = 35;
// The rewards take off this far from the column's left edge and the screen's bottom.
constexpr double TAKE_OFF = 300;

}  // namespace

// The dimmer's size is rounded up so that no strip at the edge stays undimmed.
TreasureManager::TreasureManager(IContext& context)
    : _context(context),
      _dimmer(makeRef<Quad>(roundUp(context.viewportWidth() / context.scale()),
                            roundUp(context.viewportHeight() / context.scale()))) {
    _dimmer->setAlpha(DIMMER_ALPHA);
    chooseNextTreasure();
}

void TreasureManager::chooseNextTreasure() {
    _treasure.reset();
    _context.content().getTreasureById(_context.floorsCount)->then(this, &TreasureManager::bury);
}

void TreasureManager::bury(const TreasureRow& treasure) {
    // The row can arrive after destroy, when nothing would take away an icon added here.
    if (destroyed()) return;
    _treasure = std::make_shared<TreasureRow>(treasure);
    const double width = _context.viewportWidth();
    _icon = _context.imageManager().getSprite(treasure.icon);
    _icon->setPosition(width < IContext::DESIGN_WIDTH ? width / 2 : (width - 2 * _context.offset() - ICON_WIDTH) / 2,
                       IContext::HOUSE_HEIGHT + treasure.floorNumber * IContext::TILE_SIZE + ICON_BELOW_FLOOR_TOP);
    _icon->setTouchable(false);
    _context.layers().addToLayer(_icon, LayerId::FLOOR);
}

void TreasureManager::digUpIcon() {
    if (!_icon) return;
    _context.layers().removeFromLayer(_icon);
    // _icon is null again afterwards, so a second call, as from destroy during a find, does
    // nothing.
    std::exchange(_icon, nullptr)->destroy();
}

// A gift floor may follow a tunnel floor at once. The find that the first began then speaks for both.
void TreasureManager::onFloorBuilt() {
    if (!_context.cheatManager().treasuresEnabled || _finding) return;
    // With the treasure at floor 12, a count of 12 does not start the find and 13 does.
    if (_treasure && _context.floorsCount > _treasure->floorNumber) return startFind();
    dispatch(SkelEvents::TREASURE_EVENT_COMPLETED);
}

void TreasureManager::startFind() {
    _finding = true;
    digUpIcon();
    _context.layers().addToLayer(_dimmer, LayerId::WINDOW_BLENDE);
    const auto window = _context.windowManager().open<TreasureWindow>();
    window->init(_treasure->descId, _treasure->icon, _treasure->rewardDiamond, _treasure->rewardSupplies,
                 _treasure->rewardGold);
    window->addEventListenerOnce(SkelEvents::WINDOW_DISPOSED, this, &TreasureManager::onWindowDisposed);
}

void TreasureManager::onWindowDisposed() {
    _context.layers().removeFromLayer(_dimmer);
    dispatch<TreasureEvent>(_treasure->rewardGold, _treasure->rewardSupplies, _treasure->rewardDiamond,
                            Point{_context.offset() + TAKE_OFF, _context.bounds().height - TAKE_OFF});
}

void TreasureManager::onRewardAnimationComplete() {
    // A call with no find under way is ignored. The flag is down before the event goes out, so a
    // floor built in answer is handled afresh.
    if (!std::exchange(_finding, false)) return;
    _context.layers().removeFromLayer(_dimmer);
    chooseNextTreasure();
    dispatch(SkelEvents::TREASURE_EVENT_COMPLETED);
}

void TreasureManager::destroy() {
    digUpIcon();
    _context.layers().removeFromLayer(_dimmer);
    EventDispatcher::destroy();
}

}  // namespace skv
