/*
 * Supplies names as text ids, written as decimal strings into the residents' records. For each
 * kind there is a pile of ids and a line of residents, and serve pairs them off whenever either
 * side grows. It stops when one side runs out, and emptying a pile asks the content for the next,
 * whose arrival in onNames starts serve again.
 */
#include "residents/dealers/NameDealer.h"

#include <charconv>

#include "data/content/Content.h"
#include "lang/Language.h"
#include "residents/Keepling.h"
#include "utils/Utils.h"

namespace skv {

int NameDealer::textIdOf(std::string_view stored) {
    int id = 0;
    const char* end = stored.data() + stored.size();
    // The whole string has to be a number: "12a" stops early and gives 0. So do an empty string
    // and a number too large for an int, which both leave id at 0.
    return std::from_chars(stored.data(), end, id).ptr == end ? id : 0;
}

void NameDealer::init() {
    for (const Kind kind : {MALE_NAMES, FEMALE_NAMES, SURNAMES}) read(kind);
}

void NameDealer::read(Kind kind) {
    Content& content = _context.content();
    const auto answer = kind == SURNAMES     ? content.getSurnames()
                        : kind == MALE_NAMES ? content.getMalesFirstName()
                                             : content.getFemalesFirstName();
    answer->then(this, &NameDealer::onNames, kind);
}

void NameDealer::onNames(Kind kind, const std::vector<int>& textIds) {
    auto& names = _piles[kind].names;
    for (const int id : textIds) {
        // The table has more surnames than first names, whose column simply ends early.
        if (id == 0 && kind != SURNAMES) break;
        // First names without a text in the current language are dropped, while surnames are taken
        // unchecked.
        if (id != 0 && (kind == SURNAMES || !_context.language().getText(id).empty())) names.push_back(id);
    }
    Utils::shuffle(names, _context.random());
    serve(kind);
}

void NameDealer::give(Keepling& keepling) {
    if (textIdOf(keepling.state()->firstName) == 0) {
        join(keepling.sex() == SexType::MALE ? MALE_NAMES : FEMALE_NAMES, keepling);
    }
    if (textIdOf(keepling.state()->surname) == 0) join(SURNAMES, keepling);
}

void NameDealer::join(Kind kind, Keepling& keepling) {
    _piles[kind].waiting.emplace_back(&keepling);
    serve(kind);
}

void NameDealer::serve(Kind kind) {
    Pile& pile = _piles[kind];
    for (; !pile.waiting.empty() && !pile.names.empty(); pile.waiting.pop_front()) {
        KeeplingState& record = *pile.waiting.front()->state();
        std::string& name = kind == SURNAMES ? record.surname : record.firstName;
        // A resident who joined the line twice has been named by the first turn. The loop's step
        // still takes him out of the line, and no name is used up.
        if (textIdOf(name) != 0) continue;
        name = std::to_string(pile.names.front());
        pile.names.pop_front();
        if (pile.names.empty()) read(kind);
    }
}

}  // namespace skv
