#pragma once

#include <deque>

#include "shelter/floors/Floor.h"

namespace skv {

class FriendState;

// The door to the tunnel, on which visiting friends queue for the elevator.
// It also sends TUNNEL_OPENED, MOVE_OUT_KEEPLING (a KeeplingEvent) and FRIEND_LEFT_TUNNEL_FLOOR.
class TunnelFloor final : public Floor {
public:
    TunnelFloor(IContext& context, const Ref<FloorState>& state);

    // Nobody waits, and nobody from here rides the elevator.
    bool empty() const { return _queue.empty() && !_visitorRides; }
    int nrOfKeeplingsInQueue() const { return count(_queue); }
    // Null when nobody waits.
    Keepling* peekKeeplingFromQueue() const;
    bool lookForFriendInQueue(const FriendState& record) const;

    // A fifth visitor pushes the first one out.
    void addKeepling(Keepling* visitor) override;
    void leaveAllKeeplings();

    // Hands the first visitor to the elevator; null when nobody waits. One of the next two ends the ride.
    Keepling* getKeepling();
    void keeplingBack(Keepling* visitor);
    void onKeeplingMovedToFloor(Keepling* visitor);

    void setY(double y) override;
    void checkState() override;
    void openGates() override;
    void highlight() override;
    void greyOut() override;
    void onLanguageChanged() override;

private:
    bool openFloor() override;
    void addShadow() override;
    void addPiece(std::string_view picture, Point at, LayerId layer);
    Ref<Keepling> takeFirst();
    void sendOff(Keepling& visitor);
    void onWalkedOut(Event& event);

    std::deque<Ref<Keepling>> _queue;
    bool _visitorRides = false;
    std::vector<Ref<SkelSprite>> _pieces;
    Ref<StyledTextField> _plankText;
};

}  // namespace skv
