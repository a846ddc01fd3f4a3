/*
 * Carries data between the social platform and the game in both directions. Script objects from
 * the library become plain records through each from, a Player with its PlayerStat list and a
 * GiftTypeInfo with its recipients, and NativeGathery hands them out by value. For the calls that
 * the library makes, the game implements the pure virtual methods of the interfaces, and expose
 * yields them as a script value.
 */
#pragma once

#include <string_view>
#include <vector>

#include "com/zentrae/Marshal.h"

// The records that the publisher's social platform answers with, and the interfaces that it calls.
namespace skv::zentrae {

struct PlayerStat {
    static constexpr std::string_view CLASS_NAME = "com.zentrae.gthy.PlayerStat";
    static PlayerStat from(const ScriptObject& object);

    Text Key;
    // Has no initialiser, so a record that is not built by from has to set it before it is read.
    int Val;
};

struct Player {
    static constexpr std::string_view CLASS_NAME = "com.zentrae.gthy.Player";
    static Player from(const ScriptObject& object);

    Text ID;
    Text Name;
    Text Email;
    std::vector<PlayerStat> Stats;
    std::vector<Text> WishlistItems;
};

struct Gift {
    static constexpr std::string_view CLASS_NAME = "com.zentrae.gthy.Gift";
    static Gift from(const ScriptObject& object);

    Text ID;
    Text Name;
    // The sender's ID alone, not a Player. NativeGathery::GetFriendPlayer takes an ID and can come
    // back empty.
    Text SenderID;
};

struct GiftTypeInfoRecipient {
    static constexpr std::string_view CLASS_NAME = "com.zentrae.gthy.GiftTypeInfoRecipient";
    static GiftTypeInfoRecipient from(const ScriptObject& object);

    Text ID;
    int GiftCount;
};

struct GiftTypeInfo {
    static constexpr std::string_view CLASS_NAME = "com.zentrae.gthy.GiftTypeInfo";
    static GiftTypeInfo from(const ScriptObject& object);

    // The limits and the counts by recipient stand side by side here, and the record does no
    // arithmetic on them.
    int LimitPerFriend;
    int LimitTotal;
    std::vector<GiftTypeInfoRecipient> Recipients;
};

class IGatheryDelegate : public Exposed {
public:
    virtual void OnConnectionStateChanged(int state) = 0;
    virtual void OnPlayerLogin() = 0;
    virtual void OnPlayerChanging() = 0;
    virtual void OnMessageCountChanged(int count) = 0;
    virtual void OnGiftAccepted(const Text& giftName) = 0;
    virtual void OnHelpRequestConfirmed(const Text& requestID, const Text& playerID) = 0;
    virtual void OnIngameDataConflicted(const ByteBlock& ingameData) = 0;
    virtual void OnNeedRecreateGathery() = 0;
    // The one callback here that gives the library an answer.
    virtual bool ApplyIngameData(const ByteBlock& ingameData) = 0;
    virtual void ResetIngameData() = 0;
    // A difference, not a total: -30 on a count of 100 leaves 70. NativeGathery::SetCurrencyCount
    // runs the other way and states the count itself.
    virtual void ChangeCurrencyCount(int change) = 0;
    virtual void ChangeGiftItemCount(const Text& giftName, int change) = 0;
    virtual void ChangeHelpRequestItemCount(const Text& helpRequestName, int change) = 0;
    virtual void GoBank() = 0;
    virtual void ShowGift(const Text& giftName) = 0;

    ScriptValue expose();
};

class ISystemDevice : public Exposed {
public:
    virtual int GetKeyboardState() = 0;
    virtual void SetKeyboardState(int state) = 0;

    ScriptValue expose();
};

}  // namespace skv::zentrae
