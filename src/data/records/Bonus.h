#pragma once

#include <string>

#include "data/records/Record.h"

namespace skv {

// A reward that a resident carries: a visiting friend's gift or a courier's pay.
class Bonus final : public Record {
public:
    explicit Bonus(std::string_view type = {}, int parameter = 0) : type(type), parameter(parameter) {}

    std::string_view alias() const override { return "Bonus"; }
    void describe(Fields& fields) override;

    // The text ids and the picture of a friend's gift; -1 and "" for any other kind.
    int getHeadline() const;
    int getText() const;
    std::string getIcon() const;

    // A FriendType, "GOLD", or an achievement's reward kind.
    std::string type;
    int parameter;
};

}  // namespace skv
