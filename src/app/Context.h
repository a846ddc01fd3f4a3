#pragma once

#include <memory>
#include <string>

#include "context/Config.h"
#include "context/IContext.h"

namespace skv {

class DataPrompts;

// Makes and owns the engine and every service. It is built in two stages: what must exist before the GPU is ready, and
// the rest once it is, after which it sends COMPLETE.
class Context final : public IContext {
public:
    Context(platform::Platform& platform, Config config);
    ~Context() override;

    void initContext();
    void initStatsManager();
    // Stops the engine and lets go of every service.
    void destroy() override;

    // A fresh id for the statistics' session.
    std::string newSessionId() const;
    // The device's model, as the statistics know it.
    std::string deviceInfo() const;
    const Ref<DataPrompts>& prompts() const { return _prompts; }
    // A setting that every build has.
    std::string setting(std::string_view key) const { return _config.getParam(key).value(); }

    double viewportWidth() const override;
    double viewportHeight() const override;
    ScreenBounds bounds() const override;

    DeviceType deviceType() const override { return _deviceType; }
    bool isAndroidDevice() const override;
    bool isAmazonBuild() const override;
    bool isKindleHD() const override;
    bool isKindleFireSDWithSeriousContextIssues() const override;
    std::string texturesPath() const override;
    std::string soundsPath() const override;
    std::string applicationId() const override;
    std::string appstoreLink() const override;
    std::optional<std::string> getConfigParam(std::string_view key) const override { return _config.getParam(key); }

    platform::UrlMonitor& internetConnectionMonitor() const override { return *_monitor; }
    bool hasInternetConnection(bool showPopup = true) override;

    std::string languageName() const override { return _language; }
    void setupLanguage() override;
    void changeLanguage(std::string_view code, bool fromSystem = false) override;

private:
    void onEngineReady();
    void continueInit();
    void friendAdded();
    bool isIosDevice() const;
    bool madeBy(std::string_view manufacturer) const;

    Config _config;
    DeviceType _deviceType;
    std::unique_ptr<platform::UrlMonitor> _monitor;
    Ref<DataPrompts> _prompts;
    std::string _language;
};

}  // namespace skv
