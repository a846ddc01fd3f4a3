/*
 * Implements the calls of XPromo that need more than plain forwarding. Initialize opens the
 * context that the other calls use, and Shutdown gives it up. The Create methods wrap a returned
 * handle in a screen object that the caller owns. The Get methods for details and purchases pass
 * an empty array through fill and turn what the library put there into structs, or into nullopt if
 * it stayed empty.
 */
#include "com/zentrae/xpromo/XPromo.h"

#include "platform/Files.h"

namespace skv::zentrae {

struct XPromo::FilledArray {
    // The Converted wrapper takes the type of the field that it initialises, so one row can feed
    // Text, bool and unsigned fields.
    Converted operator[](std::size_t index) const { return {platform::argumentAt(items, index)}; }

    ScriptValues items;
};

// The array is a shared object: the library appends to the one that was passed, and its elements
// are read only after the call returns. The array has to stay the first argument, ahead of args.
template <class... Args>
XPromo::FilledArray XPromo::fill(const char* name, const Args&... args) {
    const ScriptValue array = ScriptObject::array();
    call(name, array, args...);
    return {array.object()->items};
}

bool XPromo::Initialize(const Text& clientId) {
    // Each directive is one string of the form name=value.
    const ScriptValue directives = ScriptObject::array({"KD_APP_PATH=" + _files.folder(platform::Folder::APPLICATION),
                                                        "KD_DATA_PATH=" + _files.folder(platform::Folder::STORAGE)});
    // The opening comes before the first call and stays in effect even if Initialize then answers
    // false.
    open("xpromo");
    return call<bool>("Initialize", clientId, directives);
}

void XPromo::Shutdown() {
    // The library hears of the shutdown while the context is still open; after close the message
    // could not reach it.
    call("Shutdown");
    close();
}

std::unique_ptr<IMoreGamesUI> XPromo::CreateMoreGamesUI(IGraphicsDevice& graphics) {
    return adopt<NativeMoreGamesUI>(call("CreateMoreGamesUI", graphics));
}

std::unique_ptr<IMoreGamesUI> XPromo::CreateLandingPageUIEx(IGraphicsDevice& graphics) {
    return adopt<NativeMoreGamesUI>(call("CreateLandingPageUIEx", graphics));
}

std::unique_ptr<IMoreGamesUI> XPromo::CreateLandingPageUI(IGraphicsDevice& graphics) {
    // Asks the library first, while CreateLandingPageUIEx creates the page without asking.
    return ShouldCreateLandingPageUI() ? CreateLandingPageUIEx(graphics) : nullptr;
}

std::unique_ptr<IMoreGamesUI> XPromo::CreateUpsellScreenUI(IGraphicsDevice& graphics, IEventHandler& eventHandler,
                                                           const Text& config) {
    return adopt<NativeMoreGamesUI>(call("CreateUpsellScreenUI", graphics, eventHandler, config));
}

std::optional<TContextDetails> XPromo::GetContextDetails() {
    const FilledArray row = fill("GetContextDetails");
    if (row.items.empty()) return std::nullopt;
    // The indexes follow the order in which the library fills the row, and the braces follow the
    // field order of the struct, so both have to change together.
    return TContextDetails{row[0], row[1], row[2], row[3], row[4]};
}

std::optional<TStoreDetails> XPromo::GetStoreDetails() {
    const FilledArray row = fill("GetStoreDetails");
    if (row.items.empty()) return std::nullopt;
    return TStoreDetails{row[0], row[1]};
}

std::optional<TProductDetails> XPromo::GetProductDetails(const Text& productID) {
    const FilledArray row = fill("GetProductDetails", productID);
    if (row.items.empty()) return std::nullopt;
    return TProductDetails{row[0], row[1], row[2], row[3], row[4], row[5]};
}

std::optional<std::vector<TPurchaseDetails>> XPromo::GetPurchases() {
    const FilledArray pairs = fill("GetPurchases");
    // An empty array gives nullopt, so a caller that gets a vector finds at least one purchase in
    // it.
    if (pairs.items.empty()) return std::nullopt;
    std::vector<TPurchaseDetails> purchases;
    // The array is flat, with product and token in turn: [p1, t1, p2, t2] gives {p1, t1} at i = 0
    // and {p2, t2} at i = 2.
    for (std::size_t i = 0; i < pairs.items.size(); i += 2) purchases.push_back({pairs[i], pairs[i + 1]});
    return purchases;
}

void XPromo::ShowMessage(const Text& title, const Text& message, const ScriptValues& buttons,
                         const Callback& callback) {
    // The buttons are wrapped into one array, so they travel as a single argument however many
    // there are.
    call("ShowMessage", title, message, ScriptValue(ScriptObject::array(buttons)), callback);
}

Text XPromo::GetDynamicString(const Text& name, const Text& defaultValue) {
    return call("GetDynamicString", name, defaultValue).text();
}

void XPromo::report_game_quantum_end(const Text& challengeAxisId, unsigned quantum, bool success, unsigned duration,
                                     const Text& outcomeId, unsigned progress, unsigned progressMax) {
    call("report_game_quantum_end", challengeAxisId, quantum, success, duration, outcomeId, progress, progressMax);
}

}  // namespace skv::zentrae
