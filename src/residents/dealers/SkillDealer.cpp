/*
 * Draws skill levels by the rules of the content and picks a speciality, which is the name id of a
 * floor. Work starts only when the limit, the designs, the rules, the floors and the production
 * floors' names are all known; until then give collects residents in _waiting. Ordinary residents,
 * friends and workaholics go through drawNormal, other premium ones through drawPremium, and both
 * share out the points with spread. _specialityCounter carries over from one draw to the next and
 * decides whether the speciality is free or must come from the shelter.
 */
#include "residents/dealers/SkillDealer.h"

#include "data/content/Content.h"
#include "data/records/PlayerState.h"
#include "residents/Workaholic.h"
#include "shelter/floors/Floor.h"
#include "utils/Utils.h"

namespace skv {
namespace {

bool produces(const Floor& floor) {
    return contains(PRODUCTION_FLOOR_TYPES, floor.type());
}

// Those of the types that share the highest level, in the same order.
std::vector<FloorType> bestOf(const SkillTable& skills, std::vector<FloorType> types) {
    int best = skills.level(types.front());
    for (const FloorType type : types) best = std::max(best, skills.level(type));
    // Levels 5, 3 and 5 leave the first and the third type. The list must not be empty, since the
    // search starts from its front.
    std::erase_if(types, [&](FloorType type) { return skills.level(type) < best; });
    return types;
}

}  // namespace

void SkillDealer::init() {
    Content& content = _context.content();
    content.getParameter("KeeplingsWithoutSpecialityQueue")->then(this, [this](double limit) {
        _maxWithoutFloor = cut(limit);
        serveIfReady();
    });
    content.getFloorsId()->then(this, [this](const FloorsByType& designs) {
        _designs = designs;
        serveIfReady();
    });
    content.getKeeplingsSkillsParams()->then(this, [this](const std::vector<SkillsRow>& rules) {
        _rules = rules;
        serveIfReady();
    });
}

void SkillDealer::setFloors(const Ref<FloorList>& floors, int specialityCounter) {
    _floors = floors;
    _specialityCounter = specialityCounter;
    serveIfReady();
}

bool SkillDealer::hasTables() const {
    // drawNow indexes the rules by Rule, so fewer than three rows would be read past the end.
    return count(_rules) >= RULES && _designs && _floors;
}

void SkillDealer::serveIfReady() {
    if (_ready || !hasTables() || !_maxWithoutFloor) return;
    for (const auto& floor : *_floors) {
        if (produces(*floor) && floor->floorName() < 0) {
            // Waits for one unnamed floor at a time. When its name comes, the check runs again
            // from the top and may stop at the next one.
            return floor->addEventListenerOnce(SkelEvents::FLOOR_NAME_LOADED, this, &SkillDealer::serveIfReady);
        }
    }
    // Must come before the loop, or give would put the residents back into _waiting.
    _ready = true;
    for (const auto& keepling : std::exchange(_waiting, {})) give(*keepling);
}

void SkillDealer::give(Keepling& keepling) {
    if (keepling.isFriend()) {
        const auto& known = _context.playerState().allFriendsSkills;
        if (const auto stored = known.find(keepling.friendState()->key()); stored != known.end()) {
            // Taken over before the clamp and the speciality test below, so stored levels are
            // brought into range too, and a friend with a stored speciality is not drawn again.
            keepling.setSpeciality(stored->second.speciality);
            keepling.setSkills(stored->second.skills);
        }
    }
    // A save or a friend's record may hold any number, where bars, bonuses and lessons count from 0 to the top.
    if (const Ref<SkillTable>& levels = keepling.skills()) {
        for (auto& [type, level] : *levels) level = std::clamp(level, 0, Keepling::MAX_SKILL);
    }
    if (keepling.speciality() != KeeplingState::NO_SPECIALITY) return;
    if (_ready) {
        drawNow(keepling);
    } else {
        _waiting.emplace_back(&keepling);
    }
    remember(keepling);
}

void SkillDealer::remember(const Keepling& keepling) {
    if (!keepling.isFriend()) return;
    _context.playerState().allFriendsSkills[keepling.friendState()->key()] = {keepling.speciality(), keepling.skills()};
}

void SkillDealer::drawNow(Keepling& keepling) {
    if (!hasTables()) return logError("Skills cannot be drawn before their rules and the floors are known");
    // Tested before isPremium, so that a workaholic gets the normal draw, though by the premium
    // rule.
    if (as<Workaholic>(&keepling)) {
        drawNormal(keepling, _rules[PREMIUM]);
    } else if (keepling.isPremium()) {
        drawPremium(keepling, _rules[PREMIUM]);
    } else {
        drawNormal(keepling, _rules[keepling.isFriend() ? FRIEND : ORDINARY]);
    }
}

void SkillDealer::drawNormal(Keepling& keepling, const SkillsRow& rule) {
    SkillTable& skills = *keepling.skills();
    const Types types = shuffledTypes();
    spread(skills, types, rule, rule.total);

    Types best = bestOf(skills, types);
    const auto job = as<Workaholic>(&keepling) ? keepling.specialityType() : std::nullopt;
    if (job && !contains(best, *job)) {
        // Swapping keeps the total: if the job has level 3 and the best type 8, the job gets the 8
        // and the other type the 3. best is then worked out anew, because the top level has moved.
        std::swap(skills[*job], skills[best.front()]);
        best = bestOf(skills, types);
    }

    // With a limit of 3, three residents in a row may specialise in something the shelter lacks.
    // The counter then stands at 3, and the next one is given a floor of the shelter.
    if (_specialityCounter < _maxWithoutFloor.value_or(0) || _floors->empty()) {
        specialiseFreely(keepling, best);
    } else {
        specialiseInShelter(keepling, best.front());
    }
}

void SkillDealer::drawPremium(Keepling& keepling, const SkillsRow& rule) {
    Types types = shuffledTypes();
    const Floor* floor = pickProductionFloor();
    // Without a named production floor neither skills nor speciality are set.
    if (!floor) return;
    keepling.setSpeciality(floor->floorName());
    (*keepling.skills())[floor->type()] = rule.maxSkill;
    removeFirst(types, floor->type());
    // The floor's type has its maximum already and is off the list, so the other four share the
    // rest. With a maximum of 10 and a total of 30, that is 20 points.
    spread(*keepling.skills(), types, rule, rule.total - rule.maxSkill);
}

// Each level is drawn from what leaves the others able to make up the total. It stays below the upper bound, unless
// there is no choice.
void SkillDealer::spread(SkillTable& skills, const Types& types, const SkillsRow& rule, int total) {
    int others = count(types);
    for (const FloorType type : types) {
        --others;
        // For two types, a range of 1 to 10 and a total of 12, the first is drawn between 2 and
        // 10. A random 0.5 makes it 2 + 4 = 6. For the last type both bounds are then 6, so it
        // takes exactly what is left.
        const int low = std::max(rule.minSkill, total - rule.maxSkill * others);
        const int high = std::min(rule.maxSkill, total - rule.minSkill * others);
        skills[type] = low + roundDown(_context.random().next() * (high - low));
        total -= skills[type];
    }
}

void SkillDealer::specialiseFreely(Keepling& keepling, const Types& best) {
    if (keepling.speciality() <= 0) {
        std::vector<int> names;
        for (const FloorType type : best) {
            // The designs of all the best types go into one list, so a type with more designs has
            // more entries in it.
            for (const FloorRow& design : _designs->at(type)) names.push_back(design.nameId);
        }
        if (const auto name = Utils::randomFromArray(names, _context.random())) keepling.setSpeciality(*name);
    }
    const bool inShelter =
        std::ranges::any_of(*_floors, [&](const auto& floor) { return floor->floorName() == keepling.speciality(); });
    // A speciality that the shelter happens to have ends the row, just as one given by
    // specialiseInShelter does.
    _specialityCounter = inShelter ? 0 : _specialityCounter + 1;
}

void SkillDealer::specialiseInShelter(Keepling& keepling, FloorType best) {
    _specialityCounter = 0;
    if (keepling.speciality() > 0) return;
    const Floor* floor = pickProductionFloor();
    if (!floor) return;
    keepling.setSpeciality(floor->floorName());
    SkillTable& skills = *keepling.skills();
    // Moves the resident's top level to the type of the floor he was given, so that speciality and
    // best skill agree while the total stays the same.
    std::swap(skills[floor->type()], skills[best]);
}

SkillDealer::Types SkillDealer::shuffledTypes() {
    Types types{FloorType::WORKSHOP, FloorType::SCIENCE, FloorType::SECURITY, FloorType::FOOD, FloorType::CULTURE};
    Utils::shuffle(types, _context.random());
    return types;
}

const Floor* SkillDealer::pickProductionFloor() {
    std::vector<const Floor*> floors;
    for (const auto& floor : *_floors) {
        // drawNow may run before the names are loaded, and a negative name must not become a
        // speciality.
        if (produces(*floor) && floor->floorName() >= 0) floors.push_back(floor);
    }
    return Utils::randomFromArray(floors, _context.random()).value_or(nullptr);
}

}  // namespace skv
