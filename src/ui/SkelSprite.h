#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "context/IContext.h"
#include "enums/FontStyle.h"
#include "ui/Layout.h"
#include "vantor/display/Frame.h"
#include "vantor/display/Sprite.h"
#include "vantor/text/Align.h"

namespace vantor {
class Quad;
}

namespace skv {

class SkelButton;
class SkelIconizedButton;
class StyledTextField;

// The base of everything the game shows: a sprite that knows the context and the picture it was made from.
// Its add... methods are the words in which screens are laid out (docs/ui.md). Each makes a child, which is destroyed
// with this sprite, and returns it.
class SkelSprite : public Sprite {
public:
    // The stretched part of an ordinary text button.
    static constexpr double BUTTON_FILL = 162;

    explicit SkelSprite(IContext& context) : _context(context) {}

    IContext& context() const { return _context; }

    // Tints the direct children too.
    void setColor(double r, double g, double b) override;
    // Gives the picture back to the image manager.
    void destroy() override;

    bool loaded() const { return _loaded; }
    const std::string& asset() const { return _asset; }
    void setAsset(std::string_view name) { _asset = name; }
    // Shows the picture and sends IMAGE_LOADED.
    void setBitmap(const Ref<Frame>& frame);
    // A new sprite with the same picture.
    Ref<SkelSprite> clone() const;
    // Runs the work now if the picture is there, else when it arrives, unless `owner` has been destroyed by then.
    void whenLoaded(EventDispatcher* owner, std::function<void()> work);

    template <class Child>
    Child* add(const Ref<Child>& child, Point at) {
        child->setPosition(at);
        addChild(child);
        return child;
    }
    // Makes a Child from the context and the arguments.
    template <class Child, class... Args>
    Child* addNew(Point at, Args&&... args) {
        return add(makeRef<Child>(_context, std::forward<Args>(args)...), at);
    }
    // An empty sprite, to lay out a part that moves, hides or is rebuilt as one.
    SkelSprite* addGroup(Point at = {});

    SkelSprite* addPicture(std::string_view name, Point at = {}, double scale = 1);
    // Centred in the box, once its size is known. An empty box is a point to centre on.
    SkelSprite* addCentred(std::string_view name, Box box, double scale = 1);
    // Flipped left to right, so that it reaches leftwards from `at`.
    SkelSprite* addMirrored(std::string_view name, Point at);
    // Scaled sideways to the width.
    SkelSprite* addStretched(std::string_view name, Point at, double width);
    SkelSprite* addTwoPieces(std::string_view name, Point at, double fillWidth);
    SkelSprite* addThreePieces(std::string_view name, Point at, double fillWidth);
    // A copy of a picture that someone else owns, shown once it has loaded. Returns the group that holds it.
    SkelSprite* addPortrait(SkelSprite& picture, Point at, Facing facing = Facing::AS_DRAWN, double scale = 1);
    // An unseen rectangle that takes touches.
    Quad* addTouchArea(Box box);

    // Labels let touches through.
    StyledTextField* addLabel(const Caption& caption, std::string_view style, Box box, HAlign hAlign = HAlign::CENTER,
                              VAlign vAlign = VAlign::CENTER);

    // Give a button its handler with `->onTap(this, &Me::onThing)`.
    SkelButton* addButton(std::string_view art, const Caption& caption, Point at, double fillWidth = BUTTON_FILL);
    // A button that is one picture, and shows another while it is pressed.
    SkelButton* addPictureButton(std::string_view art, std::string_view pressedArt, Point at);
    // A green button with a currency's icon before its words.
    SkelIconizedButton* addPriceButton(const std::string& words, Point at, std::string_view icon = "icon_diamond",
                                       double fillWidth = BUTTON_FILL);

    // A text in the player's language, each "^" filled with the next value.
    template <class... Values>
    std::string translate(int textId, const Values&... values) const {
        return translateWith(textId, {platform::toText(values)...});
    }
    void playSound(std::string_view sound) const;

    // Destroys every child, to lay the sprite out afresh.
    void destroyChildren();

    // The atlas page or file that holds the picture.
    std::string spritesheet;

protected:
    // Takes the children off without destroying them, and empties those that are game sprites likewise.
    virtual void clear();

    IContext& _context;

private:
    std::string translateWith(int textId, const std::vector<std::string>& values) const;

    std::string _asset;
    bool _loaded = false;
    std::vector<std::pair<Weak<EventDispatcher>, std::function<void()>>> _awaitingPicture;
};

}  // namespace skv
