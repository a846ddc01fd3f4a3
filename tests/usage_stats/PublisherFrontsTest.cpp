/*
 * Checks the classes that pass the game's calls on to the publisher's native library, by two
 * routes. In Fronts a recording library takes the calls directly and gives prepared answers. In
 * Bridge there are no native extensions, so calls go to a hosting page, which reaches values
 * through numbered handles and calls back by name. Page plays that side: it keeps the callbacks it
 * is given, and its script runs in the middle of a call, as the page's code would.
 */
#include <gtest/gtest.h>

#include "com/zentrae/ExtensionContext.h"
#include "com/zentrae/gthy/GTHY.h"
#include "com/zentrae/xpromo/XPromo.h"
#include "platform/Deflate.h"
#include "support/TestLibrary.h"
#include "support/TestPlatform.h"
#include "utils/Base64.h"

using namespace skv;
using namespace skv::zentrae;
using Lines = std::vector<std::string>;

namespace {

// Answers with the same value whatever the arguments. The value is captured as a copy, so the
// function may outlive the one passed in.
ScriptFunction always(const ScriptValue& value) {
    return [value](const ScriptValues&) { return value; };
}

// The order of the members matters: contexts refers to the library and the platform's loop, and
// xpromo to contexts, so each is built after what it uses and destroyed before it.
struct Fronts : testing::Test {
    test::TestPlatform platform;
    platform::Files files{"/app", "/data"};
    test::TestLibrary library;
    ExtensionContext contexts{library, *platform.loop};
    XPromo xpromo{contexts, files};
};

TEST_F(Fronts, CallTheLibraryByNameWithTheirArgumentsInOrder) {
    xpromo.Initialize("client");
    // The three arguments left out here still reach the library with their defaults: an empty text
    // and two zeros.
    xpromo.report_game_quantum_end("axis", 3, true, 40);
    xpromo.report_item_buy_for_resource("hat", 1, "gold", 50);
    xpromo.ShowMessage("Title", "Text", {"OK"});
    // No answer is prepared, so the library returns nothing, and that turns into the text null and
    // not into the default passed along.
    EXPECT_EQ(xpromo.GetDynamicString("name", "default"), "null");
    EXPECT_FALSE(xpromo.GetProductDetails("pack"));
    // An event from the library comes back to it as a call of the same name, Flush(now).
    library.contexts[0]->onStatus("Flush", "now");
    xpromo.Shutdown();
    // The context was disposed of by Shutdown, so this must leave no line in the list of calls.
    xpromo.Resume();

    NativeGathery gathery(contexts, 7);
    // The number is the handle of the object returned, on which Delete is then called; the library
    // sees that call as Edge.
    library.answers["GetFacebookAPI"] = always(8);
    gathery.DrawAvatar("p", 1, 2);
    gathery.SendVisitActions("p", {"a", "b"}, always({}));
    gathery.GetFacebookAPI()->Delete("edge", "{}", {});
    // The library finds the object a context belongs to through this handle, and Destroy has to
    // take it away again.
    EXPECT_EQ(library.contexts[1]->scriptData.object()->get("handle"), ScriptValue(7));
    gathery.Destroy();
    EXPECT_TRUE(library.contexts[1]->scriptData.isNone());

    EXPECT_EQ(
        library.calls,
        (Lines{"xpromo Initialize(client, [KD_APP_PATH=/app, KD_DATA_PATH=/data])",
               "xpromo report_game_quantum_end(axis, 3, true, 40, , 0, 0)",
               "xpromo report_item_buy_for_resource(hat, 1, gold, 50)", "xpromo ShowMessage(Title, Text, [OK], null)",
               "xpromo GetDynamicString(name, default)", "xpromo GetProductDetails([], pack)", "xpromo Flush(now)",
               "xpromo Shutdown()", "xpromo disposed", "gthy::IGathery DrawAvatar(p, 1, 2, 0, 0)",
               "gthy::IGathery SendVisitActions(p, [a, b], function)", "gthy::IGathery GetFacebookAPI()",
               "gthy::IFacebookAPI Edge(edge, {}, null)", "gthy::IGathery Destroy()", "gthy::IGathery disposed"}));
}

TEST_F(Fronts, ReadRecordsAndRefuseThoseOfAnotherKind) {
    xpromo.Initialize("client");
    library.answers["GetPurchases"] = [](const ScriptValues& arguments) {
        // The library returns nothing here and fills the array it was passed instead: product and
        // token in turn, so four items make two records.
        arguments[0].object()->items = {"p1", "t1", "p2", "t2"};
        return ScriptValue();
    };
    const auto purchases = xpromo.GetPurchases().value();
    ASSERT_EQ(purchases.size(), 2U);
    EXPECT_EQ(purchases[1].ProductID + purchases[1].Token, "p2t2");

    NativeGathery gathery(contexts, 7);
    const ScriptValue stats = ScriptObject::array({ScriptObject{.members = {{"Key", "floors"}, {"Val", 12}}}});
    // All three calls get a record of the player's class. Only the first expects one; the others
    // want another class and a list, and must come back empty.
    library.answers["GetCurrentPlayer"] = library.answers["GetGiftTypeInfo"] = library.answers["GetFriends"] =
        always(ScriptObject{.className = std::string(Player::CLASS_NAME), .members = {{"Stats", stats}}});
    EXPECT_EQ(gathery.GetCurrentPlayer().value().Stats.at(0).Val, 12);
    EXPECT_FALSE(gathery.GetGiftTypeInfo("gift"));
    EXPECT_FALSE(gathery.GetFriends());
}

TEST_F(Fronts, DoNothingWhereTheLibraryIsMissing) {
    // Offers no contexts at all, so Initialize fails and the calls after it must pass without
    // effect.
    platform::Extensions none;
    ExtensionContext bare(none, *platform.loop);
    XPromo front(bare, files);
    EXPECT_FALSE(front.Initialize("client"));
    front.Suspend();
    front.Shutdown();
}

// A platform without native extensions, inside a page whose script the test plays.
struct Page : platform::Extensions, platform::HostingPage {
    std::shared_ptr<platform::NativeContext> createContext(const std::string&, const std::string&) override {
        // The failure here makes ExtensionContext go through the page.
        throw std::runtime_error("no extensions");
    }
    HostingPage* page() override { return this; }
    void addCallback(const std::string& name, ScriptFunction callback) override { callbacks[name] = callback; }
    ScriptValue call(const std::string& function, const ScriptValues& arguments) override {
        // Contexts are numbered from 5 upwards in the order they are made.
        if (function == "FREContextNew") return CONTEXT + contextsMade++;
        if (function == "FREContextDispose") disposed.push_back(arguments[0]);
        if (function != "FREContextCall") return {};
        // The arguments are the context, the name of the method and an array of handles. The
        // script sees only the handles, and without a script the answer is 0.
        called.push_back(arguments[1].text());
        return script ? script(arguments[2].object()->items) : 0;
    }
    // Plays a call from the page into the program. An unknown name throws, so a test that expects
    // a throw has to spell the callback correctly.
    ScriptValue operator()(const std::string& name, const ScriptValues& arguments) {
        return callbacks.at(name)(arguments);
    }

