#pragma once

#include "residents/Keepling.h"

namespace skv {

// A worker bought for one production floor, which is also her home.
class Workaholic : public Keepling {
public:
    // In diamonds.
    static constexpr int HIRE_COST = 4;

    using Keepling::Keepling;

    std::string_view getType() const override { return StatisticSource::BOUGHT_WORKAHOLIC; }
    int hireCost() const { return HIRE_COST; }
};

}  // namespace skv
