/*
 * Builds the saved state that a play test starts from, filling it with designs, goods and names
 * read from the packaged content database. The constructor leaves a record without floors;
 * addFloor(), addGoods() and addResident() append to its lists and number an entry by the list's
 * new length. The order of calls therefore decides numbers and designs, and a floor must exist
 * before its goods are added.
 */
#include "play/SavedShelter.h"

#include "platform/desktop/Sqlite.h"
#include "utils/Utils.h"

namespace test {

using namespace skv;

std::vector<std::string> contentColumn(const std::string& query) {
    const auto content = platform::Sqlite().open(assetsFolder() + "/content.s3db", platform::SqlMode::READ_ONLY);
    std::vector<std::string> column;
    // A first cell that is neither text, integer nor real adds nothing, so the column can be
    // shorter than the result.
    for (const auto& row : content->execute(query).rows) {
        if (const auto* text = std::get_if<std::string>(&row[0])) column.push_back(*text);
        if (const auto* whole = std::get_if<std::int64_t>(&row[0])) column.push_back(concat(*whole));
        if (const auto* real = std::get_if<double>(&row[0])) column.push_back(concat(*real));
    }
    return column;
}

int contentNumber(const std::string& query) {
    // Without a usable row at(0) throws, so a test stops here instead of going on with a made-up
    // number.
    return std::stoi(contentColumn(query).at(0));
}

SavedShelter::SavedShelter() {
    TutorialState& done = *_state->tutorialState;
    done.tutorialBasicCompleted = done.tutorialFriendsCompleted = done.tutorialTunnelCompleted = true;
    done.tutorialCelebritiesCompleted = done.tutorialWorkaholicCompleted = done.hireSpecialistPromotionCompleted = true;
    done.constructionPromotionCompleted = done.productionPromotionCompleted = true;
    done.sellPromotionCompleted = done.unlockPromotionCompleted = true;
    done.tutorialCouriersShowCount = 3;

    const Millis farOff = VirtualClock::START + 1000 * DAY;
    for (const PromotionTypes type : ALL_PROMOTIONS)
        _state->promotionsState->timesWhenNextPromotionCanOccur[type] = farOff;
    // This time is kept in seconds, the promotion times above in milliseconds.
    _state->dailyRewardTime = farOff / SECOND;
    _state->hasRatedTheGame = true;
    _state->nickname = "Robin";
    _state->currencies = makeRef<CurrencyManager>();
    // ShopTest repeats these three balances as its starting values, so they have to change
    // together.
    _state->currencies->gold = 12480;
    _state->currencies->premium = 35;
    _state->currencies->social = 14;
}

SavedShelter SavedShelter::small() {
    SavedShelter shelter;
    shelter.addFloor(FloorType::SHELTER);
    shelter.addFloor(FloorType::FOOD);
    shelter.addResident(1, 2);
    shelter.addResident(1);
    shelter.addResident(1);
    return shelter;
}

FloorState& SavedShelter::addFloor(FloorType type) {
    // Counted before the new floor joins the list, so the first floor of a type gets design 0.
    // When the designs run out they repeat: with two designs, a third floor gets 2 % 2 = 0.
    const auto built = std::ranges::count(_state->floors, type, &FloorState::type);
    FloorState& floor = *_state->floors.emplace_back(makeRef<FloorState>());
    floor.nr = count(_state->floors);
    floor.type = type;
    floor.buildingState = BuildingState::OPENED;
    floor.buildingFinishTime = VirtualClock::START - DAY;

    const auto designs = contentColumn(concat("SELECT id FROM Floors WHERE Type = ", type));
    if (!designs.empty()) {
        floor.id = std::stoi(designs[built % designs.size()]);
        floor.name = contentNumber(concat("SELECT Name FROM Floors WHERE id = ", floor.id));
    }
    return floor;
}

std::vector<Ref<ProductionState>>& SavedShelter::addGoods(int number) {
    FloorState& floor = *_state->floors.at(number - 1);
    // The position among floors that have a design and are not homes, counting this one: in
    // small(), floor 2 gives 1.
    const auto ordinal =
        std::count_if(_state->floors.begin(), _state->floors.begin() + number,
                      [](const FloorState* other) { return other->id != 0 && other->type != FloorType::SHELTER; });
    for (const std::string& good :
         contentColumn(concat("SELECT IdGood FROM GoodsForFloors WHERE IdFloor = ", floor.id))) {
        ProductionState& slot = *floor.productions.emplace_back(makeRef<ProductionState>());
        slot.id = std::stoi(good);
        slot.floor = static_cast<int>(ordinal);
        slot.slot = count(floor.productions);
        slot.unlocked = true;
    }
    return floor.productions;
}

KeeplingState& SavedShelter::addResident(int homeFloor, int workFloor) {
    // Taken before the resident joins the list; the second worker on a floor thus gets tab 2.
    const auto colleagues = std::ranges::count(_state->keeplings, workFloor, &KeeplingState::workFloor);
    KeeplingState& resident = *_state->keeplings.emplace_back(makeRef<KeeplingState>());
    resident.id = count(_state->keeplings);
    resident.sex = resident.id % 2 ? SexType::FEMALE : SexType::MALE;
    const auto pick = [&](const std::string& query) {
        const auto choices = contentColumn(query);
        // Ids 1, 2, 3 and 4 give 2, 3, 3 and 4 before the remainder, so a resident looks the same
        // on each run. The query must find something, as the size is the divisor.
        return choices.at((resident.id / 2 + 2) % choices.size());
    };
    const bool female = resident.sex == SexType::FEMALE;
    // LIKE matches from the start of the text, so 'male%walk%' leaves out names that begin with
    // "female".
    resident.animationName = Utils::getKeeplingName(pick(concat(
        "SELECT Animation FROM KeeplingAnimation WHERE Animation LIKE '", female ? "female" : "male", "%walk%'")));
    resident.firstName = pick(concat("SELECT Firstname FROM KeeplingsName WHERE Sex = ", female ? 0 : 1));
    resident.surname = pick("SELECT Surname FROM KeeplingsName");
    for (const FloorType type :
         {FloorType::FOOD, FloorType::SECURITY, FloorType::CULTURE, FloorType::SCIENCE, FloorType::WORKSHOP}) {
        (*resident.skills)[type] = 5;
    }
    resident.speciality = contentNumber("SELECT Name FROM Floors WHERE Type <> 473 ORDER BY id DESC");
    resident.setHomeFloor(homeFloor);
    resident.workFloor = workFloor;
    if (workFloor != NO_FLOOR) resident.tab = static_cast<int>(colleagues) + 1;
    return resident;
}

}  // namespace test
