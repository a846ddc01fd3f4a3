#pragma once

#include <optional>
#include <string>

#include "data/records/Record.h"

namespace skv {

// A player as friends see them, with the two values that only count in the shelter that holds the record.
class FriendState final : public Record {
public:
    std::string_view alias() const override { return "FriendState"; }
    void describe(Fields& fields) override;

    void clone(FriendState& target) const { target = *this; }

    // What the friend is known by.
    const std::string& key() const { return fbId.empty() ? deviceId : fbId; }
    // Whether a FriendState or OwnedFriendState is about this friend: by social id if this has one, else by device.
    template <class Other>
    bool matches(const Other& other) const {
        return fbId.empty() ? deviceId == other.deviceId : fbId == other.fbId;
    }
    // Whether either id is the same in both. Two empty ids are not the same.
    bool sharesIdWith(const FriendState& other) const {
        return (!fbId.empty() && fbId == other.fbId) || (!deviceId.empty() && deviceId == other.deviceId);
    }

    // When supplies were last taken from the friend's shaft: 0 for never, none until the owned value is copied in.
    std::optional<Millis> collectTime;
    std::string nickname;
    // The name of an animation set, in one of several spellings; empty for none.
    std::string avatar;
    int floorsNum = 0;
    int hiredFriendsNum = 0;
    int elevatorId = 1;
    std::string fbId;
    std::string fbNickname;
    std::string fbSurname;
    std::string friendCode;
    std::string deviceId;
    bool waitingOnTunnelFloor = false;
    bool fakeFriend = false;
    int homeFloor = NO_FLOOR;
};

// This shelter's own values for one friend, which outlast every reload of the friend's record.
class OwnedFriendState final : public Record {
public:
    std::string_view alias() const override { return "OwnedFriendState"; }
    void describe(Fields& fields) override;

    std::string fbId;
    std::string deviceId;
    int homeFloor = NO_FLOOR;
    Millis collectTime = 0;
};

}  // namespace skv
