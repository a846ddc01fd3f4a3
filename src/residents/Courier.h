#pragma once

#include "residents/Keepling.h"

namespace skv {

// A passer-by who brings gold to a floor. Couriers are pooled, so leaving only makes one free for another visit.
class Courier : public Keepling {
public:
    using Keepling::Keepling;

    std::string_view getType() const override { return StatisticSource::COURIER; }
    void removeKeepling() override {
        leaveScene();
        free = true;
    }
    void destroy() override {}

    bool free = true;
};

}  // namespace skv
