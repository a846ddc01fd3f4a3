/*
 * Turns bought offers into floors, residents, finished work or currency, and carries the family
 * offer from its window to the move-in. Other offers come in through onPromotionBought, which
 * delivers and then saves. The family shown in the window waits in _family until buyPromotion
 * moves it in or a cancel lets it go. A floor that comes with residents is added closed, filled
 * and only then presented.
 */
#include "shelter/level/OfferDelivery.h"

#include "data/content/Content.h"
#include "enums/StatisticSource.h"
#include "events/PromotionEvent.h"
#include "platform/Random.h"
#include "popups/arrivals/KeeplingFamilyWindow.h"
#include "residents/Keepling.h"
#include "residents/KeeplingFactory.h"
#include "residents/arrivals/KeeplingQueueManager.h"
#include "shelter/floors/FloorFactory.h"
#include "shelter/floors/ResidentialFloor.h"
#include "shelter/level/FloorBuilder.h"
#include "shelter/level/Population.h"
#include "shelter/production/ProductionFloor.h"
#include "shop/PromotionManager.h"
#include "shop/PurchaseItem.h"
#include "shop/PurchaseManager.h"
#include "ui/windows/WindowManager.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"

namespace skv {
namespace {

// The family offer uses its own type number as its shop id. It is written into the offer and
// recognised again in buyPromotion.
constexpr int FAMILY_SHOP_ID = static_cast<int>(PromotionTypes::KEEPLING_FAMILY);

}  // namespace

OfferDelivery::OfferDelivery(Shelter& shelter) : LevelConcern(shelter) {
    // The designs arrive by callback, while drawShelterDesign has to return an id at once, so they
    // are asked for ahead of time.
    _context.content().getFloorsIdOfType(FloorType::SHELTER)->then(this, [this](const std::vector<FloorRow>& designs) {
        _allShelterDesigns = designs;
    });
}

void OfferDelivery::onPromotionBought(PromotionEvent& event) {
    deliver(*event.promotion());
    // Saved after the delivery, since a save made before it would hold the game without the goods.
    _level.dispatch(SkelEvents::SAVE_GAME);
}

void OfferDelivery::deliver(const Promotion& offer) {
    FloorBuilder& builder = *_shelter.floorBuilder;
    const auto payGoldAndSupplies = [&] {
        book(CurrencyType::GOLD, offer.goldBonus, StatisticSource::MONEY);
        book(CurrencyType::SOCIAL, offer.socialBonus, StatisticSource::MONEY);
    };
    switch (offer.promotionId) {
        case PromotionTypes::FLOOR_AND_FIVE_KEEPLINGS: return addFloorWithResidents(offer, StatisticSource::PROMOTION);
        case PromotionTypes::FLOOR_AND_CURRENCY: {
            Floor& floor = builder.addOfferFloor(offer.newFloorId, offer.newFloorType);
            payGoldAndSupplies();
            return builder.present(floor);
        }
        case PromotionTypes::PREMIUM_FLOOR:
            return builder.present(builder.addOfferFloor(offer.premiumFloorId, offer.premiumFloorType, true));
        case PromotionTypes::INSTANT_PRODUCTION:
            for (Floor* floor : _shelter.floorsOf<ProductionFloor>()) floor->finishProduction();
            return;
        case PromotionTypes::INSTANT_SELL:
            for (Floor* floor : _shelter.floorsOf<ProductionFloor>()) floor->finishSelling();
            return;
        case PromotionTypes::FILL_RESIDENTIAL_FLOOR: return fillResidentialFloors(offer.newKeeplings);
        case PromotionTypes::PREMIUM_CURRENCY:
            // This offer can hold gold and supplies as well as its diamonds.
            payGoldAndSupplies();
            return book(CurrencyType::PREMIUM, offer.diamondBonus, StatisticSource::MONEY);
        // Nothing is due here, because buyPromotion moves the family in by way of
        // moveInKeeplingFamily.
        case PromotionTypes::KEEPLING_FAMILY: return;
    }
}

void OfferDelivery::addFloorWithResidents(const Promotion& offer, std::string_view source) {
    Floor& floor = _shelter.floorBuilder->addOfferFloor(offer.newFloorId, offer.newFloorType);
    // Settling needs the floor's number for the home, so the floor has to be added first.
    for (const auto& newcomer : offer.newKeeplings) _shelter.population->settle(*newcomer, floor, source);
    _shelter.floorBuilder->present(floor);
}

// From the deepest floor upwards.
void OfferDelivery::fillResidentialFloors(const std::vector<Ref<Keepling>>& newcomers) {
    // Kept outside the loop over the floors, so each floor goes on with the newcomer at whom the
    // last one stopped.
    auto next = newcomers.begin();
    for (int number = count(*_shelter.floors); number > 0 && next != newcomers.end(); --number) {
        auto* floor = as<ResidentialFloor>(_shelter.floor(number));
        if (!floor || !floor->isOpened()) continue;
        const int reserved = _shelter.queue->placesKeptOn(number);
        // Places that the queue has promised stay free: a floor with 3 free places and 1 kept
        // takes 2 newcomers. Each one settled lowers the free count, which ends the loop.
        while (next != newcomers.end() && floor->numberOfKeeplingsThatCanBeAdded() > reserved) {
            _shelter.population->settle(**next++, *floor, StatisticSource::PROMOTION);
        }
        // Only a full floor sends its waiting keeplings off. With 1 place kept and still free they
        // go on waiting; with none kept and enough newcomers the floor fills up and the queue is
        // told.
        if (floor->numberOfKeeplingsThatCanBeAdded() <= 0) _shelter.queue->leaveKeeplingsWaitingToFloor(number);
    }
}

void OfferDelivery::buyPromotion(const PurchaseItem& item) {
    if (item.id != FAMILY_SHOP_ID) return _shelter.promotionManager->buyPromotionByPremiumShopId(item.id);
    // Reported before the move-in, which can reset _familyOrigin and adds a floor. The report
    // needs the origin of the sale and the floor count before it.
    reportFamilyPayment(item);
    moveInKeeplingFamily();
}

void OfferDelivery::startKeeplingFamilyPromotion(Origin origin, Keepling* head) {
    const auto window = _context.windowManager().open<KeeplingFamilyWindow>();
    _familyOrigin = origin;
    // Held on to so that the family shown is the one that moves in after the payment. A new start
    // replaces the family of the last one.
    _family = createKeeplingFamilyPromotion(head);
    window->addEventListener(SkelEvents::CANCEL, this, &OfferDelivery::onFamilyAnswered);
    window->addEventListener(SkelEvents::PURCHASE, this, &OfferDelivery::onFamilyAnswered);
    window->init(_family);
}

Ref<Promotion> OfferDelivery::createKeeplingFamilyPromotion(Keepling* head) const {
    const auto offer = makeRef<Promotion>(PromotionTypes::KEEPLING_FAMILY);
    auto& family = offer->newKeeplings;
    if (head) family.push_back(head);
    while (count(family) < Floor::PLACES) {
        family.push_back(_context.keeplingFactory().createRandomKeepling(0, true));
        // The first member gives the surname: the head if there is one, otherwise the first one
        // drawn, who simply keeps her own. With 5 places, a head is joined by 4 drawn keeplings.
        family.back()->state()->surname = family.front()->state()->surname;
    }
    offer->premiumShopId = FAMILY_SHOP_ID;
    offer->newFloorId = drawShelterDesign();
    offer->newFloorType = FloorType::SHELTER;
    return offer;
}

// One that the player does not have yet, while there is one.
int OfferDelivery::drawShelterDesign() const {
    const FloorsByType* unused = _shelter.floorFactory->getAvailableFloors();
    // Counts as none unused while the list of available floors is not there. The draw then falls
    // back on all shelter designs and can repeat one that the player has.
    const bool anyUnused = unused && !unused->at(FloorType::SHELTER).empty();
    return _context.random().pick(anyUnused ? unused->at(FloorType::SHELTER) : _allShelterDesigns).id;
}

void OfferDelivery::onFamilyAnswered(Event& answer) {
    // Drops both listeners at the first answer, so a window cannot be both cancelled and bought.
    answer.currentTarget->removeListenersOf(this);
    // A purchase leaves _family in place, because buyPromotion comes later and still needs it.
    if (answer.type == SkelEvents::PURCHASE) {
        _level.dispatchEvent(answer);
    } else {
        _family = nullptr;
    }
}

void OfferDelivery::reportFamilyPayment(const PurchaseItem& item) const {
    const PurchaseManager& shop = _context.purchaseManager();
    _context.statistics().sendPaymentStatistics(
        shop.reportName(item.productId), 0, shop.purchasedProductType(item.productId), item.amount, 0,
        {{"promotion", 0},
         {"cost", item.price},
         {"level", _context.floorsCount},
         {"type", _familyOrigin == Origin::SIGN ? "tablet" : "premium_keepling"}});
}

// The store may answer long after the window has discarded the family that it showed, even in a later run.
void OfferDelivery::moveInKeeplingFamily() {
    // Emptied as it is taken, so a second purchase cannot move the same family in again and gets a
    // newly drawn one.
    Ref<Promotion> offer = std::exchange(_family, nullptr);
    if (!offer || offer->newKeeplings.empty()) {
        // Without the family from the window its origin means nothing either, so the default is
        // set before the source is chosen below.
        _familyOrigin = Origin::PREMIUM_ARRIVAL;
        offer = createKeeplingFamilyPromotion(nullptr);
    }
    addFloorWithResidents(*offer, _familyOrigin == Origin::SIGN ? StatisticSource::BOUGHT_FAMILY
                                                                : StatisticSource::BOUGHT_FAMILY_PREMIUM_KEEPLING);
    // They live here now, and are no longer the window's to discard.
    offer->newKeeplings.clear();
}

}  // namespace skv
