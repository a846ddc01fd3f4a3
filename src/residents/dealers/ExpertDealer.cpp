/*
 * Matches experts with rows of the content and then works out their terms from where they live.
 * The rows, the parameters and the floor list may arrive in any order, so there are two waiting
 * lists: one for experts without a row, one for experts whose terms cannot be set yet. give leads
 * through takeRow and cast to setTerms, which does nothing until both parameters and floors are
 * known.
 */
#include "residents/dealers/ExpertDealer.h"

#include "assets/IImageManager.h"
#include "data/content/Content.h"
#include "residents/Celebrity.h"
#include "residents/dealers/LookDealer.h"
#include "shelter/floors/CelebrityFloor.h"
#include "utils/Utils.h"

namespace skv {
namespace {

constexpr double HOUR_MILLIS = 3'600'000;
// The names of the terms' parameters begin with these. An expert of a lower rank needs no preparation.
constexpr std::array RANKS = {"First", "Second", "Third", "Fourth"};
constexpr std::string_view WAIT_HOURS = "ExpertWasteTime";
constexpr std::string_view SKIP_COST = "ExpertSpeedUpCost";

// "keepling_red_001" has the clip "keepling_red_wave_001", and so on.
KeeplingAnimation lookOf(const std::string& name) {
    KeeplingAnimation look{name};
    // Without an underscore rfind gives npos, which min turns into the end of the name, so the
    // motion is simply appended.
    const auto number = std::min(name.rfind('_'), name.size());
    for (const char* motion : {"_wave", "_jump", "_idle1", "_walk"}) {
        look.animations.push_back(std::string(name).insert(number, motion));
    }
    return look;
}

}  // namespace

void ExpertDealer::readExperts() {
    _context.content().getCelebrities()->then(this, [this](const std::map<int, CelebrityRow>& rows) {
        _rows = rows;
        for (const auto& expert : std::exchange(_waitingForRow, {})) give(*expert);
    });
}

void ExpertDealer::readTerms() {
    std::vector<std::string> names;
    for (const std::string_view term : {WAIT_HOURS, SKIP_COST}) {
        // Four ranks and two terms make eight names, such as "FirstExpertWasteTime". setTerms
        // builds its keys in the same way, so the two must change together.
        for (const char* rank : RANKS) names.push_back(concat(rank, term));
    }
    _context.content().getParameters(names)->then(this, [this](const ParameterValues& terms) {
        _terms = terms;
        setTerms();
    });
}

void ExpertDealer::setFloors(const Ref<FloorList>& floors) {
    _floors = floors;
    setTerms();
}

void ExpertDealer::give(Celebrity& expert) {
    if (!_rows) {
        _waitingForRow.emplace_back(&expert);
        return;
    }
    if (const auto row = takeRow(expert)) {
        cast(expert, *row);
    } else {
        // No row was left for this expert, so cast is skipped and the terms are not touched.
        // CELEBRITY_LOADED still follows.
        expert.setCelebrityId(-1);
        // A saved expert stays in the shelter, so it needs some look that the content still has.
        if (!expert.animationName().empty()) _looks->give(expert);
    }
    expert.dispatch(SkelEvents::CELEBRITY_LOADED);
}

std::optional<CelebrityRow> ExpertDealer::takeRow(const Celebrity& expert) {
    std::optional<int> id = expert.celebrityId();
    // A saved id is honoured while its row is still there. Otherwise any remaining row of the same
    // skill type will do, which also covers an id that somebody else has taken in this run.
    if (*id <= 0 || !_rows->contains(*id)) {
        std::vector<int> suitable;
        for (const auto& [rowId, row] : *_rows) {
            if (row.skillType == expert.skillType()) suitable.push_back(rowId);
        }
        id = Utils::randomFromArray(suitable, _context.random());
    }
    if (!id) return std::nullopt;
    // extract takes the row out of the map, which is what keeps a character from appearing twice.
    // The id must be in the map here, since an empty node has no mapped value.
    return _rows->extract(*id).mapped();
}

void ExpertDealer::cast(Celebrity& expert, const CelebrityRow& row) {
    expert.setCelebrityId(row.id);
    expert.setSpeciality(static_cast<int>(row.skillType));
    expert.setFirstName(row.nameId);
    expert.setSurname(row.surnameId);
    expert.state()->sex = row.sex;
    expert.celebrityBonus = row.bonus;
    expert.celebrityDesc = row.biographyId;
    expert.celebrityHint = row.hintId;

    const KeeplingAnimation look = lookOf(row.fileName);
    for (const std::string& clip : look.animations) _context.imageManager().setCelebritySex(clip, row.sex);
    LookDealer::dress(expert, look);

    // Goes through the list even when everything is known, so that setTerms is the one place where
    // terms are set.
    _waitingForTerms.emplace_back(&expert);
    setTerms();
}

void ExpertDealer::setTerms() {
    if (!_terms || !_floors) return;
    // The list is emptied, so terms are worked out once for each casting and do not change when
    // floors are added later.
    for (const auto& expert : std::exchange(_waitingForTerms, {})) {
        const int rank = rankOf(*expert);
        const auto term = [&](std::string_view name) {
            return rank < count(RANKS) ? cut((*_terms)[concat(RANKS[rank], name)]) : 0;
        };
        // For rank 0 and a "FirstExpertWasteTime" of 2 this is 2 * 3,600,000 = 7,200,000 ms. From
        // rank 4 on, both terms are 0.
        expert->wasteTime = cut(term(WAIT_HOURS) * HOUR_MILLIS);
        expert->speedUpCost = term(SKIP_COST);
    }
}

// How many other experts of the same kind live higher up.
int ExpertDealer::rankOf(const Celebrity& expert) const {
    // Once an expert has a home, the desired floor is only where the last lesson was given.
    const int depth = expert.homeFloor() > 0 ? expert.homeFloor() : expert.desiredFloor();
    // Floor numbers grow downwards. With experts of one skill type on floors 3, 7 and 12, the one
    // on 7 has rank 1. The expert himself is left out by address, and floors without an expert do
    // not count.
    return static_cast<int>(std::ranges::count_if(*_floors, [&](const auto& floor) {
        const auto* expertFloor = as<CelebrityFloor>(floor);
        const Celebrity* other = expertFloor ? expertFloor->celebrity() : nullptr;
        return other && other != &expert && other->skillType() == expert.skillType() && floor->number() < depth;
    }));
}

}  // namespace skv
