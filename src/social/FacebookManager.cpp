/*
 * Carries logins, friend look-ups, pictures, invitations and posts to one SocialClient, and shows
 * its web pages on a single WebStage. Answers come back through callbacks, and people are
 * converted into the game's own types before they are passed on. invite() and sendFeed() go
 * through whenLoggedIn() and then openDialog(), which takes the stage down again before it reports
 * the result. Friend names are written straight into the caller's table, while the rest of a
 * look-up is handed over as FacebookData.
 */
#include "social/FacebookManager.h"

#include "context/Config.h"
#include "data/net/HttpConnector.h"
#include "data/records/FriendState.h"
#include "lang/Language.h"
#include "platform/Platform.h"
#include "platform/social/SocialClient.h"
#include "social/FriendManager.h"
#include "social/FriendRecords.h"
#include "social/ProfilePicture.h"
#include "social/WebStage.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace skv {
namespace {

using platform::SocialClient;
using platform::SocialUser;

std::string setting(const IContext& context, std::string_view key) {
    return context.getConfigParam(key).value_or("");
}

// Adds a slash only when the configured root lacks one, so `path` should come without a leading
// slash.
std::string staticAddress(const IContext& context, std::string_view path) {
    const std::string root = setting(context, Config::STATIC_ADDRESS);
    return concat(root, root.ends_with('/') ? "" : "/", path);
}

// The login is a local copy, so the pointer is valid only while the callback runs; a receiver that
// needs it longer must copy it.
SocialClient::OnUser asLogin(FacebookManager::OnLogin callback) {
    return [callback = std::move(callback)](const SocialUser* user) {
        if (!user) return callback(nullptr);
        const FacebookLogin login{*user};
        callback(&login);
    };
}

// A friend who is known from the game server keeps that data, and gets fresh names.
void describe(FacebookManager::FriendTable& table, const SocialUser& user) {
    // The reference points into the table, so filling an empty entry also stores the new record
    // there.
    Ref<FriendState>& record = table[user.uid];
    if (!record) record = makeRef<FriendState>();
    record->fbId = user.uid;
    record->fbNickname = FriendRecords::tidyName(user.firstName);
    record->fbSurname = FriendRecords::tidyName(user.lastName);
}

// Friends, senders and named people all get names in the table, but only `people.friends` end up
// in `socialFriends`.
FacebookData takeIn(FacebookManager::FriendTable& table, const SocialClient::People& people) {
    FacebookData data;
    for (const SocialUser& user : people.friends) {
        describe(table, user);
        data.socialFriends.push_back(user.uid);
    }
    for (const SocialClient::Request& request : people.requests) {
        describe(table, request.sender);
        // Requests are grouped by sender, in order of first appearance: requests 11 and 12 from
        // user 7 give one entry with both ids, because the second search finds the entry that the
        // first request inserted.
        auto item = std::ranges::find(data.requests, request.sender.uid, &FriendRequest::friendId);
        if (item == data.requests.end())
            item = data.requests.insert(item, {FriendRequest::PARTNER, request.sender.uid});
        item->requestIds.push_back(request.id);
    }
    for (const SocialUser& user : people.named) describe(table, user);
    if (people.me) data.player = {people.me->firstName, people.me->lastName};
    return data;
}

}  // namespace

// The client is built from `_appId`, so that member must stay declared before `_client`.
FacebookManager::FacebookManager(IContext& context)
    : _context(context),
      _appId(setting(context, Config::FACEBOOK_APP_ID)),
      _client(std::make_shared<SocialClient>(context.platform(), setting(context, Config::SOCIAL_ADDRESS), _appId)),
      _webStage(std::make_unique<WebStage>(context)) {
    context.addEventListener(IContext::RELOAD, this, &FacebookManager::close);
}

// Defined here, where WebStage is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
FacebookManager::~FacebookManager() = default;

void FacebookManager::init(OnLogin callback) {
    _client->restore(_context.http().deviceID(), asLogin(std::move(callback)));
}

bool FacebookManager::logged() const {
    return _client->user() != nullptr;
}

void FacebookManager::login(OnLogin callback) {
    // The stage is opened first because the client needs its view. Unlike openDialog(), nothing
    // here closes it when the answer arrives.
    platform::WebView& view = _webStage->open();
    reportSocialAction(ZentraStatisticsTypes::FACEBOOK_LOGIN);
    _client->login(view, _context.http().deviceID(), asLogin(std::move(callback)));
}

void FacebookManager::logout(std::function<void()> done) {
    reportSocialAction(ZentraStatisticsTypes::FACEBOOK_LOGOUT);
    _client->logout({{"app_id", _appId},
                     {"display", "touch"},
                     {"next", setting(_context, Config::SOCIAL_ADDRESS) + "login_success"},
                     {"type", "user_agent"},
                     {"perms", "publish_stream"},
                     {"fbconnect", "1"}},
                    [done = std::move(done)](bool loggedOut) {
                        // A failed logout is silent: `done` is not called.
                        if (loggedOut) done();
                    });
}

