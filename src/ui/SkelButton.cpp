/*
 * Joins a picture, a label and touch handling into a button. The art and its pressed picture may
 * load late, so the label is laid out at once and again when the art arrives. From then on
 * `followTouch` drives everything: a touch turns the art and clicks, moves add to the distance
 * travelled, and the release turns the art back and sends a tap if that distance stayed short. The
 * iconized button leaves the base label empty and centres an icon and a text of its own.
 */
#include "ui/SkelButton.h"

#include "assets/IImageManager.h"
#include "assets/SoundManager.h"
#include "enums/SkelSounds.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "ui/windows/Window.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

// A finger that travels this part of an inch is dragging.
constexpr double TAP_TRAVELS_PER_INCH = 4.5;

Ref<SkelSprite> spriteFor(IImageManager& images, const ButtonArt& art) {
    if (art.pieces == ButtonPieces::TWO_PIECES) return images.getTwoPieces(art.name, art.fillWidth);
    if (art.pieces == ButtonPieces::THREE_PIECES) return images.getThreePieces(art.name, art.fillWidth);
    return images.getSprite(art.name);
}

}  // namespace

SkelButton::SkelButton(IContext& context, const ButtonArt& art, std::string_view text)
    : Button(nullptr), _context(context), _sprite(spriteFor(context.imageManager(), art)) {
    // Pieced art is shown as a child. One-piece art stays out of the tree and reaches the screen
    // through the up and down states.
    if (art.pieces != ButtonPieces::ONE_PIECE) addChild(_sprite);
    _textField = makeRef<StyledTextField>(context, 0, 0, FontStyle::BUTTON, text);
    _textField->setVAlign(VAlign::CENTER);
    centreLabel(FontStyle::BUTTON);
    addChild(_textField);

    // The label must exist by now, since a picture that is already loaded runs `showArt` at once,
    // and that resets the label.
    _sprite->whenLoaded(this, [this] { showArt(); });
    _downSprite = art.pressedName.empty() ? _sprite : context.imageManager().getSprite(art.pressedName);
    _downSprite->whenLoaded(this, [this] { setDownState(_downSprite->frame()); });
    addEventListener(TouchEvent::TOUCH, this, &SkelButton::followTouch);
}

// Takes only the size from the art and drops its place, so the box is in the button's own frame,
// ready for placing labels and icons.
Box SkelButton::face() const {
    const Box art = boxOf(*_sprite);
    return {0, 0, art.width, art.height};
}

void SkelButton::showArt() {
    setUpState(_sprite->frame());
    centreLabel(FontStyle::BUTTON);
}

void SkelButton::centreLabel(std::string_view style) {
    const Box box = face();
    _textField->reset(cut(box.width), cut(box.height), style, _textField->text());
}

void SkelButton::setText(std::string_view text) {
    _textField->setText(text);
}

SkelSprite* SkelButton::addIcon(std::string_view name, std::optional<Point> at) {
    const Ref<SkelSprite> icon = _context.imageManager().getSprite(name);
    icon->setTouchable(false);
    if (at) {
        icon->setPosition(*at);
    } else {
        // The waiting work is stored in the icon itself, so the bare pointer cannot outlive it,
        // while a Ref would make the icon hold on to itself until it loads.
        icon->whenLoaded(this, [this, icon = icon.get()] { centreIn(*icon, face()); });
    }
    addChild(icon);
    return icon;
}

void SkelButton::setIndex(int index) {
    Button::setIndex(index);
    _textField->setIndex(index);
}

void SkelButton::setColor(double r, double g, double b) {
    Button::setColor(r, g, b);
    _textField->setColor(r, g, b);
    for (const auto& child : _children) child->setColor(r, g, b);
}

void SkelButton::highlight() {
    Button::highlight();
    for (const auto& child : _children) child->highlight();
}

void SkelButton::disablePress() {
    Button::disablePress();
    // The release will no longer be heard, so art that is pressed now would otherwise stay turned.
    turnArt(false);
    removeEventListener(TouchEvent::TOUCH, this, &SkelButton::followTouch);
}

void SkelButton::enablePress() {
    Button::enablePress();
    addEventListener(TouchEvent::TOUCH, this, &SkelButton::followTouch);
}

