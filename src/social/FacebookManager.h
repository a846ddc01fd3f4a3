#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "enums/Prelude.h"
#include "platform/Http.h"
#include "platform/social/SocialUser.h"
#include "social/FriendRequests.h"
#include "vantor/Ref.h"

namespace platform {
class SocialClient;
}

namespace skv {

class FriendState;
class IContext;
class SkelSprite;
class WebStage;

struct FacebookLogin : platform::SocialUser {};

// The social network's part of a full reload.
struct FacebookData {
    struct Names {
        std::string fbNickname;
        std::string fbSurname;
    };

    FriendIds socialFriends;
    std::vector<FriendRequest> requests;
    std::optional<Names> player;
};

// The game's only door to the social network. Its dialogs run in a web view, under which the game takes no touches.
// Callbacks may outlive whoever gave them: use weakCall.
class FacebookManager final : public RefCounted {
public:
    // The parameters of the address at which a dialog finished.
    using DialogResult = std::map<std::string, std::string>;
    // Null stands for no login, and for a dialog that was cancelled or failed.
    using OnLogin = std::function<void(const FacebookLogin*)>;
    using OnDialog = std::function<void(const DialogResult*)>;
    using OnInvited = std::function<void(const DialogResult&)>;
    using OnPicture = std::function<void(SkelSprite&)>;
    using FriendTable = std::map<std::string, Ref<FriendState>>;

    // The side of the picture in pixels.
    enum AvatarSize { NORMAL = 100, SQUARE = 36 };

    explicit FacebookManager(IContext& context);
    ~FacebookManager() override;

    // Takes up the stored login, if the network still stands by it.
    void init(OnLogin callback);
    bool logged() const;
    // A player who closes the web view gives no answer.
    void login(OnLogin callback);
    void logout(std::function<void()> done);

    // Also writes everyone's names into the table, which must last as long as the context.
    void getFacebookData(FriendTable& table, const FriendIds& friendIds, const FriendIds& sentIds,
                         std::function<void(const FacebookData&)> callback);
    // An empty id is the player's own. Nothing is called when there is no picture.
    void getAvatar(const std::string& userId, OnPicture callback, AvatarSize size = NORMAL);

    // These two log the player in first if need be. Without ids, those who do not play yet are offered.
    void invite(std::optional<FriendIds> ids = {}, OnInvited callback = {});
    // The web view is gone, and touch back on, by the time of the callback.
    void sendFeed(const std::string& name, const std::string& caption, const std::string& description,
                  const std::string& pictureName, OnDialog callback = {});
    // The callback follows the first deletion.
    void deleteRequests(const std::vector<std::string>& requestIds, std::function<void()> callback);

    // Both switch touch back on, and may be repeated.
    void closeWebStage();
    void removeCloseBtn();

private:
    void close();
    void whenLoggedIn(std::function<void()> work);
    void openDialog(const std::string& name, platform::HttpFields parameters, OnDialog callback);
    void reportSocialAction(std::string_view item, std::string_view extra = {});

    IContext& _context;
    std::string _appId;
    std::shared_ptr<platform::SocialClient> _client;
    std::unique_ptr<WebStage> _webStage;
};

}  // namespace skv
