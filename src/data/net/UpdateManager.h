#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "enums/Prelude.h"
#include "vantor/events/EventDispatcher.h"

namespace platform {
struct HttpResponse;
}

namespace skv {

class DataPrompts;
class IContext;

// Asks the static host whether a newer version of the game is out, and offers it. It sends UPDATE_WINDOW_CLOSED.
class UpdateManager final : public EventDispatcher {
public:
    using Features = std::vector<std::string>;
    using Callback = std::function<void(const std::string& version, const Features& features)>;

    UpdateManager(IContext& context, const Ref<DataPrompts>& prompts) : _context(context), _prompts(prompts) {}

    // The callback runs only when there is a newer version and its features have arrived.
    void checkForUpdates(std::string platform, std::string version, std::string language, Callback callback);
    void showUpdateWindow();

    const std::optional<std::string>& newVersion() const { return _newVersion; }
    const std::optional<Features>& newFeatures() const { return _newFeatures; }

    // Compares the first three numbers of two dotted versions of equal length.
    static bool isNewer(std::string_view candidate, std::string_view running);

private:
    void ask(std::string_view script, const std::vector<std::pair<std::string, std::string>>& query,
             void (UpdateManager::*handler)(const platform::HttpResponse&));
    void onVersion(const platform::HttpResponse& response);
    void onFeatures(const platform::HttpResponse& response);
    void onWindowClosed();

    IContext& _context;
    Ref<DataPrompts> _prompts;
    std::string _platform;
    std::string _version;
    std::string _language;
    std::optional<std::string> _newVersion;
    std::optional<Features> _newFeatures;
    Callback _callback;
};

}  // namespace skv