void FacebookManager::getFacebookData(FriendTable& table, const FriendIds& friendIds, const FriendIds& sentIds,
                                      std::function<void(const FacebookData&)> callback) {
    FriendIds known = friendIds;
    known.insert(known.end(), sentIds.begin(), sentIds.end());
    _client->findPeople(known, sentIds, [&table, callback = std::move(callback)](const SocialClient::People& people) {
        callback(takeIn(table, people));
    });
}

void FacebookManager::getAvatar(const std::string& userId, OnPicture callback, AvatarSize size) {
    // Without a login an empty id stays empty, and the call ends without running the callback.
    const std::string id = userId.empty() && logged() ? _client->user()->uid : userId;
    if (id.empty()) return;
    _client->findPicture(id, [this, size, callback = std::move(callback)](const SocialClient::Picture& picture) {
        loadProfilePicture(_context, picture.uri, picture.crop, size, callback);
    });
}

void FacebookManager::invite(std::optional<FriendIds> ids, OnInvited callback) {
    platform::HttpFields parameters = {{"title", _context.language().getText(text::InvitationTitle)},
                                       {"message", _context.language().getText(text::InvitationMessage)},
                                       {"redirect_uri", _context.appstoreLink()}};
    if (ids) {
        parameters.emplace_back("to", platform::join(*ids, ","));
    } else {
        // Friends without a social id have nothing to exclude: ids "5", "" and "9" give "5,9".
        FriendIds present;
        for (const FriendState* record : _context.friendManager().friends()) {
            if (!record->fbId.empty()) present.push_back(record->fbId);
        }
        parameters.insert(parameters.end(),
                          {{"filters", "app_non_users"}, {"exclude_ids", platform::join(present, ",")}});
    }
    whenLoggedIn([this, parameters, callback = std::move(callback)] {
        openDialog("apprequests", parameters, [this, callback](const DialogResult* result) {
            // A cancelled or failed dialog counts as no invitation, with neither a report nor a
            // callback.
            if (!result) return;
            reportSocialAction(ZentraStatisticsTypes::FACEBOOK, ZentraStatisticsTypes::FACEBOOK_INVITE);
            if (callback) callback(*result);
        });
    });
}

void FacebookManager::sendFeed(const std::string& name, const std::string& caption, const std::string& description,
                               const std::string& pictureName, OnDialog callback) {
    // Sent before any login or dialog, so it also counts posts that the player never finishes.
    _context.statistics().sendFeedStatistics({{"type", "1"}}, {{"direction", "1"}, {"itemid", "achievement_achieved"}});
    // On Android the build's own store link opens only in the store's app, so a post links to its web page.
    const bool onPlayStore = _context.isAndroidDevice() && !_context.isAmazonBuild();
    const platform::HttpFields parameters = {
        {"picture", pictureName.empty() ? "" : staticAddress(_context, pictureName + ".png")},
        {"name", name},
        {"caption", caption},
        {"description", description},
        {"link", onPlayStore ? staticAddress(_context, "store/apps/details?id=" + _context.applicationId())
                             : _context.appstoreLink()}};
    whenLoggedIn([this, parameters, callback = std::move(callback)] {
        reportSocialAction(ZentraStatisticsTypes::FACEBOOK_POST_ACHIEVEMENT);
        openDialog("feed", parameters, callback);
    });
}

void FacebookManager::deleteRequests(const std::vector<std::string>& requestIds, std::function<void()> callback) {
    // exchange() hands the callback to the first deletion and leaves null for the others, so with
    // three ids it is passed along once, not three times. With an empty list it never runs.
    for (const std::string& id : requestIds) _client->deleteRequest(id, std::exchange(callback, nullptr));
}

void FacebookManager::closeWebStage() {
    _webStage->closeWebView();
}

void FacebookManager::removeCloseBtn() {
    _webStage->removeBar();
}

void FacebookManager::close() {
    _webStage->close();
}

// Runs `work` at once when there is a login. Otherwise the friend manager logs the player in and
// runs it on success, so a failed login drops it.
void FacebookManager::whenLoggedIn(std::function<void()> work) {
    if (logged()) return work();
    _context.friendManager().partnerLogin(std::move(work));
}

void FacebookManager::openDialog(const std::string& name, platform::HttpFields parameters, OnDialog callback) {
    _client->openDialog(_webStage->open(), name, std::move(parameters),
                        [this, callback = std::move(callback)](const DialogResult* result) {
                            // Closing comes first because the callback may open the next dialog on
                            // the same stage, which a later close() would take down.
                            close();
                            if (callback) callback(result);
                        });
}

void FacebookManager::reportSocialAction(std::string_view item, std::string_view extra) {
    _context.zentraIntegrationManager().report(ZentraStatisticsEvents::SOCIAL_ACTION, item, std::nullopt, extra);
}

}  // namespace skv
