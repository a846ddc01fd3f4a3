/*
 * Shows a wheeled banner that rolls in, tosses boxes at the goods marker and rolls out again. init
 * starts it, and from there each step is started by the end of the one before: a box at its peak
 * releases the next, and the last to land reports the end and sends the wagon away. Two counters,
 * for boxes tossed and boxes landed, steer this. The marker belongs to the floor, so it is put
 * back to its stored place at the end.
 */
#include "shelter/production/InstantProduceFX.h"

#include <numbers>

#include "assets/IImageManager.h"
#include "assets/SoundManager.h"
#include "enums/LanguageType.h"
#include "events/SkelEvents.h"
#include "hud/MarkerPlate.h"
#include "lang/Texts.h"
#include "platform/Random.h"
#include "ui/Layers.h"
#include "ui/StyledTextField.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

using std::numbers::pi;

constexpr std::string_view BANNER = "fx_instant_produce_button";
constexpr std::string_view WHEEL_1 = "fx_instant_produce_wheel1";
constexpr std::string_view WHEEL_1_SHADOW = "fx_instant_produce_wheel1_shadow";
constexpr std::string_view WHEEL_2 = "fx_instant_produce_wheel2";
constexpr std::string_view WHEEL_2_SHADOW = "fx_instant_produce_wheel2_shadow";

constexpr int BOXES = 3;
constexpr double SPIN_SECONDS = 10;
// This makes 25 turns in 10 seconds. The whole show takes about 3.3 seconds, so the wheels do not
// come to a stop before it is over.
constexpr double SPIN = 50 * pi;
constexpr double SWELL = 1.3;
constexpr double SWELL_SECONDS = 0.2;
// Where the icon lies in a marker of ordinary size.
constexpr Point MARKER_ICON{15.5, 14.5};

// The steps lie at 15 and 20 characters: 14 give 240, 15 to 19 give 270, and 20 or more give 350.
// Spanish and Russian have a fixed width whatever the length.
int bannerTextWidth(int length, std::string_view language) {
    if (language == LanguageType::ES_ES) return 200;
    if (language == LanguageType::RU_RU) return 230;
    return length < 15 ? 240 : length < 20 ? 270 : 350;
}

}  // namespace

void InstantProduceFX::loadAssets(IContext& context) {
    for (const auto picture : {BANNER, WHEEL_1, WHEEL_1_SHADOW, WHEEL_2, WHEEL_2_SHADOW}) {
        context.imageManager().getSprite(picture);
    }
}

// Each piece hangs on the one before. A turning piece does not turn what it carries.
InstantProduceFX::InstantProduceFX(IContext& context)
    : SkelSprite(context),
      _wheel2Shadow(addPicture(WHEEL_2_SHADOW, {0, 22.5})),
      _wheel2(_wheel2Shadow->addPicture(WHEEL_2, {-3, -2.5})),
      _banner(_wheel2->addPicture(BANNER, {-100, 10})),
      _wheel1Shadow(_banner->addPicture(WHEEL_1_SHADOW, {6, 2.5})),
      _wheel1(_wheel1Shadow->addPicture(WHEEL_1, {-5, -2.5})) {
    setTouchable(false);
    addBannerText();
}

void InstantProduceFX::addBannerText() {
    const std::string words = translate(text::InstantProduction);
    const std::string language = _context.languageName();
    // Counted in UTF-16 units, because bytes would make other scripts look too long: ten Cyrillic
    // letters take 20 bytes in UTF-8, but 10 units here.
    const int length = count(platform::toUtf16(words));
    const bool wordy = language == LanguageType::DE_DE || language == LanguageType::FR_FR;

    Point at{language == LanguageType::JA_JA ? 105.0 : 130.0, 15};
    // These languages are always set at scale 0.7, which brings the height of 105 down to 73.5.
    // The 15 added to y is about half of that loss.
    if (wordy) at = {at.x + 30, at.y + 15};
    auto* label = _banner->addNew<StyledTextField>(at, bannerTextWidth(length, language), 105, FontStyle::INSTANT_KEPL,
                                                   words, FontFormat::DIST_XML_FORMAT);
    label->setHAlign(HAlign::CENTER);
    label->setVAlign(VAlign::CENTER);
    if (wordy || length > 20) label->setScale(0.7);
}

