#pragma once

#include "residents/Keepling.h"

namespace skv {

// A worker bought for one production floor, which is also her home.
class Workaholic : public Keepling {
public:
    using Keepling::Keepling;

    std::string_view getType() const override { return StatisticSource::BOUGHT_WORKAHOLIC; }
    // In diamonds.
    int hireCost() const { return 4; }
};

}  // namespace skv
