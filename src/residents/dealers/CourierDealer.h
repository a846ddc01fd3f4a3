#pragma once

#include <vector>

#include "context/IContext.h"
#include "data/content/Rows.h"

namespace skv {

// Gives each courier a kind, drawn by weight, and with it a look and the gold that he brings.
class CourierDealer : public RefCounted {
public:
    explicit CourierDealer(IContext& context) : _context(context) {}

    void init();
    bool canDraw() const { return totalWeight() > 0; }
    // A courier who has his gold already keeps it, and his look.
    void give(Keepling& courier);

private:
    double totalWeight() const;
    const CourierRow* draw() const;

    IContext& _context;
    bool _loaded = false;
    std::vector<CourierRow> _kinds;
    std::vector<Ref<Keepling>> _waiting;
};

}  // namespace skv
