/*
 * Shows one view at a time on the platform's overlay and forwards frames and drawing to it. Views
 * are started and stopped as they are swapped or as the overlay is entered and left, so a view
 * shown off stage waits for setOnStage.
 */
#include "xpromo/Xpromodemo.h"

#include "context/Config.h"
#include "context/IContext.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace skv {

using View = XpromodemoAbstractView;

Xpromodemo::Xpromodemo(IContext& context)
    : _platform(context.platform()),
      _contexts(*_platform.extensions, *_platform.loop),
      _library(_contexts, *_platform.files) {
    const std::string_view key = clientIdKey(_platform.device->operatingSystem, context.isAmazonBuild());
    _library.Initialize(context.getConfigParam(key).value_or(""));
}

std::string_view Xpromodemo::clientIdKey(std::string_view operatingSystem, bool amazonBuild) {
    const std::string system = platform::asciiLower(operatingSystem);
    const auto names = [&](std::string_view word) { return system.find(word) != system.npos; };
    // Names are compared in lower case. The Apple names come first, so the Amazon flag decides
    // just for other systems, and an unknown system gets the tablet key.
    if (names("ipad")) return names("ipad1") ? Config::XPROMO_PHONE_ID : Config::XPROMO_TABLET_ID;
    if (names("ipod") || names("iphone")) return Config::XPROMO_PHONE_ID;
    if (amazonBuild) return Config::XPROMO_AMAZON_ID;
    return names("linux") ? Config::XPROMO_ANDROID_ID : Config::XPROMO_TABLET_ID;
}

void Xpromodemo::setOnStage(bool onStage) {
    // Must run before the overlay changes, since onOverlay still tells the old state here; a
    // repeated call therefore starts or stops nothing.
    if (_shown && onStage != onOverlay()) onStage ? _shown->onStart() : _shown->onStop();
    onStage ? _platform.overlay->add(*this) : leaveOverlay();
}

void Xpromodemo::showLandingPage() {
    _landingPage = makeRef<XpromodemoLandingPageView>(_library, *_platform.stage);
    for (const EventType status : {View::XPROMO_UIOpened, View::XPROMO_UIClosed, View::XPROMO_UIFailed}) {
        _landingPage->addEventListener(status, this, &Xpromodemo::relay);
    }
    show(_landingPage);
    logInfo(" added child of landing page");
}

void Xpromodemo::showMoreGames() {
    _moreGames = makeRef<XpromodemoMoreGamesView>(_library, *_platform.stage);
    show(_moreGames);
}

void Xpromodemo::showUpsellScreen() {
    show(makeRef<XpromodemoUpsellScreenView>(_library, *_platform.stage));
}

void Xpromodemo::hideLandingPage() {
    // The temporary reference keeps the page alive until hide returns. If another view has
    // replaced the page, hide ignores it and only the record is cleared.
    hide(std::exchange(_landingPage, nullptr));
    logInfo(" hiding landing page");
}

void Xpromodemo::hideMoreGames() {
    hide(std::exchange(_moreGames, nullptr));
}

void Xpromodemo::show(View* view) {
    hide(_shown);
    _shown = view;
    // Attached before onStart, so that a dismissal sent during the start is handled.
    view->addEventListener(View::DISMISSED, this, &Xpromodemo::onDismissed);
    if (onOverlay()) view->onStart();
}

void Xpromodemo::hide(const EventDispatcher* view) {
    if (!view || view != _shown) return;
    // Clearing _shown first makes a nested hide from onStop return at once, while `leaving` keeps
    // the view alive through that call.
    const Ref<View> leaving = std::exchange(_shown, nullptr);
    if (onOverlay()) leaving->onStop();
}

void Xpromodemo::onFrame() {
    if (_shown) _shown->onDraw();
}

void Xpromodemo::draw(platform::Canvas& canvas) {
    if (_shown) _shown->draw(canvas);
}

}  // namespace skv
