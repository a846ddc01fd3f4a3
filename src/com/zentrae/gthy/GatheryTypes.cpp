/*
 * Translates between the library's named members and our types. Each `from` builds a record out of
 * an object's members, and each `expose` goes the other way, giving the library a table of
 * functions that call back into our interface.
 */
#include "com/zentrae/gthy/GatheryTypes.h"

namespace skv::zentrae {

PlayerStat PlayerStat::from(const ScriptObject& object) {
    // The values fill the fields by position, so their order must follow the declaration of the
    // record. `Converted` takes its target type from the field it lands in, which is why no type
    // is named here.
    return {Converted{object.get("Key")}, Converted{object.get("Val")}};
}

Player Player::from(const ScriptObject& object) {
    // These names also stand in the page bridge's class table, which fills them when the page
    // makes a `Player`; a change to one needs the same change in the other.
    return {Converted{object.get("ID")}, Converted{object.get("Name")}, Converted{object.get("Email")},
            Converted{object.get("Stats")}, Converted{object.get("WishlistItems")}};
}

Gift Gift::from(const ScriptObject& object) {
    return {Converted{object.get("ID")}, Converted{object.get("Name")}, Converted{object.get("SenderID")}};
}

GiftTypeInfoRecipient GiftTypeInfoRecipient::from(const ScriptObject& object) {
    return {Converted{object.get("ID")}, Converted{object.get("GiftCount")}};
}

GiftTypeInfo GiftTypeInfo::from(const ScriptObject& object) {
    return {Converted{object.get("LimitPerFriend")}, Converted{object.get("LimitTotal")},
            Converted{object.get("Recipients")}};
}

ScriptValue IGatheryDelegate::expose() {
    // The library finds a callback by its key, so a new one needs a row here as well as a method.
    // `method` converts the arguments to the parameter types, and a function called after the
    // delegate is gone answers none.
    return ScriptObject{.members = {
                            {"OnConnectionStateChanged", method(&IGatheryDelegate::OnConnectionStateChanged)},
                            {"OnPlayerLogin", method(&IGatheryDelegate::OnPlayerLogin)},
                            {"OnPlayerChanging", method(&IGatheryDelegate::OnPlayerChanging)},
                            {"OnMessageCountChanged", method(&IGatheryDelegate::OnMessageCountChanged)},
                            {"OnGiftAccepted", method(&IGatheryDelegate::OnGiftAccepted)},
                            {"OnHelpRequestConfirmed", method(&IGatheryDelegate::OnHelpRequestConfirmed)},
                            {"OnIngameDataConflicted", method(&IGatheryDelegate::OnIngameDataConflicted)},
                            {"OnNeedRecreateGathery", method(&IGatheryDelegate::OnNeedRecreateGathery)},
                            {"ApplyIngameData", method(&IGatheryDelegate::ApplyIngameData)},
                            {"ResetIngameData", method(&IGatheryDelegate::ResetIngameData)},
                            {"ChangeCurrencyCount", method(&IGatheryDelegate::ChangeCurrencyCount)},
                            {"ChangeGiftItemCount", method(&IGatheryDelegate::ChangeGiftItemCount)},
                            {"ChangeHelpRequestItemCount", method(&IGatheryDelegate::ChangeHelpRequestItemCount)},
                            {"GoBank", method(&IGatheryDelegate::GoBank)},
                            {"ShowGift", method(&IGatheryDelegate::ShowGift)},
                        }};
}

ScriptValue ISystemDevice::expose() {
    // `GetKeyboardState` and its setter are bound in the same way, and a method's result is
    // converted back for the library.
    return ScriptObject{.members = {
                            {"GetKeyboardState", method(&ISystemDevice::GetKeyboardState)},
                            {"SetKeyboardState", method(&ISystemDevice::SetKeyboardState)},
                        }};
}

}  // namespace skv::zentrae
