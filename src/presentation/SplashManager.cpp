/*
 * Fills the screen during loading, first through the platform overlay and then through engine
 * layers. The game picture is loaded at construction, so engineReady can turn it into a sprite,
 * add the bar and take the overlay down. The hint arrives through a callback and is placed
 * relative to that sprite. finishProgressBar needs the bar that engineReady makes, and
 * removeSplashScreen needs the hints made in onContextCreated.
 */
#include "presentation/SplashManager.h"

#include "assets/IImageManager.h"
#include "enums/DeviceType.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "presentation/HintsManager.h"
#include "ui/Layers.h"
#include "ui/LoaderProgressBar.h"
#include "ui/ResolutionUtility.h"
#include "ui/StyledTextField.h"
#include "vantor/Vantor.h"
#include "vantor/display/Frame.h"
#include "vantor/render/VantorTexture.h"

namespace skv {
namespace {

using ResolutionUtility::exceedsNonScaledResolution;
using ResolutionUtility::fullHdScale;

// The largest screen that the pictures cover unscaled.
constexpr double PICTURE_WIDTH = 800;
constexpr double PICTURE_HEIGHT = 1280;
// Below the middle of the screen.
constexpr double BAR_DISTANCE = 146;
constexpr double HINT_DISTANCE = 163;

}  // namespace

SplashManager::SplashManager(IContext& context) : _context(context), _gamePicture(loadPicture("gameSplashScreen")) {}

void SplashManager::init() {
    if (!showsPublisher()) return;
    _publisherPicture = loadPicture("splashscreen_zentra_android");
    _context.platform().overlay->add(*this);
}

void SplashManager::onContextCreated() {
    _hints = makeRef<HintsManager>(_context);
    _hints->getRandomHint([this](StyledTextField& field) {
        // The callback can run when there is no sprite, before engineReady or after removal.
        // getYFromCenter reads the sprite's y, so such a hint is not placed.
        if (!_sprite) return;
        field.setY(getYFromCenter(HINT_DISTANCE));
        _context.layers().addToLayer(&field, LayerId::CUTSCENE);
    });
}

void SplashManager::engineReady() {
    const platform::Stage& stage = _context.stage();
    logInfo("type", toString(_context.deviceType()), "dimensions", stage.fullScreenWidth(), stage.fullScreenHeight(),
            "scale", _context.scale());
    const bool large = exceedsNonScaledResolution(_context);
    const double factor = large ? fullHdScale(_context) / getSplashScreenScale() : _context.scale();

    // Measured first, because the bitmap is moved out of _gamePicture two lines below.
    const Matrix placed = placement(_gamePicture);
    _sprite = makeRef<Sprite>();
    _sprite->setTexture(makeRef<Frame>(_context.engine().createTexture(std::exchange(_gamePicture, {}))));
    _sprite->setPosition(placed.tx, placed.ty);
    if (showsPublisher()) {
        if (large) _sprite->setScale(factor);
        // Turns device pixels into the layer's units: with a factor of 2, a placed.tx of 40
        // becomes 20.
        _sprite->setPosition(placed.tx / factor, placed.ty / factor);
    }
    logInfo("x, y", _sprite->x(), _sprite->y());
    _context.layers().addToLayer(_sprite, LayerId::CUTSCENE);

    _progressBar = makeRef<LoaderProgressBar>(_context);
    _progressBar->setPosition((_context.viewportWidth() + (factor == 1 ? 0 : _context.offset())) / 2 / factor,
                              getYFromCenter(BAR_DISTANCE));
    _progressBar->setIndex(1);
    _context.layers().addToLayer(_progressBar, LayerId::CUTSCENE);

    // The overlay goes once the sprite and bar are in their layer, and before the bitmap that draw
    // paints is emptied.
    leaveOverlay();
    _publisherPicture = {};
}

void SplashManager::finishProgressBar(std::function<void()> callback) {
    _progressBar->finish(std::move(callback));
}

void SplashManager::removeSplashScreen() {
    // A null sprite means that the splash was not built yet or is already gone, so a second call
    // does nothing.
    if (!_sprite) return;
    Layers& layers = _context.layers();
    layers.removeFromLayer(&_hints->getTextField());
    layers.removeFromLayer(_progressBar);
    layers.removeFromLayer(_sprite);
    std::exchange(_progressBar, nullptr)->dispose();
    std::exchange(_sprite, nullptr)->destroy();
}

void SplashManager::draw(platform::Canvas& canvas) {
    canvas.draw(_publisherPicture, placement(_publisherPicture));
}

platform::Bitmap SplashManager::loadPicture(std::string_view name) const {
    const std::string file = concat(IImageManager::IMAGES_FOLDER, name, ".png");
    const auto bytes = _context.platform().files->read(platform::Folder::APPLICATION, file);
    // A picture that cannot be opened is logged and replaced by a 1 by 1 bitmap, so loading goes
    // on.
    if (auto picture = platform::Bitmap::openPng(bytes.value_or(""))) return *picture;
    logError("missing picture", file);
    return {1, 1};
}

bool SplashManager::showsPublisher() const {
    return _context.deviceType() == DeviceType::ANDROID || _context.deviceType() == DeviceType::UNKNOWN;
}

double SplashManager::getSplashScreenScale() const {
    if (!exceedsNonScaledResolution(_context)) return _context.scale();
    const platform::Stage& stage = _context.stage();
    // Screen pixels to picture pixels, the inverse of an enlargement, which is why placement
    // divides by it. The smaller ratio makes the picture cover the screen: 1600 by 1920 gives
    // min(0.5, 0.67) = 0.5, so it is doubled.
    return std::min(PICTURE_WIDTH / stage.fullScreenWidth(), PICTURE_HEIGHT / stage.fullScreenHeight());
}

Matrix SplashManager::placement(const platform::Bitmap& picture) const {
    const double scale = exceedsNonScaledResolution(_context) ? 1 / getSplashScreenScale() : getSplashScreenScale();
    const platform::Stage& stage = _context.stage();
    // Scaling comes first, so the shift stays in device pixels. An 800 by 1280 picture doubled on
    // a 1600 by 1920 screen gets y = (1920 - 2560) / 2 = -320, cropping top and bottom equally.
    return Matrix::scaling(scale, scale)
        .then(Matrix::translation((stage.fullScreenWidth() - picture.width() * scale) / 2,
                                  (stage.fullScreenHeight() - picture.height() * scale) / 2));
}

// Needs the sprite to be positioned already. With a scale of 2, a viewport height of 1280, a
// distance of 146 and a sprite at y = 0, the result is 320 + 146 = 466.
double SplashManager::getYFromCenter(double distance) const {
    const double toDesign = exceedsNonScaledResolution(_context) ? fullHdScale(_context) : 1 / _context.scale();
    return toDesign * _context.viewportHeight() / 2 + distance + _sprite->y() / 5;
}

}  // namespace skv
