/*
 * Answers the game's questions about its surroundings with fixed values for a 640 by 960 screen,
 * so tests do not depend on the machine they run on. Settings still come from the build's
 * configuration, and the device and the language can be changed by a test.
 */
#pragma once

#include <stdexcept>

#include "context/Config.h"
#include "context/IContext.h"
#include "enums/DeviceType.h"
#include "lang/Language.h"
#include "platform/Platform.h"

namespace test {

// A desktop context with the build's settings and no services. A subclass makes those that it needs.
class BareContext : public skv::IContext {
public:
    explicit BareContext(platform::Platform& platform) : IContext(platform) {}

    double viewportWidth() const override { return 640; }
    double viewportHeight() const override { return 960; }
    skv::ScreenBounds bounds() const override { return {640, 960}; }
    skv::DeviceType deviceType() const override { return device; }
    bool isAndroidDevice() const override { return false; }
    bool isAmazonBuild() const override { return false; }
    bool isKindleHD() const override { return false; }
    bool isKindleFireSDWithSeriousContextIssues() const override { return false; }
    std::string texturesPath() const override { return "textures_pc"; }
    std::string soundsPath() const override { return "sounds_mobile_wav/"; }
    std::string applicationId() const override { return "test"; }
    std::string appstoreLink() const override { return "https://store.test/"; }
    std::optional<std::string> getConfigParam(std::string_view key) const override {
        return skv::Config().getParam(key);
    }
    // The return type is a reference, so there is no empty answer to give; asking throws. The
    // plain connection question below is answered without a monitor.
    platform::UrlMonitor& internetConnectionMonitor() const override {
        throw std::logic_error("no connection monitor");
    }
    bool hasInternetConnection(bool) override { return false; }
    // Needs a language manager. In this class changeLanguage() makes it and setupLanguage() does
    // nothing.
    std::string languageName() const override { return _languageManager->languageId(); }
    void setupLanguage() override {}
    void changeLanguage(std::string_view code, bool) override {
        _languageManager = vantor::makeRef<skv::Language>(*_platform.files, code);
    }

    // Public and read afresh by deviceType(), so a test can set it at any time.
    skv::DeviceType device = skv::DeviceType::UNKNOWN;
};

}  // namespace test
