#pragma once

#include <optional>
#include <vector>

#include "context/IContext.h"
#include "data/content/Rows.h"
#include "shelter/Lists.h"

namespace skv {

class SkillTable;

// Draws a resident's five skills and speciality. It sees to it that only so many in a row specialise in a floor that
// the shelter lacks.
class SkillDealer : public RefCounted {
public:
    explicit SkillDealer(IContext& context) : _context(context) {}

    void init();
    void setFloors(const Ref<FloorList>& floors, int specialityCounter);
    int specialityCounter() const { return _specialityCounter; }

    // Draws for a resident without a speciality. A friend is drawn once, and is the same at every later appearance.
    void give(Keepling& keepling);
    // Whatever the resident has already, and without waiting for the floors' names.
    void drawNow(Keepling& keepling);

private:
    // In the order of the content table.
    enum Rule { ORDINARY, FRIEND, PREMIUM, RULES };
    using Types = std::vector<FloorType>;

    bool hasTables() const;
    void serveIfReady();
    void drawNormal(Keepling& keepling, const SkillsRow& rule);
    void drawPremium(Keepling& keepling, const SkillsRow& rule);
    void spread(SkillTable& skills, const Types& types, const SkillsRow& rule, int total);
    void specialiseFreely(Keepling& keepling, const Types& best);
    void specialiseInShelter(Keepling& keepling, FloorType best);
    Types shuffledTypes();
    const Floor* pickProductionFloor();
    void remember(const Keepling& keepling);

    IContext& _context;
    std::vector<SkillsRow> _rules;
    std::optional<FloorsByType> _designs;
    // The most residents in a row whose speciality the shelter may lack, and how many there have been.
    std::optional<int> _maxWithoutFloor;
    int _specialityCounter = -1;
    Ref<FloorList> _floors;
    bool _ready = false;
    std::vector<Ref<Keepling>> _waiting;
};

}  // namespace skv
