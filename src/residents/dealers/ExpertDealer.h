#pragma once

#include <map>
#include <optional>
#include <vector>

#include "context/IContext.h"
#include "data/content/Rows.h"
#include "shelter/Lists.h"

namespace skv {

class Celebrity;
class LookDealer;

// Casts each expert as one of the content's characters, none of them twice in a run, and sets the expert's terms: how
// long the preparation of a training takes, and what it costs to skip it.
class ExpertDealer : public RefCounted {
public:
    ExpertDealer(IContext& context, const Ref<LookDealer>& looks) : _context(context), _looks(looks) {}

    void readExperts();
    void readTerms();
    void setFloors(const Ref<FloorList>& floors);
    // Ends with CELEBRITY_LOADED on the expert.
    void give(Celebrity& expert);

private:
    std::optional<CelebrityRow> takeRow(const Celebrity& expert);
    void cast(Celebrity& expert, const CelebrityRow& row);
    void setTerms();
    int rankOf(const Celebrity& expert) const;

    IContext& _context;
    Ref<LookDealer> _looks;
    // The rows that have not been given out.
    std::optional<std::map<int, CelebrityRow>> _rows;
    std::optional<ParameterValues> _terms;
    Ref<FloorList> _floors;
    std::vector<Ref<Celebrity>> _waitingForRow;
    std::vector<Ref<Celebrity>> _waitingForTerms;
};

}  // namespace skv
