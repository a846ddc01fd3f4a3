#pragma once

#include <deque>
#include <vector>

#include "context/IContext.h"

namespace skv {

// Deals first names and surnames from shuffled piles. A pile that runs out is read and shuffled again.
class NameDealer : public RefCounted {
public:
    explicit NameDealer(IContext& context) : _context(context) {}

    void init();
    // Only what the record lacks.
    void give(Keepling& keepling);

    // The text id that a record's name holds, or 0 for none.
    static int textIdOf(std::string_view stored);

private:
    enum Kind { MALE_NAMES, FEMALE_NAMES, SURNAMES, KINDS };

    struct Pile {
        std::deque<int> names;
        std::deque<Ref<Keepling>> waiting;
    };

    void read(Kind kind);
    void onNames(Kind kind, const std::vector<int>& textIds);
    void join(Kind kind, Keepling& keepling);
    void serve(Kind kind);

    IContext& _context;
    Pile _piles[KINDS];
};

}  // namespace skv
