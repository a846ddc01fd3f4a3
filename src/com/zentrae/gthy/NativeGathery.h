/*
 * Wraps two library objects, the social platform and its Facebook front, so that a C++ call
 * becomes a named call on a native context. NativeGathery is reached first, and its GetFacebookAPI
 * yields the second wrapper. Because it derives from NativeMoreGamesUI, the platform is also
 * rendered, fed with input and destroyed through the calls of that base. Answers that can be
 * absent come as optionals of the records in GatheryTypes.h.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "com/zentrae/gthy/GatheryTypes.h"
#include "com/zentrae/xpromo/NativeMoreGamesUI.h"

// In both fronts a flag tells whether the library took the request; its outcome comes to the callback.
namespace skv::zentrae {

class NativeFacebookAPI : public NativeObject {
public:
    // The handle stands for an object that the library has already made; open ties this wrapper to
    // it under the context type.
    NativeFacebookAPI(ExtensionContext& contexts, const ScriptValue& handle) : NativeObject(contexts) {
        open("gthy::IFacebookAPI", handle);
    }

    // Options, data and fields travel as JSON in a Text here and in the calls below, so the caller
    // serialises them first.
    NATIVE_CALL(bool, Login, Text jsonOptions, Callback callback);
    NATIVE_CALL(void, Logout);
    NATIVE_CALL(bool, Dialog, Text method, Text jsonData, Callback callback);
    NATIVE_CALL(Text, GetAccessToken);
    NATIVE_CALL(bool, Get, Text edge, Text jsonFields, Callback callback);
    NATIVE_CALL(bool, Post, Text edge, Text jsonFields, Callback callback);
    // The one call that travels under another name than its own.
    const Call<bool(Text edge, Text jsonFields, Callback callback)> Delete = {this, "Edge"};
};

using IFacebookAPI = NativeFacebookAPI;

// The publisher's social platform, which is also a screen.
class NativeGathery : public NativeMoreGamesUI {
public:
    using Players = std::optional<std::vector<Player>>;

    // The base constructor opens the context under the type given here, so this body stays empty:
    // a call of open here would be a second one for the same handle.
    NativeGathery(ExtensionContext& contexts, const ScriptValue& handle)
        : NativeMoreGamesUI(contexts, handle, "gthy::IGathery") {}

    // The unique_ptr makes the caller the owner of the wrapper, and NativeGathery keeps no
    // reference to it.
    std::unique_ptr<IFacebookAPI> GetFacebookAPI() { return adopt<NativeFacebookAPI>(call("GetFacebookAPI")); }
    // An omitted width or height still goes out as an explicit 0, so the library gets five
    // arguments in every case.
    bool DrawAvatar(const Text& playerID, int dstX, int dstY, int width = 0, int height = 0) {
        return call<bool>("DrawAvatar", playerID, dstX, dstY, width, height);
    }

    NATIVE_CALL(bool, ShowHelpRequestDialog, Text requestID);
    NATIVE_CALL(bool, ShowTab, Text tabName);
    NATIVE_CALL(bool, ChangePlayer, Text playerName, Text password, Callback callback);
    NATIVE_CALL(bool, SetPlayerParam, Text paramName, Text paramValue, Callback callback);
    // The Player is a value built from the answer and does not follow later changes, so ask again
    // when the player changes.
    NATIVE_CALL(std::optional<Player>, GetCurrentPlayer);
    NATIVE_CALL(bool, IsCurrentPlayerTester);
    NATIVE_CALL(bool, ResetCurrentPlayerProgress, Callback callback);
    NATIVE_CALL(bool, IsProfileFilled);
    NATIVE_CALL(std::optional<Player>, GetFriendPlayer, Text playerID);
    NATIVE_CALL(bool, SetIngameStat, Text key, int value);
    NATIVE_CALL(bool, SetWishlistItems, std::vector<Text> items);
    NATIVE_CALL(int, GetFriendCount);
    // The optional keeps a missing list apart from a list with nobody in it, so test it before
    // looping over the players.
    NATIVE_CALL(Players, GetFriends);
    NATIVE_CALL(Players, GetInboxFriendRequests);
    NATIVE_CALL(Players, GetOutboxFriendRequests);
    NATIVE_CALL(std::optional<std::vector<Gift>>, GetInboxGifts);
    NATIVE_CALL(bool, SendGift, Text recipientID, Text giftName, Callback callback);
    // Takes an ID, where SendGift takes a gift name. Both are Text, so a mix-up compiles.
    NATIVE_CALL(bool, ConsumeGift, Text giftID, Callback callback);
    NATIVE_CALL(std::optional<GiftTypeInfo>, GetGiftTypeInfo, Text giftType);
    NATIVE_CALL(bool, InvitePlayer, Text playerName, Callback callback);
    NATIVE_CALL(bool, AddPlayer, Text playerID, Callback callback);
    NATIVE_CALL(bool, RemovePlayer, Text playerID, Callback callback);
    NATIVE_CALL(bool, GetDailyFriends, bool forceUpdate, Callback callback);
    NATIVE_CALL(bool, UnlockAvatar, Text avatarID);
    NATIVE_CALL(bool, VisitPlayer, Text playerID, Callback callback);
    NATIVE_CALL(bool, SendVisitActions, Text recipientID, std::vector<Text> visitActions, Callback callback);
    NATIVE_CALL(bool, ReceiveVisitActions, Callback callback);
    NATIVE_CALL(bool, SetIngameData, ByteBlock ingameData);
    NATIVE_CALL(bool, SyncIngameData, Callback callback);
    NATIVE_CALL(bool, GetIngameDataUploadState);
    NATIVE_CALL(Text, GetIngameDataPayload);
    NATIVE_CALL(void, SetIngameDataPayload, Text payload);
    NATIVE_CALL(void, MergeIngameDataPayload, Text payload);
    NATIVE_CALL(void, AddPurchaseItem, Text purchasePayload);
    // Returns nothing, so unlike the other calls of this class that take a callback, it gives no
    // sign of whether the request was taken.
    NATIVE_CALL(void, EnumPurchaseItems, Callback enumFunc);
    // States the whole count, as the two calls below do, while the delegate's Change methods
    // receive differences.
    NATIVE_CALL(void, SetCurrencyCount, int count);
    NATIVE_CALL(void, SetGiftItemCount, Text giftName, int count);
    NATIVE_CALL(void, SetHelpRequestItemCount, Text helpRequestName, int count);
    NATIVE_CALL(bool, GetServerTime, Callback callback);
    NATIVE_CALL(bool, PublishGameEvent, Text gameEventId, Callback callback);
};

using IGathery = NativeGathery;

}  // namespace skv::zentrae
