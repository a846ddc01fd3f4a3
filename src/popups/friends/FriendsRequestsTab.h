#pragma once

#include "popups/friends/FriendsTab.h"

namespace skv {

// Those who wait to become the player's friends, each with a button to accept and one to reject.
class FriendsRequestsTab final : public FriendsListTab {
public:
    static constexpr double HEIGHT = 700;

    explicit FriendsRequestsTab(IContext& context);

    void setRequests(std::vector<FriendRequest> requests);
    void tick(double elapsedMillis) override;

private:
    class Row;

    void addEmptyView();
    void invite();
    void onAccept(Event& event);
    void onReject(Event& event);
    bool inView(const Box& slot) const override { return slot.top() >= 0 && slot.bottom() <= HEIGHT; }

    std::vector<Ref<Row>> _rows;
};

}  // namespace skv