void SkelButton::setEnabled(bool enabled) {
    Button::setEnabled(enabled);
    if (upState()) centreLabel(enabled ? FontStyle::BUTTON : FontStyle::BUTTON_LOCKED);
}

void SkelButton::destroy() {
    Button::destroy();
    // One-piece art and a separate pressed picture are not children, so they are destroyed here.
    // Without a pressed picture both fields hold the same sprite, and `SkelSprite::destroy` checks
    // for that before it disposes of the picture.
    _sprite->destroy();
    _downSprite->destroy();
}

void SkelButton::followTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!touch) return;
    if (touch->isBegan()) {
        _totalSwipeDistance = 0;
        turnArt(true);
        click(SkelSounds::BUTTON_BEGAN);
    } else if (touch->isMoved()) {
        _totalSwipeDistance += touch->touchDistance();
    } else if (touch->isEnd()) {
        turnArt(false);
        // The steps of the finger add up, so going out and back counts in full. At 180 dots per
        // inch the limit is 40 pixels, and 25 out and 25 back is a drag.
        if (_totalSwipeDistance < _context.platform().device->dotsPerInch / TAP_TRAVELS_PER_INCH &&
            windowStillAnswers(*this)) {
            // The button's own listeners hear of the tap before those on the context do.
            dispatch(SkelEvents::TOUCH_FAP);
            _context.dispatch(ANY_BUTTON_TAPPED);
        }
        click(SkelSounds::BUTTON_ENDED);
    }
}

// Half a turn in place makes the bevel look pushed in.
void SkelButton::turnArt(bool down) {
    // Only a change gets through, so `disablePress` may ask for the upright art whether or not the
    // button is pressed.
    if (std::exchange(_artIsDown, down) == down) return;
    const Box box = face();
    _sprite->setScale(down ? -1 : 1);
    // A scale of -1 flips the art about its top left corner, out of its place. Art of 100 by 40 is
    // moved to (100, 40) and so covers the same area again.
    _sprite->setPosition(down ? Point{box.width, box.height} : Point{});
}

void SkelButton::click(std::string_view sound) {
    SoundManager& sounds = _context.soundManager();
    if (_playButtonClick && sounds.soundEnabled()) sounds.startSound(sound);
}

// The base gets no text, so its label stays empty, and `text` and `setText` work on the second
// field made here.
SkelIconizedButton::SkelIconizedButton(IContext& context, const Ref<SkelSprite>& icon, std::string_view text,
                                       const ButtonArt& art, std::string_view textStyle)
    : SkelButton(context, art),
      _buttonTextField(makeRef<StyledTextField>(context, 0, cut(face().height), textStyle, text)),
      _buttonIcon(icon) {
    _buttonTextField->setHAlign(HAlign::LEFT);
    _buttonTextField->setVAlign(VAlign::CENTER);
    _buttonTextField->setIndex(2);
    _buttonTextField->addEventListener(Event::LOADED, this, &SkelIconizedButton::layOut);
    addChild(_buttonTextField);
    // The pieces of the art lie one level deeper than the icon, and would otherwise tie with it.
    _buttonIcon->setIndex(2);
    addChild(_buttonIcon);
    // The icon's width is unknown until it loads, and the pair cannot be centred without it.
    _buttonIcon->whenLoaded(this, [this] { layOut(); });
}

void SkelIconizedButton::setText(std::string_view text) {
    _buttonTextField->setText(text);
    layOut();
}

void SkelIconizedButton::setWidth(double width) {
    SkelButton::setWidth(width);
    layOut();
}

void SkelIconizedButton::setHeight(double height) {
    SkelButton::setHeight(height);
    layOut();
}

void SkelIconizedButton::layOut() {
    const Box box = face();
    const Box icon = boxOf(*_buttonIcon);
    // On a face 200 wide, an icon of 30 and a text of 90 start at 40: the text begins at 70 and
    // ends at 160, which leaves 40 on the right. Only the first row of the text is measured.
    const double left = (box.width - icon.width - _buttonTextField->getRowWidth(0)) / 2;
    _buttonIcon->setPosition({left, (box.height - icon.height) / 2});
    _buttonTextField->setPosition({left + icon.width, 0});
}

}  // namespace skv
