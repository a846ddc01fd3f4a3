#pragma once

#include "data/records/Record.h"

namespace skv {

class AchievementState final : public Record {
public:
    std::string_view alias() const override { return "AchievementState"; }
    void describe(Fields& fields) override;

    // The row in the table Achievements.
    int id = -1;
    bool completed = false;
    // Some counters advance by fractions.
    double progressStatus1 = 0;
    double progressStatus2 = 0;
    double progressStatus3 = 0;
    bool collectedBonus = false;
    bool fb_shared = false;
};

}  // namespace skv
