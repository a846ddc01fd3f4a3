#pragma once

#include "popups/friends/FriendsTab.h"

namespace skv {

class FriendState;

// What the two tabs that invite people have in common: a grid of tiles, the invitation and its reward.
class FriendsGridTab : public FriendsListTab {
protected:
    struct Grid {
        double height = 0;
        double limit = 0;
        double bounce = 0;
        // A slot whose top is above this is hidden.
        double threshold = 0;
    };

    FriendsGridTab(IContext& context, std::string_view iconName, int titleId, Grid grid);

    // One slot for each id that has a record.
    void fillGrid(const FriendIds& ids);
    virtual Ref<SkelSprite> makeSlot(FriendState& record) = 0;
    // Nothing once the reward has been collected.
    void addRewardProgress(double y);
    void addInviteAllButton(double y);
    // Without ids, those who do not play yet are offered.
    void invite(std::optional<FriendIds> ids);
    virtual void onInvited() {}

private:
    void inviteAll() { invite(std::nullopt); }
    bool inView(const Box& slot) const override;

    Grid _grid;
};

// The friends on the social network who play but are not friends in the game yet, to choose from and invite.
class FriendsFacebookTab final : public FriendsGridTab {
public:
    static constexpr double HEIGHT = 450;

    explicit FriendsFacebookTab(IContext& context);

    void setFriends(const FriendIds& ids);

private:
    class FriendSlot;

    Ref<SkelSprite> makeSlot(FriendState& record) override;
    void addEmptyView();
    FriendIds selectedIds() const;
    void updateButtons();
    void inviteSelected() { invite(selectedIds()); }
    void onInvited() override;

    std::vector<Ref<FriendSlot>> _slots;
    Ref<SkelButton> _inviteSelected;
    Ref<SkelButton> _inviteSelectedLocked;
};

// Those whom the player has invited.
class FriendsInvitationsTab final : public FriendsGridTab {
public:
    static constexpr double HEIGHT = 700;

    explicit FriendsInvitationsTab(IContext& context);

    void setSentRequests(const FriendIds& ids);

private:
    Ref<SkelSprite> makeSlot(FriendState& record) override;
};

}  // namespace skv
