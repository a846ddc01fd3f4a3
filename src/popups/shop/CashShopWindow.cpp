/*
 * Shows packs as tiles on a canvas inside a scrolling list. init makes the tiles and sets where
 * the list starts, tick moves the list and then checks which tiles have come into view, and
 * closeWindow releases the sounds that init held.
 */
#include "popups/shop/CashShopWindow.h"

#include "assets/SoundManager.h"
#include "popups/shop/ShopSlot.h"
#include "ui/ScrollContainer.h"
#include "ui/StyledTextField.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

constexpr double HEIGHT = 885;
constexpr double LIST_TOP = 100;
constexpr int LIST_HEIGHT = 770;
constexpr double TILE_STEP = 260;
constexpr int TILES_IN_VIEW = 4;

}  // namespace

CashShopWindow::CashShopWindow(IContext& context) : Window(context, BlendeType::FULL_NOT_ON_IPOD) {
    // The window stands on the bottom edge: bounds 1024 high give a top of 139. The touch area
    // above the list then starts at -139, which is the upper edge of the bounds.
    const double top = roundDown(context.bounds().height - HEIGHT);
    setPosition(3, top);
    addBackground(Skin::GOLD, HEIGHT);
    _list = addNew<ScrollContainer>({70, LIST_TOP}, 0, 100);
    _list->init(500, LIST_HEIGHT);

    const auto addFade = [this](double y) {
        SkelSprite* fade = addStretched("windows_elements/gold/gold_blende", {32, y}, 570);
        // The fade overlaps the list, so it must not take the touches meant for the tiles.
        fade->setTouchable(false);
        return fade;
    };
    addFade(LIST_TOP);
    addFade(LIST_TOP + LIST_HEIGHT)->setScaleY(-1);
    addTouchArea({50, -top, 530, top + LIST_TOP});
    addTouchArea({50, 860, 530, HEIGHT - 860});
    onPaper(addTitle(text::ShopTitle, FontStyle::WINDOW_TITLE_BIG));
    addCloseButton();
}

void CashShopWindow::init(const std::vector<Ref<PurchaseItem>>& items, CurrencyType focusCurrency) {
    _context.soundManager().holdAllSounds();
    const auto canvas = makeRef<SkelSprite>(_context);
    int focus = -1;
    for (const Ref<PurchaseItem>& item : items) {
        // Skipped items take no index, so the tiles stay without gaps.
        if (!item->currencyType) continue;
        const int index = count(_slots);
        const int row = index / 2;
        if (focus < 0 && item->currencyType == focusCurrency) focus = index;
        ShopSlot* slot = canvas->addNew<ShopSlot>({TILE_STEP * (index % 2), 40 + TILE_STEP * row}, item);
        // A drag that begins on a tile has to reach the list, or it would not scroll.
        slot->addEventListener(TouchEvent::TOUCH, _list.get(), &ScrollContainer::onTouch);
        slot->addEventListener(SkelEvents::PURCHASE, this, &CashShopWindow::relay);
        _slots.emplace_back(slot);
    }
    _list->addChild(canvas);

    const int lastInView = count(_slots) - TILES_IN_VIEW;
    if (lastInView < 0 || !_list->rect()) return;
    // With 10 packs, focus 5 lies in row 2 and gives -540, which brings its tile from 560 to 20.
    // From index 6 on the shift stays at 180 - 820 = -640, so the list does not open beyond its
    // last rows.
    _list->setPosition(focus < lastInView ? -TILE_STEP * roundDown(focus / 2.0) - 20 : 180 - _slots[lastInView]->y());
}

void CashShopWindow::tick(double) {
    _list->tick();
    const double halfway = (globalY() + _context.bounds().height) / 2;
    const bool supplies = std::ranges::any_of(_slots, [&](const ShopSlot* slot) {
        return slot->currencyType() == CurrencyType::SOCIAL && slot->globalY() < halfway;
    });
    // The exchange stores the new state and returns the old one, so an event goes out when the
    // state changes and not on each tick.
    if (supplies == std::exchange(_showsSupplies, supplies)) return;
    dispatch(supplies ? SkelEvents::SHOW_SOCIAL_TOP_PANEL : SkelEvents::SHOW_GOLD_TOP_PANEL);
}

void CashShopWindow::closeWindow() {
    _context.soundManager().resumeHoldedSounds();
    Window::closeWindow();
}

}  // namespace skv
