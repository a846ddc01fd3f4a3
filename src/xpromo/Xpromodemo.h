#pragma once

#include <string>
#include <string_view>

#include "com/zentrae/ExtensionContext.h"
#include "xpromo/XpromodemoViews.h"

namespace platform {
struct Platform;
}

namespace skv {

class IContext;

// Hosts at most one of the publisher's screens above the game, and owns the front of the publisher's library.
// It passes on the status events of its landing page.
class Xpromodemo : public EventDispatcher, private platform::OverlayView {
public:
    explicit Xpromodemo(IContext& context);

    // The configuration key of the id under which the publisher knows this kind of device.
    static std::string_view clientIdKey(std::string_view operatingSystem, bool amazonBuild);

    void onAppActivate() { _library.Resume(); }
    void onAppDeactivate() { _library.Suspend(); }
    void onAppExiting() { _library.Shutdown(); }

    void setOnStage(bool onStage);
    bool onStage() const { return onOverlay(); }

    void showLandingPage();
    void showMoreGames();
    void showUpsellScreen();
    void hideLandingPage();
    void hideMoreGames();

    // These two stay recorded until their hide operation, even when another view has taken their place.
    XpromodemoLandingPageView* landingPage() const { return _landingPage; }
    XpromodemoMoreGamesView* moreGames() const { return _moreGames; }
    XpromodemoAbstractView* shownView() const { return _shown; }

    // Report lines end here: none is passed to the library. Only the latest is remembered.
    void raport(std::string line) { _lastReport = std::move(line); }
    const std::string& lastReport() const { return _lastReport; }

private:
    void show(XpromodemoAbstractView* view);
    void hide(const EventDispatcher* view);
    void onDismissed(Event& event) { hide(event.target); }

    void onFrame() override;
    void draw(platform::Canvas& canvas) override;
    bool onPointer(const platform::PointerEvent& event) override { return _shown && _shown->onPointer(event); }
    bool onKey(const platform::KeyEvent& event) override { return _shown && _shown->onKey(event); }

    platform::Platform& _platform;
    zentrae::ExtensionContext _contexts;
    zentrae::XPromo _library;
    Ref<XpromodemoAbstractView> _shown;
    Ref<XpromodemoLandingPageView> _landingPage;
    Ref<XpromodemoMoreGamesView> _moreGames;
    std::string _lastReport;
};

}  // namespace skv
