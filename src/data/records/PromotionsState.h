#pragma once

#include <map>

#include "data/records/Record.h"
#include "enums/PromotionTypes.h"

namespace skv {

// The cooldowns of the timed offers.
class PromotionsState final : public Record {
public:
    std::string_view alias() const override { return "PromotionsState"; }
    void describe(Fields& fields) override;

    // A kind without an entry may start.
    std::map<PromotionTypes, Millis> timesWhenNextPromotionCanOccur;
};

}  // namespace skv