void InstantProduceFX::init(MarkerPlate* goodsMarker, SkelSprite* portrait) {
    _goodsMarker = goodsMarker;
    // Taken before the first swell moves the marker, since finish needs the place where it stood
    // at rest.
    _markerStart = {goodsMarker->x(), goodsMarker->y()};
    _wheel1->addPortrait(*portrait, {45, 23});

    Vantor& engine = _context.engine();
    // The outermost piece carries all the others, so moving it moves the whole wagon.
    engine.tween(_wheel2Shadow, 1, Transitions::EASE_OUT_BACK).x(200).onComplete(this, &InstantProduceFX::tossBox);
    for (const auto& piece : {_wheel1, _wheel1Shadow}) engine.tween(piece, SPIN_SECONDS).rotation(-SPIN);
    for (const auto& piece : {_wheel2, _wheel2Shadow}) engine.tween(piece, SPIN_SECONDS).rotation(SPIN);
    _rotationSound = _context.soundManager().startSound(SkelSounds::INSTANT_PRODUCE_ROTATION, SoundManager::REPEAT);
}

void InstantProduceFX::tossBox() {
    playSound(SkelSounds::INSTANT_PRODUCE_PACK_FLYING);
    ++_shotBoxes;
    const Ref<SkelSprite> box = _wheel2->addPicture("fx_instant_produce_box", {-40, 10});
    if (highlighted()) box->highlight();

    Vantor& engine = _context.engine();
    // Separate tweens for x and y bend the path into an arc: x runs evenly while y slows towards
    // the peak.
    engine.tween(box, 0.3).x(100 + 6 * _context.random().below(10));
    engine.tween(box, 0.3, Transitions::EASE_OUT)
        .y(-80 - 6 * _context.random().below(10))
        .rotation(-1.5 * pi)
        .onComplete(this, &InstantProduceFX::dropBox, box);
}

void InstantProduceFX::dropBox(const Ref<SkelSprite>& box) {
    Vantor& engine = _context.engine();
    engine.tween(box, 0.4).x(300).rotation(-3.5 * pi);
    engine.tween(box, 0.4, Transitions::EASE_IN).y(10).onComplete(this, &InstantProduceFX::onBoxLanded, box);
    // The next box leaves when this one is at its peak, 0.3 seconds after its own toss. The three
    // start at 1.0, 1.3 and 1.6 seconds and land at 1.7, 2.0 and 2.3.
    if (_shotBoxes < BOXES) tossBox();
}

void InstantProduceFX::onBoxLanded(const Ref<SkelSprite>& box) {
    _context.layers().discard(box);
    swellMarker();
    const bool last = ++_landedBoxes == BOXES;
    playSound(last ? SkelSounds::INSTANT_PRODUCE_PACK_2 : SkelSounds::INSTANT_PRODUCE_PACK_1);
    if (last) finish();
}

void InstantProduceFX::swellMarker() {
    const MarkerPlate& marker = *_goodsMarker;
    // Moving by half of the growth makes the marker swell about its middle. One that is 60 wide
    // grows by 18 and moves 9 to the left.
    tweenMarker(Transitions::EASE_OUT_BACK, marker.baseScaleX() * SWELL,
                {marker.x() - (SWELL - 1) * marker.width() / 2, marker.y() - (SWELL - 1) * marker.height() / 2});
}

void InstantProduceFX::tweenMarker(Transitions transition, double scale, Point to) {
    Vantor& engine = _context.engine();
    engine.tween(_goodsMarker, SWELL_SECONDS, transition).scale(scale).moveTo(to.x, to.y);
    // The icon has to be moved along with the plate: at scale 1.3 it goes from 15.5, 14.5 to
    // 20.15, 18.85.
    engine.tween(_goodsMarker->icon(), SWELL_SECONDS, transition).moveTo(MARKER_ICON.x * scale, MARKER_ICON.y * scale);
}

void InstantProduceFX::finish() {
    // Listeners hear this as the last box lands. The wagon is still on the screen then, and needs
    // another second to roll away.
    dispatch(SkelEvents::FX_FINISHED);
    _context.engine()
        .tween(_wheel2Shadow, 1, Transitions::EASE_OUT)
        .x(-299 - _context.offset())
        .onComplete(this, &InstantProduceFX::onRolledAway);
    // Started after the last swell, so it has the last word.
    tweenMarker(Transitions::EASE_IN_BACK, 1, _markerStart);
}

void InstantProduceFX::onRolledAway() {
    // The spin would run on for the rest of its 10 seconds, and the sound repeats until it is
    // disposed of. Both are ended before the effect discards itself, which comes last.
    for (const auto& piece : {_wheel1, _wheel1Shadow, _wheel2, _wheel2Shadow}) _context.engine().removeTweens(piece);
    _context.soundManager().disposeSound(_rotationSound);
    _context.layers().discard(this);
}

}  // namespace skv
