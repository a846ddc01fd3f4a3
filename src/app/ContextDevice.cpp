// The context's answers about the screen, the device and the language.

#include "app/Context.h"
#include "context/DeviceInfo.h"
#include "data/DataPrompts.h"
#include "data/records/PlayerState.h"
#include "enums/LanguageType.h"
#include "events/SkelEvents.h"
#include "lang/Language.h"
#include "platform/Device.h"
#include "platform/Host.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/UrlMonitor.h"
#include "ui/ResolutionUtility.h"
#include "vantor/Vantor.h"
#include "vantor/text/FontManager.h"

namespace skv {
namespace {

// Splits the Kindles in two: a full-screen height of 1024 or less can only match the small model,
// 1025 or more only the HD one, so the two checks below are never both true.
constexpr int SMALL_KINDLE_HEIGHT = 1024;
// What its status bar leaves of it.
constexpr int SMALL_KINDLE_USABLE_HEIGHT = 1004;

}  // namespace

// Comes back already multiplied by the full-HD scale, so bounds() only rounds it.
double Context::viewportWidth() const {
    return _engine->stageWidth() * ResolutionUtility::fullHdScale(*this);
}

// Unlike the width, this is the plain stage height. bounds() multiplies it by the full-HD scale
// itself, so scaling it here as well would apply the factor twice.
double Context::viewportHeight() const {
    return _engine->stageHeight();
}

// Both sides are made whole before they are divided by scale(). On the small Kindle the measured
// height is ignored: with a scale of 2 it gives 1004 / 2 = 502.
ScreenBounds Context::bounds() const {
    const int height = isKindleFireSDWithSeriousContextIssues()
                           ? SMALL_KINDLE_USABLE_HEIGHT
                           : cut(viewportHeight() * ResolutionUtility::fullHdScale(*this));
    // The width is whole already, but for the rounding error of its scale.
    return {roundNearest(viewportWidth()) / scale(), height / scale()};
}

bool Context::isAndroidDevice() const {
    return _deviceType == DeviceType::ANDROID;
}

// Whatever is neither Android nor unknown counts as iOS, so a new DeviceType would land here too.
bool Context::isIosDevice() const {
    return !isAndroidDevice() && _deviceType != DeviceType::UNKNOWN;
}

// Asks which store the build is for, not who made the device; isKindleHD() asks about the maker.
bool Context::isAmazonBuild() const {
    return setting(Config::STORE_OWNER) == "amazon";
}

bool Context::isKindleHD() const {
    return isAndroidDevice() && _platform.device->androidManufacturer == "Amazon" &&
           stage().fullScreenHeight() > SMALL_KINDLE_HEIGHT;
}

// The first model name is enough by itself, while the other two count only together with the
// manufacturer.
bool Context::isKindleFireSDWithSeriousContextIssues() const {
    if (!isAndroidDevice() || stage().fullScreenHeight() > SMALL_KINDLE_HEIGHT) return false;
    const std::string& model = _platform.device->androidModel;
    return model == "Full Android on Blaze or SDP" ||
           (_platform.device->androidManufacturer == "Amazon" && (model == "Kindle Fire" || model == "KFOT"));
}

// A case-sensitive search for a part of the text, so "Android" also matches a longer value that
// contains it.
bool Context::madeBy(std::string_view manufacturer) const {
    return _platform.device->manufacturer.find(manufacturer) != std::string::npos;
}

std::string Context::texturesPath() const {
    return madeBy("iOS") ? "textures_ios" : madeBy("Android") ? "textures_android" : "textures_pc";
}

// Desktop shares the wav folder with iOS. The path ends in a slash, which texturesPath() leaves
// out.
std::string Context::soundsPath() const {
    return !madeBy("iOS") && madeBy("Android") ? "sounds_mobile_mp3/" : "sounds_mobile_wav/";
}

std::string Context::applicationId() const {
    return _platform.host->applicationId();
}

// The store is tested before the device, since an Amazon build on an Android device would
// otherwise get the market link. The address is joined without a separator, so the setting has to
// bring its own slash.
std::string Context::appstoreLink() const {
    const std::string store = setting(Config::STATIC_ADDRESS);
    if (isAmazonBuild()) return concat(store, "gp/mas/dl/android?p=", applicationId());
    if (isAndroidDevice()) return "market://details?id=" + applicationId();
    return concat(store, "app/id", setting(Config::GAME_ID), "?mt=8&at=skelvane");
}

std::string Context::deviceInfo() const {
    return DeviceInfo::modelCode(_platform.device->operatingSystem);
}

// The popup never alters the answer; it is left out during the tutorial.
bool Context::hasInternetConnection(bool showPopup) {
    if (!_monitor->available() && showPopup && !tutorial) _prompts->showNoConnection();
    return _monitor->available();
}

void Context::setupLanguage() {
    const platform::Device& device = *_platform.device;
    // Only the list of preferences tells European from Brazilian Portuguese.
    std::string locale = device.language == "pt" && !device.preferredLanguages.empty()
                             ? device.preferredLanguages.front()
                             : device.language;
    bool fromSystem = false;
    // On iOS a chosen KD_LOCALE replaces the device's language. A missing or empty entry, or AUTO,
    // leaves the system's in force.
    if (isIosDevice()) {
        const auto chosen = device.iosSettings.find("KD_LOCALE");
        fromSystem =
            chosen == device.iosSettings.end() || chosen->second.empty() || chosen->second == LanguageType::AUTO;
        if (!fromSystem) locale = chosen->second;
    }
    const std::string_view code = LanguageType::findClosest(locale);
    // changeLanguage() does not write to the player's state and may return early, so the state is
    // set here.
    _playerState->setLanguage(code);
    changeLanguage(code, fromSystem);
}

void Context::changeLanguage(std::string_view code, bool fromSystem) {
    // Setting the current language again costs nothing and sends no event.
    if (code == _language) return;
    _language = code;
    if (isIosDevice() && !fromSystem) _platform.device->iosSettings["language"] = _language;
    // Fonts and texts are both switched before the event goes out, so that listeners who redraw at
    // once find the new ones.
    _engine->fonts().setLanguage(_language);
    _engine->fonts().change();
    _languageManager = makeRef<Language>(*_platform.files, _language);
    dispatch(SkelEvents::LANGUAGE_CHANGED);
}

}  // namespace skv
