/*
 * Draws one of several layouts, chosen by the type of the offer. Each layout starts with addFrame,
 * which lays the backing slot and the title, and then puts pictures, amounts and texts at fixed
 * heights on top. Floor pictures are requested from the content and added by a callback when their
 * assets are there. The window around the panel asks windowHeight for a size that suits the same
 * type.
 */
#include "popups/shop/PromotionPanel.h"

#include "assets/IImageManager.h"
#include "data/content/Content.h"
#include "residents/Keepling.h"
#include "ui/StyledTextField.h"
#include "ui/windows/WindowFactory.h"
#include "utils/Utils.h"

namespace skv {
namespace {

// The titles and explanations are centred across this width.
constexpr double WIDTH = 552;

}  // namespace

PromotionPanel::PromotionPanel(IContext& context, const Promotion& offer) : SkelSprite(context) {
    // A new type needs a case here and a look at windowHeight, as the two are kept in step by
    // hand.
    switch (offer.promotionId) {
        case PromotionTypes::PREMIUM_CURRENCY: showCurrencies(offer); break;
        case PromotionTypes::PREMIUM_FLOOR: showPremiumFloor(offer); break;
        case PromotionTypes::FLOOR_AND_CURRENCY: showFloorAndCurrency(offer); break;
        case PromotionTypes::FLOOR_AND_FIVE_KEEPLINGS: showFloorAndKeeplings(offer); break;
        case PromotionTypes::FILL_RESIDENTIAL_FLOOR: showKeeplings(offer); break;
        case PromotionTypes::INSTANT_PRODUCTION: showInstantProduction(); break;
        case PromotionTypes::INSTANT_SELL: showInstantSale(); break;
        // This type has no layout, so the panel stays empty.
        case PromotionTypes::KEEPLING_FAMILY: break;
    }
}

double PromotionPanel::windowHeight(PromotionTypes type) {
    // These two are the tallest because they put bonuses or residents below a floor picture.
    if (type == PromotionTypes::FLOOR_AND_CURRENCY || type == PromotionTypes::FLOOR_AND_FIVE_KEEPLINGS) return 578;
    return type == PromotionTypes::PREMIUM_CURRENCY ? 478 : 428;
}

void PromotionPanel::showCurrencies(const Promotion& offer) {
    addFrame(_context.windowFactory().getPremiumCurrencyPromotionSlot(), text::OfferCurrenciesTitle);
    addBonus("shop_icons/diamonds_1", offer.diamondBonus, 100);
    addLine(text::OfferPlusBonuses, 142);
    addBonus("shop_icons/gold_1", offer.goldBonus, 232);
    addBonus("shop_icons/supplies_1", offer.socialBonus, 322);
}

void PromotionPanel::showPremiumFloor(const Promotion& offer) {
    addFrame(_context.windowFactory().getElevatorSlot(), text::OfferFloorTitle);
    // The 80.0 is bound now and becomes the `y` of addFloorPicture; the assets follow as its
    // second argument.
    _context.content().getPremiumFloorAssets(offer.premiumFloorId)->then(this, &PromotionPanel::addFloorPicture, 80.0);
}

void PromotionPanel::showFloorAndCurrency(const Promotion& offer) {
    addFrame(_context.windowFactory().getBigSlot(), text::OfferFloorTitle);
    _context.content().getFloorAssets(offer.newFloorId)->then(this, &PromotionPanel::addFloorPicture, 65.0);
    addLine(text::OfferPlusBonuses, 230);
    // The centres are 96 apart, a little more than the 90 between gold and supplies in
    // showCurrencies, as each icon here has a starburst behind it.
    addBonus("icon_gold", offer.goldBonus, 322, true);
    addBonus("icon_supplies", offer.socialBonus, 418, true);
}

void PromotionPanel::showFloorAndKeeplings(const Promotion& offer) {
    addFrame(_context.windowFactory().getBigSlot(), text::OfferFloorTitle);
    _context.content().getFloorAssets(offer.newFloorId)->then(this, &PromotionPanel::addFloorPicture, 65.0);
    addLine(text::OfferPlusResidents, 270);
    addResidents(offer, 364);
}

void PromotionPanel::showKeeplings(const Promotion& offer) {
    addFrame(_context.windowFactory().getElevatorSlot(), text::OfferFillShelterTitle);
    addResidents(offer, 124);
}

void PromotionPanel::showInstantProduction() {
    addFrame(_context.windowFactory().getElevatorSlot(), text::VisitorInventorTitle);
    addCentred("instant_produce", {0, 62, WIDTH, 170}, 0.9);
    addExplanation(text::OfferInstantProductionInfo);
}

void PromotionPanel::showInstantSale() {
    addFrame(_context.windowFactory().getElevatorSlot(), text::OfferInstantSaleTitle, 24);
    addCentred("instant_sell", {146, 152});
    addCentred("arrow", {296, 152});
    addCentred("shop_icons_gold_6", {416, 152});
    addExplanation(text::OfferInstantSaleInfo);
}

// Has to be the first call of a layout, since whatever is added later lies over the slot.
void PromotionPanel::addFrame(const Ref<SkelSprite>& slot, int title, double titleY) {
    add(slot, {});
    onPaper(addLabel(title, FontStyle::WINDOW_TITLE_SMALL, {0, titleY, WIDTH, 42}));
}

void PromotionPanel::addLine(int textId, double y) {
    // From 90 to 463, so the text is centred on the panel to within a unit.
    onPaper(addLabel(textId, FontStyle::WINDOW_TITLE_SMALL, {90, y, 373, 45}));
}

// As wide as the title.
void PromotionPanel::addExplanation(int textId) {
    addLabel(textId, FontStyle::PRODUCT_LABEL, {0, 244, WIDTH, 72}, HAlign::CENTER, VAlign::TOP);
}

// The line is centred on y.
void PromotionPanel::addBonus(std::string_view icon, int amount, double y, bool onStarburst) {
    // The starburst goes in before the icon, to lie behind it. The label is 42 high and starts 21
    // above `y`: for 100 it runs from 79 to 121, level with the icon.
    if (onStarburst) addCentred("bang", {200, y});
    addCentred(icon, {200, y});
    onPaper(addLabel(concat("+ ", Utils::formatAmount(amount, _context)), FontStyle::WINDOW_TITLE_SMALL,
                     {250, y - 21, 170, 42}));
}

void PromotionPanel::addResidents(const Promotion& offer, double y) {
    // Five residents stand at 26, 126, 226, 326 and 426. A sixth would start at 526 and run out of
    // the panel, which is 552 wide.
    double x = 26;
    for (Keepling* resident : offer.newKeeplings) {
        addPicture("bang", {x, y});
        addPortrait(*resident->avatar(), {x + 24, y});
        x += 100;
    }
}

void PromotionPanel::addFloorPicture(double y, const std::optional<FloorAssets>& assets) {
    // The assets can be absent, and the panel may have been destroyed while they were on their
    // way. In both cases nothing is drawn.
    if (!assets || destroyed()) return;
    IImageManager& images = _context.imageManager();
    // The order is the depth: the background first, then the entrance, and the front over both.
    add(images.getCompressedSprite(assets->background, _context.texturesPath() + "/"), {42, y});
    add(images.getSprite(assets->entrance), {36, y});
    add(images.getFloorFront(assets->front), {34, y});
}

}  // namespace skv
