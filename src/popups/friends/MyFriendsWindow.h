#pragma once

#include "social/FriendRequests.h"
#include "ui/windows/SwipeTabNavigator.h"

namespace skv {

class FriendsCodeTab;
class FriendsFacebookTab;
class FriendsInvitationsTab;
class FriendsRankingTab;
class FriendsRequestsTab;
class FriendsTab;
class NewRequestsEvent;
class NotificationBadge;
class WindowFactory;

// The five friends tabs, all filled by one full reload. It sends SAVE_GAME.
class MyFriendsWindow final : public SwipeTabNavigator {
public:
    static constexpr WindowName NAME = SkelWindows::MY_FRIENDS_WINDOW;

    enum Tab { RANKING, SOCIAL_FRIENDS, FRIEND_CODE, REQUESTS, INVITATIONS, TAB_COUNT };

    explicit MyFriendsWindow(IContext& context);

    // Builds the window and starts loading.
    void initFriends();

    void gotoBookmark(int index) override;
    void closeWindow() override;
    void setVisible(bool visible) override;
    void tick(double elapsedMillis) override;
    void destroy() override;

private:
    void setupGraphics() override;
    double stripLength() const override;
    void addHeader();
    void addTabs();
    void addBookmarks();
    FriendsTab& tab(int index) const;

    void reload();
    void onInfo(const FriendIds& ids);
    void onData(const FriendRequests& data);
    void onConnectionError();
    void onNewRequests(NewRequestsEvent& event);

    Ref<FriendsRankingTab> _rankingTab;
    Ref<FriendsFacebookTab> _facebookTab;
    Ref<FriendsCodeTab> _codeTab;
    Ref<FriendsRequestsTab> _requestsTab;
    Ref<FriendsInvitationsTab> _invitationsTab;
    Ref<NotificationBadge> _badge;
    Ref<StyledTextField> _headerText;
    int _previousIndex = 0;
    // Those who became friends while the window was open. The list of older friends may arrive after them.
    FriendIds _accepted;
};

void registerFriendsWindows(WindowFactory& factory);

}  // namespace skv