    static constexpr int CONTEXT = 5;
    int contextsMade = 0;
    std::map<std::string, ScriptFunction> callbacks;
    ScriptFunction script;
    Lines called;
    ScriptValues disposed;
};

// Initialize makes the first context, Page::CONTEXT, so one made in a test is the next number.
struct Bridge : testing::Test {
    void SetUp() override { xpromo.Initialize("client"); }

    test::TestPlatform platform;
    Page page;
    ExtensionContext contexts{page, *platform.loop};
    XPromo xpromo{contexts, *platform.files};
};

TEST_F(Bridge, CarriesArgumentsResultsAndDeferredCalls) {
    EXPECT_EQ(page.callbacks.size(), 14U);
    page.script = [&](const ScriptValues& handles) {
        // The call passes an empty array and the name, which get handles 1 and 2. The script puts
        // the name into the array as item 0, and it comes back as the product's id.
        EXPECT_EQ(handles, (ScriptValues{1, 2}));
        page("SetObjectProperty", {handles[0], "0", handles[1]});
        // The event is only queued here; its call reaches the page at platform.turn(), after
        // GetNetworkTime.
        page("DispatchStatusEventAsync", {Page::CONTEXT, "Later", ""});
        return ScriptValue(0);
    };
    EXPECT_EQ(xpromo.GetProductDetails("pack").value().ProductID, "pack");
    EXPECT_THROW(page("GetObject", {1}), std::exception) << "handles end with their call";

    // A script returns a handle, not the number itself, which is then looked up before the call
    // ends.
    page.script = [&](const ScriptValues&) { return page("NewObjectFrom", {12.5}); };
    EXPECT_EQ(xpromo.GetNetworkTime(), 12.5);
    platform.turn();
    EXPECT_EQ(page.called, (Lines{"Initialize", "GetProductDetails", "GetNetworkTime", "Later"}));
}

TEST_F(Bridge, ShowsThePageTheHandleOfAScreenUntilItIsReleasedOrDestroyed) {
    NativeMoreGamesUI screen(contexts, 42);
    const ScriptValue data = page("GetContextScriptData", {Page::CONTEXT + 1});
    // A property is read as a handle too, so it takes a second step to get the 42.
    EXPECT_EQ(page("GetObject", {page("GetObjectProperty", {data, "handle"})}), ScriptValue(42));
    // Removes just the member it names: the handle goes and the method itself stays.
    page("CallObjectMethod", {data, "release", page("NewObjectFrom", {"handle"})});
    EXPECT_FALSE(page("GetObject", {data}).object()->members.contains("handle"));
    EXPECT_TRUE(page("GetObject", {data}).object()->members.contains("release"));

    screen.Destroy();
    EXPECT_EQ(page.disposed, (ScriptValues{Page::CONTEXT + 1}));
    EXPECT_THROW(page("GetContextScriptData", {Page::CONTEXT + 1}), std::exception)
        << "the page can no longer reach it";
}

TEST_F(Bridge, ReachesOnlyTheMethodsItWasGivenAndOnlyWhileTheirObjectLives) {
    struct Handler : IStoreHandler {
        void OnRequestFinished(const ScriptValue& request) override { *heard += request.text(); }
        std::string* heard;
    };
    std::string heard;
    // Held by a pointer so that the script can destroy the handler in the middle of the call that
    // uses it.
    auto handler = std::make_unique<Handler>();
    handler->heard = &heard;
    page.script = [&](const ScriptValues& handles) {
        const ScriptValue request = page("NewObjectFrom", {"done"});
        page("CallObjectMethod", {handles[0], "OnRequestFinished", request});
        // The page sees only the methods meant for it, and this name is not one of them.
        EXPECT_THROW(page("CallObjectMethod", {handles[0], "expose"}), std::exception);
        handler.reset();
        // The page still has its handle, but the handler is gone. The call must not reach it, or
        // done would be heard twice.
        return page("CallObjectMethod", {handles[0], "OnRequestFinished", request});
    };
    xpromo.DispatchStoreEvents(*handler);
    EXPECT_EQ(heard, "done");
}

TEST_F(Bridge, MovesPixelsAndRefusesWhatIsMalformed) {
    // Blocks of bytes cross the bridge deflated and then in Base64.
    const auto packed = [](const std::string& bytes) { return Base64::encode(platform::deflateRaw(bytes)); };
    const ScriptValue one = page("NewObjectFrom", {1});
    const ScriptValue bitmap = page("NewObject", {"BitmapData", one, one});
    const ScriptValue block = page("AcquireBitmapData", {bitmap});
    // The four letters are the bytes of the single pixel. Written as b, g, r, a they are read back
    // as a, r, g, b, so the order is turned round on the way.
    page("ReleaseByteArray", {block, packed("bgra")});
    page("ReleaseBitmapData", {bitmap, block});
    EXPECT_EQ(page("AcquireByteArray", {page("AcquireBitmapData", {bitmap})}).text(), packed("argb"));

    // A class that the page may not make gives handle 0 and no exception.
    EXPECT_EQ(page("NewObject", {"File"}), ScriptValue(0));
    EXPECT_EQ(page("GetObjectType", {0}), ScriptValue(8));
    // Unknown handles and contexts, wrong types, sizes and indexes beyond the limits, and bytes
    // that do not decode. The last block is small when packed but unpacks to 17 MiB. Calls inside
    // the list run while it is built, outside the check for a throw, so they have to succeed.
    const std::vector<std::pair<std::string, ScriptValues>> refused = {
        {"GetObject", {-1}},
        {"GetContextScriptData", {99}},
        {"AcquireByteArray", {one}},
        {"NewObject", {"BitmapData", page("NewObjectFrom", {1e9}), one}},
        {"SetObjectProperty", {page("NewObject", {"Array"}), "4000000", one}},
        {"ReleaseByteArray", {block, "*" + packed("x")}},
        {"ReleaseByteArray", {block, Base64::encode("not deflated")}},
        {"ReleaseByteArray", {block, packed(std::string(17 << 20, 0))}},
    };
    for (const auto& [name, arguments] : refused) EXPECT_THROW(page(name, arguments), std::exception) << name;
    EXPECT_THROW(contexts.createExtensionContext("com.other", "x"), std::runtime_error);
}

}  // namespace
