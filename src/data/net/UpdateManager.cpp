/*
 * Chains two requests: the first fetches the current version, and only if that is newer than the
 * running one does the second fetch the feature list, whose arrival runs the callback. The
 * arguments of checkForUpdates are kept in members because the later steps need them. Showing the
 * window is a separate call that works with whatever has arrived by then.
 */
#include "data/net/UpdateManager.h"

#include "context/Config.h"
#include "context/IContext.h"
#include "data/DataPrompts.h"
#include "data/net/LeadingNumber.h"
#include "events/SkelEvents.h"
#include "platform/Http.h"
#include "platform/Platform.h"

namespace skv {

namespace {

constexpr std::size_t COMPARED_PARTS = 3;
// Every line of an answer becomes a label.
constexpr std::size_t MAX_ANSWER_BYTES = 16 * 1024;

}  // namespace

void UpdateManager::checkForUpdates(std::string platform, std::string version, std::string language,
                                    Callback callback) {
    _platform = std::move(platform);
    _version = std::move(version);
    _language = std::move(language);
    _callback = std::move(callback);
    ask("get_current_game_version.php", {{"platform", _platform}}, &UpdateManager::onVersion);
}

void UpdateManager::showUpdateWindow() {
    _prompts->showUpdate(_newVersion.value_or(""), _newFeatures.value_or(Features()),
                         weakCall(this, &UpdateManager::onWindowClosed));
}

// The first differing part decides, as a number: 1.10.0 beats 1.9.5 because 10 > 9, where
// comparing text would say the opposite. A different count of parts, or a compared part without a
// leading number, gives false.
bool UpdateManager::isNewer(std::string_view candidate, std::string_view running) {
    const auto theirs = platform::split(candidate, ".");
    const auto ours = platform::split(running, ".");
    if (theirs.size() != ours.size()) return false;
    for (std::size_t i = 0; i < std::min(ours.size(), COMPARED_PARTS); ++i) {
        const auto their = leadingNumber(theirs[i]);
        const auto our = leadingNumber(ours[i]);
        if (!their || !our) return false;
        if (their != our) return their > our;
    }
    return false;
}

void UpdateManager::ask(std::string_view script, const platform::HttpFields& query,
                        void (UpdateManager::*handler)(const platform::HttpResponse&)) {
    auto request =
        platform::HttpRequest::get(concat(_context.getConfigParam(Config::GIFT_CODE).value_or(""), '/', script), query);
    request.maxBytes = MAX_ANSWER_BYTES;
    _context.platform().http->send(std::move(request), weakCall(this, handler));
}

void UpdateManager::onVersion(const platform::HttpResponse& response) {
    if (!response.ok()) return;
    // Clearing a version found earlier also makes onFeatures drop a list that is still under way.
    if (!isNewer(response.body, _version)) return _newVersion.reset();
    _newVersion = response.body;
    ask("get_new_features.php", {{"platform", _platform}, {"language", _language}}, &UpdateManager::onFeatures);
}

void UpdateManager::onFeatures(const platform::HttpResponse& response) {
    if (!response.ok() || !_newVersion) return;
    _newFeatures = platform::split(response.body, "\n");
    _callback(*_newVersion, *_newFeatures);
}

void UpdateManager::onWindowClosed() {
    dispatch(SkelEvents::UPDATE_WINDOW_CLOSED);
}

}  // namespace skv
