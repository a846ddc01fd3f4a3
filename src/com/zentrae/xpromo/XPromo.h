/*
 * Offers the game one object for promotion screens, offers, purchases and statistics. A plain call
 * is a NATIVE_CALL that forwards its arguments under its own name, while calls that build a
 * screen, read a filled array or have default arguments are written as methods. Initialize has to
 * come first and Shutdown last. Results with several fields come back as the structs below, and
 * events reach the game through the handler given to a Dispatch call.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "com/zentrae/xpromo/Interfaces.h"
#include "com/zentrae/xpromo/NativeMoreGamesUI.h"

namespace platform {
class Files;
}

namespace skv::zentrae {

// XPromo.cpp fills this struct by position, so the field order is part of the contract. Four
// neighbours are Text, and swapping two of them would compile and exchange their values.
struct TContextDetails {
    Text ClientID;
    Text UniqueDeviceID;
    Text PlatformString;
    Text LocaleID;
    bool IsTestMode;
};

struct TStoreDetails {
    Text AppLink;
    Text Title;
};

// Filled by position from six elements of a row. Price is a Text and Cost a number, so arithmetic
// belongs on Cost.
struct TProductDetails {
    Text ProductID;
    Text Price;
    Text Title;
    Text Description;
    unsigned Cost;
    unsigned Reward;
};

// One pair from the flat array that GetPurchases reads, product first and token second.
struct TPurchaseDetails {
    Text ProductID;
    Text Token;
};

// The front of the publisher's cross-promotion library. Its calls reach the library from Initialize to Shutdown.
class XPromo : public NativeObject {
public:
    // The end states of a screen; any other value is a transition.
    static constexpr int STATE_Minimized = 0;
    // A screen whose GetState gives 100 has fully opened; 99 still counts as a transition.
    static constexpr int STATE_Maximized = 100;
    static constexpr int TIME_INVALID = 0;
    static constexpr int TIME_UNKNOWN = -1;

    // Stores the reference and makes no library call, so the object can exist before the library
    // is started.
    XPromo(ExtensionContext& contexts, const platform::Files& files) : NativeObject(contexts), _files(files) {}

    // False is the library's own answer. The context has been opened by then, so Shutdown is still
    // what closes it.
    bool Initialize(const Text& clientId);
    void Shutdown();

    // The returned pointer owns the wrapper of the screen but not graphics, which stays with the
    // caller.
    std::unique_ptr<IMoreGamesUI> CreateMoreGamesUI(IGraphicsDevice& graphics);
    std::unique_ptr<IMoreGamesUI> CreateLandingPageUIEx(IGraphicsDevice& graphics);
    // Null unless the library says that a landing page is due.
    std::unique_ptr<IMoreGamesUI> CreateLandingPageUI(IGraphicsDevice& graphics);
    std::unique_ptr<IMoreGamesUI> CreateUpsellScreenUI(IGraphicsDevice& graphics, IEventHandler& eventHandler,
                                                       const Text& config);

    // Empty if the library left the array unfilled, as with the three calls below, so test the
    // result before reading a field.
    std::optional<TContextDetails> GetContextDetails();
    std::optional<TStoreDetails> GetStoreDetails();
    std::optional<TProductDetails> GetProductDetails(const Text& productID);
    std::optional<std::vector<TPurchaseDetails>> GetPurchases();

    void ShowMessage(const Text& title, const Text& message, const ScriptValues& buttons,
                     const Callback& callback = {});
    // A missing result reads "null", not the default value.
    Text GetDynamicString(const Text& name, const Text& defaultValue);
    // The omitted arguments still go out, as a default Text and zeros, so the library gets seven
    // in every case.
    void report_game_quantum_end(const Text& challengeAxisId, unsigned quantum, bool success, unsigned duration,
                                 const Text& outcomeId = {}, unsigned progress = 0, unsigned progressMax = 0);

    NATIVE_CALL(void, Suspend);
    NATIVE_CALL(void, Resume);
    NATIVE_CALL(int, TellAFriend);
    NATIVE_CALL(int, SignUp);
    // CreateLandingPageUI asks this by itself, so a caller needs it only to learn the answer
    // without creating a page.
    NATIVE_CALL(bool, ShouldCreateLandingPageUI);
    NATIVE_CALL(void, ShowOffer, Text offerID);
    // The handler is an argument of each dispatch, not a setting of this object. The same holds
    // for DispatchStoreEvents.
    NATIVE_CALL(void, DispatchOfferEvents, IOfferHandler& offerHandler);
    NATIVE_CALL(ScriptValue, RequestPurchase, Text productID);
    NATIVE_CALL(void, ConsumePurchase, Text productID);
    NATIVE_CALL(void, DispatchStoreEvents, IStoreHandler& storeHandler);
    NATIVE_CALL(ScriptValue, RequestRestorePurchases);
    NATIVE_CALL(void, ShowAppNeedsUpdateMessage);
    NATIVE_CALL(double, GetNetworkTime);

    // The report calls return nothing, so a caller cannot learn from them whether a report was
    // delivered.
    NATIVE_CALL(void, report_sys, Text url);
    NATIVE_CALL(void, report_inapp_purchase, Text productId);
    NATIVE_CALL(void, report_unlock_full);
    NATIVE_CALL(void, report_achievement, Text achievementId);
    NATIVE_CALL(void, report_ver, Text versionId);
    NATIVE_CALL(void, report_quest_receive, Text questId);
    NATIVE_CALL(void, report_quest_complete, Text questId);
    NATIVE_CALL(void, report_quest_cancel, Text questId);
    NATIVE_CALL(void, report_mission_start, Text missionId);
    NATIVE_CALL(void, report_mission_end, Text missionId, bool success, Text outcomeId);
    NATIVE_CALL(void, report_inc_level, unsigned level);
    NATIVE_CALL(void, report_game_quantum_begin, Text challengeAxisId, unsigned quantum);
    NATIVE_CALL(void, report_social_action, Text serviceId, Text actionId);
    // The amounts are unsigned, so a loss cannot be passed as a negative number: -5 would arrive
    // as 4294967291 with a 32-bit unsigned. It belongs in amountSpent.
    NATIVE_CALL(void, report_resource_change, Text resourceId, unsigned amount, unsigned amountSpent,
                unsigned amountEarned, unsigned amountBought, unsigned amountReceived);
    // Money is counted in whole cents, so a price of 1.99 goes out as 199.
    NATIVE_CALL(void, report_item_buy_for_money, Text itemId, unsigned itemsBought, unsigned centsSpent);
    NATIVE_CALL(void, report_item_buy_for_resource, Text itemId, unsigned itemsBought, Text resourceId,
                unsigned amountSpent);
    NATIVE_CALL(void, report_item_receive_as_gift, Text itemId, unsigned itemsReceived);
    NATIVE_CALL(void, report_item_consume, Text itemId, unsigned itemsSpent, Text challengeAxisId, unsigned quantum);
    NATIVE_CALL(void, report_item_earn, Text itemId, unsigned itemsEarned);
    NATIVE_CALL(void, report_fb_post, Text senderId, Text resultId);
    NATIVE_CALL(void, report_fb_invite, Text senderId, Text resultId, unsigned friends);
    NATIVE_CALL(void, report_mode_tick, Text modeId);
    NATIVE_CALL(void, report_custom_event, Text message);

private:
    // Declared here and defined in XPromo.cpp, as is the template fill, which works because their
    // users are all in that file.
    struct FilledArray;

    // Makes a call whose first argument is an empty array for the library to fill.
    template <class... Args>
    FilledArray fill(const char* name, const Args&... args);

    // A reference that Initialize reads for the folder paths, so the Files object has to outlive
    // this one.
    const platform::Files& _files;
};

}  // namespace skv::zentrae
