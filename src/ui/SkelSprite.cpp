/*
 * Serves as the base for things on the screen whose picture may arrive late. Work that needs the
 * picture's size goes through `whenLoaded`, which runs it at once or queues it until `setBitmap`
 * brings the frame. The `add` helpers build on this: they create a child, place it, and leave
 * centring, stretching or copying to that queue. Destroying a sprite hands its picture back to the
 * image manager and drops the work still waiting.
 */
#include "ui/SkelSprite.h"

#include "assets/IImageManager.h"
#include "assets/SoundManager.h"
#include "lang/Language.h"
#include "ui/SkelButton.h"
#include "vantor/display/Quad.h"

namespace skv {
namespace {

constexpr double PRICE_ICON_SCALE = 0.65;

}  // namespace

void SkelSprite::setColor(double r, double g, double b) {
    Sprite::setColor(r, g, b);
    for (const auto& child : _children) child->setColor(r, g, b);
}

void SkelSprite::destroy() {
    // This must precede the base call, after which the sprite counts as destroyed. A sprite with
    // no asset name has nothing to hand back.
    if (!destroyed() && !_asset.empty()) _context.imageManager().disposeSprite(*this);
    _awaitingPicture.clear();
    Sprite::destroy();
}

void SkelSprite::setBitmap(const Ref<Frame>& frame) {
    setTexture(frame);
    _loaded = true;
    // The list is taken out before it is run, so work that queues more or destroys this sprite
    // does not disturb the loop.
    for (const auto& [owner, work] : std::exchange(_awaitingPicture, {})) {
        // Work is dropped when its owner has gone or been destroyed, since it would act on a dead
        // object.
        if (owner && !owner->destroyed()) work();
    }
    // Listeners are told last, when the waiting work has already laid things out.
    dispatch(SkelEvents::IMAGE_LOADED);
}

void SkelSprite::whenLoaded(EventDispatcher* owner, std::function<void()> work) {
    if (frame()) {
        work();
    } else {
        _awaitingPicture.emplace_back(owner, std::move(work));
    }
}

// Carries over only the picture: place, scale and children are left behind. A sprite that is still
// loading is asked for anew by its asset name, and one with neither picture nor name gives an
// empty sprite.
Ref<SkelSprite> SkelSprite::clone() const {
    if (!_loaded && !_asset.empty()) return _context.imageManager().getSprite(_asset);
    auto copy = makeRef<SkelSprite>(_context);
    // A frame of its own, because destroying a sprite disposes of its frame, and a shared one would blank this picture.
    if (_loaded) copy->setTexture(makeRef<Frame>(*frame()));
    return copy;
}

// Takes the whole tree of sprites apart but destroys nothing, so children held elsewhere can be
// used again, unlike after `destroyChildren`.
void SkelSprite::clear() {
    for (const auto& child : _children) {
        if (auto* sprite = as<SkelSprite>(child)) sprite->clear();
    }
    removeChildren();
}

void SkelSprite::destroyChildren() {
    // Walks a copy, because `removeChild` changes the list itself. The copy also keeps each child
    // alive until it has been destroyed.
    for (const auto& child : std::vector(_children)) {
        removeChild(child);
        child->destroy();
    }
}

SkelSprite* SkelSprite::addGroup(Point at) {
    return addNew<SkelSprite>(at);
}

SkelSprite* SkelSprite::addPicture(std::string_view name, Point at, double scale) {
    SkelSprite* picture = add(_context.imageManager().getSprite(name), at);
    picture->setScale(scale);
    return picture;
}

SkelSprite* SkelSprite::addCentred(std::string_view name, Box box, double scale) {
    SkelSprite* picture = addPicture(name, {box.x, box.y}, scale);
    // The picture owns its own waiting work, so the bare pointer is valid whenever the work runs.
    // Until then the picture stands at the box's corner.
    picture->whenLoaded(picture, [picture, box] { centreIn(*picture, box); });
    return picture;
}

SkelSprite* SkelSprite::addMirrored(std::string_view name, Point at) {
    SkelSprite* picture = addPicture(name, at);
    // The flip is about the picture's own origin, so a picture 40 wide placed at 100 covers 60 to
    // 100. `mirror` would leave it where it stands.
    picture->setScaleX(-1);
    return picture;
}

SkelSprite* SkelSprite::addStretched(std::string_view name, Point at, double width) {
    SkelSprite* picture = addPicture(name, at);
    // The factor depends on the loaded width: a picture 2 wide that must fill 240 is scaled by
    // 120.
    picture->whenLoaded(picture, [picture, width] { picture->setScaleX(width / picture->width()); });
    return picture;
}

SkelSprite* SkelSprite::addTwoPieces(std::string_view name, Point at, double fillWidth) {
    return add(_context.imageManager().getTwoPieces(name, fillWidth), at);
}

SkelSprite* SkelSprite::addThreePieces(std::string_view name, Point at, double fillWidth) {
    return add(_context.imageManager().getThreePieces(name, fillWidth), at);
}

SkelSprite* SkelSprite::addPortrait(SkelSprite& picture, Point at, Facing facing, double scale) {
    SkelSprite* holder = addGroup(at);
    holder->setScale(scale);
    // The holder can be placed and returned at once, and the copy joins it when the source has
    // loaded. The work belongs to the holder, so destroying that first means no copy is made.
    picture.whenLoaded(holder, [holder, &picture, facing] {
        SkelSprite* copy = holder->add(picture.clone(), {});
        if (facing == Facing::MIRRORED) mirror(*copy);
        // A highlight set on the holder while it was still empty has to be passed on to the late
        // copy.
        if (holder->highlighted()) copy->highlight();
    });
    return holder;
}

Quad* SkelSprite::addTouchArea(Box box) {
    Quad* area = add(makeRef<Quad>(cut(box.width), cut(box.height), 0), {box.x, box.y});
    area->setAlpha(0);
    return area;
}

StyledTextField* SkelSprite::addLabel(const Caption& caption, std::string_view style, Box box, HAlign hAlign,
                                      VAlign vAlign) {
    auto* label =
        addNew<StyledTextField>({box.x, box.y}, cut(box.width), cut(box.height), style, caption.words(_context));
    // A side of 0 gives the text no room to be aligned in, so the requested alignment is ignored
    // there.
    label->setHAlign(box.width > 0 ? hAlign : HAlign::LEFT);
    label->setVAlign(box.height > 0 ? vAlign : VAlign::TOP);
    label->setTouchable(false);
    return label;
}

SkelButton* SkelSprite::addButton(std::string_view art, const Caption& caption, Point at, double fillWidth) {
    return addNew<SkelButton>(at, ButtonArt::threePieces(art, fillWidth), caption.words(_context));
}

SkelButton* SkelSprite::addPictureButton(std::string_view art, std::string_view pressedArt, Point at) {
    auto* button = addNew<SkelButton>(at, ButtonArt{art, pressedArt});
    // The pressed picture already shows the press, so the button keeps its size.
    button->setScaleWhenDown(1);
    return button;
}

SkelIconizedButton* SkelSprite::addPriceButton(const std::string& words, Point at, std::string_view icon,
                                               double fillWidth) {
    const Ref<SkelSprite> picture = _context.imageManager().getSprite(icon);
    // The scale is set before the button is built, because its layout measures the icon as seen:
    // one 40 wide counts as 26.
    picture->setScale(PRICE_ICON_SCALE);
    return addNew<SkelIconizedButton>(at, picture, words, ButtonArt::threePieces(SkelButton::GREEN, fillWidth));
}

std::string SkelSprite::translateWith(int textId, const std::vector<std::string>& values) const {
    Language& language = _context.language();
    return values.empty() ? language.getText(textId) : language.getText(textId, values);
}

void SkelSprite::playSound(std::string_view sound) const {
    _context.soundManager().startSound(sound);
}

}  // namespace skv
