#pragma once

#include <functional>

#include "enums/Prelude.h"
#include "platform/Overlay.h"

namespace vantor {
class Sprite;
}

namespace skv {

class HintsManager;
class IContext;
class LoaderProgressBar;

// What is seen while the game loads: the publisher's picture until the engine is ready, then the game's own with the
// loading bar and a hint.
class SplashManager : public RefCounted, private platform::OverlayView {
public:
    explicit SplashManager(IContext& context);

    void init();
    void onContextCreated();
    void engineReady();
    // Hurries the bar to its end, and calls back once it is there.
    void finishProgressBar(std::function<void()> callback);
    // Once: the splash may be gone before loading completes.
    void removeSplashScreen();

private:
    void draw(platform::Canvas& canvas) override;

    platform::Bitmap loadPicture(std::string_view name) const;
    bool showsPublisher() const;
    double getSplashScreenScale() const;
    // Centres a picture on the screen, in device pixels.
    platform::Matrix placement(const platform::Bitmap& picture) const;
    double getYFromCenter(double distance) const;

    IContext& _context;
    platform::Bitmap _publisherPicture;
    platform::Bitmap _gamePicture;
    Ref<Sprite> _sprite;
    Ref<LoaderProgressBar> _progressBar;
    Ref<HintsManager> _hints;
};

}  // namespace skv
