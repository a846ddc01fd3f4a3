#pragma once

#include "popups/friends/FriendsTab.h"

namespace skv {

class FriendState;

// The player and their friends side by side, the deepest shelter first.
class FriendsRankingTab final : public FriendsListTab {
public:
    static constexpr double WIDTH = 500;

    explicit FriendsRankingTab(IContext& context);

    // Without ids, the friends are those of the save.
    void setFriends(const FriendIds& ids);

private:
    std::vector<Ref<FriendState>> friendsToRank(const FriendIds& ids) const;
    void addSlot(const FriendState& record);
    bool inView(const Box& slot) const override;
};

}  // namespace skv
