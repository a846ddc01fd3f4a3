#pragma once

#include "shelter/floors/Floor.h"

namespace skv {

// Where residents live. They stay registered here while they work elsewhere, until they move out.
class ResidentialFloor : public Floor {
public:
    ResidentialFloor(IContext& context, const Ref<FloorState>& state);

    void removeKeepling(Keepling* keepling) override;
    // Brings a fired worker home.
    void moveKeeplingToResidential(Keepling* keepling);
    // Null on an empty floor.
    Keepling* getLastKeepling() const { return _keeplings.empty() ? nullptr : _keeplings.back().get(); }

    // The diamonds that a resident bought at once costs here.
    int instantKeeplingPrice = 0;

protected:
    void setKeepling(Keepling* keepling) override;
    void onKeeplingRemoved(Event& /*event*/) override {}
    void keeplingArrivedFromTheRight(Keepling* keepling) override;
    bool followsMood(const Keepling& keepling) const override;

private:
    void rebuildCounter();

    // The five places, with those taken marked.
    Ref<SkelSprite> _keeplingCounter;
};

}  // namespace skv
