/*
 * Creates floors from saved records or for new purchases, and matches each with a design once the
 * content tables arrive. A floor joins the level at once but waits in a queue for its table; the
 * same naming pass runs when a floor is added and when a table loads, so either may come first.
 * Restored floors claim their designs before new ones draw, which keeps a saved design from being
 * given away. Premium designs have their own table, from which a small offer is drawn and refilled
 * as designs are bought.
 */
#include "shelter/floors/FloorFactory.h"

#include "data/content/Content.h"
#include "platform/Platform.h"
#include "shelter/floors/CelebrityFloor.h"
#include "shelter/floors/ResidentialFloor.h"
#include "shelter/production/ProductionFloor.h"
#include "social/tunnel/TunnelFloor.h"
#include "ui/Layers.h"
#include "utils/Calendar.h"
#include "utils/Utils.h"

namespace skv {
namespace {

// The order in which an offer is drawn. Later sorting is stable, so types with equally many floors
// keep the order they had.
constexpr std::array OFFER_ORDER = {FloorType::CULTURE, FloorType::FOOD, FloorType::SCIENCE, FloorType::SECURITY,
                                    FloorType::WORKSHOP};
// Added to the day of the draw, it puts the next draw beyond every day of the month.
constexpr int DRAWN_MARK = 10000;

// Tunnel and expert floors look after their own picture and name.
bool hasDesign(FloorType type) {
    return type != FloorType::TUNNEL && type != FloorType::CELEBRITY;
}

// A design that has left the content leaves the floor the name that it was saved with, so nobody waits for one.
void giveName(Floor& floor, const std::map<int, int>& names) {
    const auto found = names.find(floor.id());
    floor.setFloorName(found != names.end() ? found->second : floor.state()->name);
}

}  // namespace

FloorFactory::FloorFactory(IContext& context, const Ref<FloorList>& floors, PremiumFloors savedOffer,
                           double savedMarker, ToDoManager& todoManager)
    : _context(context),
      _floors(floors),
      _todoManager(&todoManager),
      _availablePremiumFloors(std::move(savedOffer)),
      _timeWhenNextPremiumFloorsRandomOccur(savedMarker) {
    // The three loads are independent. Each fills its own table and then serves the floors that
    // were queued for it.
    context.content().getFloorsId()->then(this, &FloorFactory::onFloors);
    context.content().getPremiumFloors()->then(this, &FloorFactory::onPremiumFloors);
    context.content().getPromotionFloors()->then(this, &FloorFactory::onPromotionFloors);
}

Floor* FloorFactory::addFloor(const Ref<FloorState>& state) {
    Floor* floor = makeFloor(state);
    if (state->isPremium) {
        _premiumFloorsQueue.emplace_back(floor);
        namePremiumFloors();
    } else if (state->isPromotion) {
        _promotionFloorsQueue.emplace_back(floor);
        namePromotionFloors();
    } else if (hasDesign(state->type)) {
        (state->id == 0 ? _floorsQueue : _existingFloorsQueue).emplace_back(floor);
        // Restored floors go first, or a new floor could draw a design that one of them already
        // has.
        nameRestoredFloors();
        designNewFloors();
    }
    return floor;
}

Floor* FloorFactory::buildFloor(FloorType type, const PremiumFloor& premium) {
    const auto state = makeRef<FloorState>();
    state->type = type;
    if (premium) {
        state->isPremium = true;
        // The id must be in the record before addFloor(), which may mark that design as bought
        // straight away.
        state->id = premium->id;
        state->name = premium->nameId;
    }
    return addFloor(state);
}

void FloorFactory::redesign(Floor& floor, int id) const {
    // The id comes first, because giveName() looks the name up by it.
    floor.setId(id);
    giveName(floor, _names);
}

Floor* FloorFactory::buildPromotionFloor(int id) {
    const auto state = makeRef<FloorState>();
    state->id = id;
    state->isPromotion = true;
    state->buildingState = BuildingState::CLOSED;
    return addFloor(state);
}

Floor* FloorFactory::makeFloor(const Ref<FloorState>& state) {
    const int above = count(*_floors);
    // The number comes from the list and replaces whatever the record held, so saved floors have
    // to be added from the top down. With two floors above, the new one is number 3.
    state->nr = above + 1;
    // Made before it joins the list: the tunnel case takes the last entry as the floor above, and
    // the production case counts the others.
    const Ref<Floor> floor = makeFloorOfKind(state);
    floor->setY(IContext::HOUSE_HEIGHT + above * IContext::TILE_SIZE + 5);
    _floors->push_back(floor);
    _context.layers().addToLayer(floor, LayerId::FLOOR);
    _todoManager->addFloor(floor);
    return floor;
}

Ref<Floor> FloorFactory::makeFloorOfKind(const Ref<FloorState>& state) {
    switch (state->type) {
        case FloorType::SHELTER: return makeRef<ResidentialFloor>(_context, state);
        case FloorType::CELEBRITY: return makeRef<CelebrityFloor>(_context, state);
        case FloorType::TUNNEL:
            if (!_floors->empty()) _floors->back()->setShadowAsLong();
            return makeRef<TunnelFloor>(_context, state);
        default:
            // With two production floors in the list, the new one is given 3.
            const auto others =
                std::ranges::count_if(*_floors, [](Floor* floor) { return as<ProductionFloor>(floor); });
            return makeRef<ProductionFloor>(_context, state, static_cast<int>(others) + 1);
    }
}

// The saved designs leave the lists before these are shuffled and any new floor takes one.
void FloorFactory::onFloors(const FloorsByType& designs) {
    _floorsMap = designs;
    for (const auto& [type, rows] : designs) {
        // Names are kept apart because used rows are erased from _floorsMap, while redesign() may
        // still need their names.
        for (const FloorRow& row : rows) _names[row.id] = row.nameId;
    }
    nameRestoredFloors();
    for (auto& [type, rows] : *_floorsMap) Utils::shuffle(rows, _context.random());
    designNewFloors();
}

void FloorFactory::onShelters(const std::vector<FloorRow>& designs) {
    std::vector<FloorRow>& shelters = _floorsMap->at(FloorType::SHELTER);
    shelters = designs;
    // Cleared before the naming passes, which would otherwise put every shelter back in its queue.
    _sheltersComing = false;
    nameRestoredFloors();
    Utils::shuffle(shelters, _context.random());
    designNewFloors();
}

bool FloorFactory::awaitsDesigns(FloorType type) const {
    return !_floorsMap || (type == FloorType::SHELTER && _sheltersComing);
}

void FloorFactory::nameRestoredFloors() {
    // The queue is emptied before the loop, so a floor that must go on waiting can be put back
    // without disturbing the iteration.
    for (const Ref<Floor>& floor : std::exchange(_existingFloorsQueue, {})) {
        if (awaitsDesigns(floor->type())) {
            _existingFloorsQueue.push_back(floor);
        } else {
            markUsed(floor->type(), floor->id());
            giveName(*floor, _names);
        }
    }
}

void FloorFactory::designNewFloors() {
    for (const Ref<Floor>& floor : std::exchange(_floorsQueue, {})) {
        // Asked anew for each floor, since markUsed() below can use up the last shelter design.
        // The next shelter in the same pass then waits for the new round.
        if (awaitsDesigns(floor->type())) {
            _floorsQueue.push_back(floor);
            continue;
        }
        const auto unused = _floorsMap->find(floor->type());
        // The list was shuffled, so its front is a random choice. If the type has no design left,
        // the floor keeps its id and its saved name.
        if (unused != _floorsMap->end() && !unused->second.empty()) floor->setId(unused->second.front().id);
        markUsed(floor->type(), floor->id());
        giveName(*floor, _names);
    }
}

void FloorFactory::markUsed(FloorType type, int id) {
    if (!_floorsMap->contains(type)) return;
    std::vector<FloorRow>& unused = _floorsMap->at(type);
    // Only the removal that empties the list asks for more shelters. An id that was not in it
    // changes nothing, so it cannot cause a second request.
    const bool wasUnused = std::erase_if(unused, [id](const FloorRow& row) { return row.id == id; }) > 0;
    if (wasUnused && unused.empty() && type == FloorType::SHELTER) {
        // Set before the request, so that an answer arriving at once can clear it.
        _sheltersComing = true;
        _context.content().getFloorsIdOfType(type)->then(this, &FloorFactory::onShelters);
    }
}

void FloorFactory::onPremiumFloors(const std::map<FloorType, std::vector<FloorPremiumRow>>& designs) {
    _premiumFloors.emplace();
    for (const auto& [type, rows] : designs) {
        for (const FloorPremiumRow& row : rows) {
            (*_premiumFloors)[type].push_back(std::make_shared<const FloorPremiumRow>(row));
            _premiumNames[row.id] = row.nameId;
        }
    }
    // Owned designs leave the table before the offer is drawn, so none of them is offered.
    namePremiumFloors();
    checkOffer();
}

void FloorFactory::namePremiumFloors() {
    if (!_premiumFloors) return;
    for (const Ref<Floor>& floor : std::exchange(_premiumFloorsQueue, {})) {
        markBought(floor->type(), floor->id());
        giveName(*floor, _premiumNames);
    }
}

void FloorFactory::markBought(FloorType type, int id) {
    // Compared by id, because the saved offer and the loaded table may hold separate row objects
    // for one design.
    const auto isBought = [id](const PremiumFloor& row) { return row->id == id; };
    PremiumFloors& left = (*_premiumFloors)[type];
    std::erase_if(left, isBought);
    const auto offered = std::ranges::find_if(_availablePremiumFloors, isBought);
    if (offered == _availablePremiumFloors.end()) return;
    // Suppose 7 and 8 are left and 7 is offered. Buying 7 puts 8 in its place; buying 8 then
    // removes the entry, as nothing of that type remains.
    if (left.empty()) {
        _availablePremiumFloors.erase(offered);
    } else {
        *offered = _context.random().pick(left);
    }
}

// Once drawn, the offer stays until all of it has been bought.
void FloorFactory::checkOffer() {
    const int today = Calendar::dayOfMonth(*_context.platform().clock, _context.now());
    // A draw on the 14th stores 10014, which no day of the month reaches. A stored value not above
    // today's day discards the saved offer and draws afresh.
    if (today >= _timeWhenNextPremiumFloorsRandomOccur) {
        _timeWhenNextPremiumFloorsRandomOccur = today + DRAWN_MARK;
        _availablePremiumFloors.clear();
    }
    if (!_availablePremiumFloors.empty()) return;
    for (const FloorType type : OFFER_ORDER) {
        const PremiumFloors rows = getPremiumFloorsOfType(type);
        // A type's last design is kept back for when another has been bought.
        if (!rows.empty()) _availablePremiumFloors.push_back(rows[_context.random().below(count(rows) - 1)]);
    }
}

PremiumFloors FloorFactory::getPremiumFloorsOfType(FloorType type) const {
    return _premiumFloors && _premiumFloors->contains(type) ? _premiumFloors->at(type) : PremiumFloors{};
}

const PremiumFloors& FloorFactory::getAvailablePremiumFloors() {
    std::map<FloorType, int> owned;
    // Every floor counts, premium or not. With two food floors and one workshop, the food design
    // is listed first.
    for (const Floor* floor : *_floors) ++owned[floor->type()];
    // Sorts the stored offer itself, so the returned reference shows later purchases and
    // reorderings too.
    std::ranges::stable_sort(_availablePremiumFloors, std::greater{},
                             [&owned](const PremiumFloor& row) { return owned[row->type]; });
    return _availablePremiumFloors;
}

void FloorFactory::onPromotionFloors(const std::map<int, FloorRow>& designs) {
    _promotionFloors = designs;
    namePromotionFloors();
}

void FloorFactory::namePromotionFloors() {
    if (!_promotionFloors) return;
    for (const Ref<Floor>& floor : std::exchange(_promotionFloorsQueue, {})) {
        const auto row = _promotionFloors->find(floor->id());
        const bool known = row != _promotionFloors->end();
        // This changes the record's type, not the class of the floor, which makeFloor() has
        // already chosen.
        if (known) floor->setType(row->second.type);
        // An unknown design still gets its saved name, so FLOOR_NAME_LOADED is sent either way.
        floor->setFloorName(known ? row->second.nameId : floor->state()->name);
    }
}

}  // namespace skv
