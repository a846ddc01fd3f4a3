/*
 * A sprite that is filled by its constructor: the type of the offer picks a show method, and the
 * show methods are put together from the add methods.
 */
#pragma once

#include <optional>

#include "data/content/Rows.h"
#include "events/PromotionEvent.h"
#include "ui/SkelSprite.h"

namespace skv {

// Shows what an offer gives.
class PromotionPanel : public SkelSprite {
public:
    // The panel keeps no reference to the offer, as it has no fields.
    PromotionPanel(IContext& context, const Promotion& offer);

    // The height of the window around the panel.
    static double windowHeight(PromotionTypes type);

private:
    void showCurrencies(const Promotion& offer);
    void showPremiumFloor(const Promotion& offer);
    void showFloorAndCurrency(const Promotion& offer);
    void showFloorAndKeeplings(const Promotion& offer);
    void showKeeplings(const Promotion& offer);
    void showInstantProduction();
    void showInstantSale();

    void addFrame(const Ref<SkelSprite>& slot, int title, double titleY = 14);
    void addLine(int textId, double y);
    void addExplanation(int textId);
    void addBonus(std::string_view icon, int amount, double y, bool onStarburst = false);
    void addResidents(const Promotion& offer, double y);
    // Runs as a callback, perhaps after the constructor has returned. `y` comes first because it
    // is bound in advance.
    void addFloorPicture(double y, const std::optional<FloorAssets>& assets);
};

}  // namespace skv
