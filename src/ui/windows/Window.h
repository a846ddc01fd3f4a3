#pragma once

#include "enums/SkelWindows.h"
#include "lang/Texts.h"
#include "ui/SkelButton.h"
#include "ui/SkelSprite.h"

namespace skv {

class InputTextField;

enum class Skin { GREY, GOLD };

// The base of every window. A subclass has a `static constexpr WindowName NAME` and a constructor that takes the
// context alone; what depends on the opener comes through an `init` of its own. See docs/ui.md.
class Window : public SkelSprite {
public:
    // The width of the standard backgrounds.
    static constexpr double WIDTH = 634;
    // Centres a framed slot on the background.
    static constexpr double SLOT_X = 41;
    static constexpr Point CLOSE_BUTTON{546, 9};

    explicit Window(IContext& context, BlendeType blendeType = BlendeType::FULL)
        : SkelSprite(context), _blendeType(blendeType) {}

    // Raises the window's dimmer.
    virtual void reset();
    // Called every frame, also while another window hides this one, but not once it is sliding out.
    virtual void tick(double /*elapsedMillis*/) {}
    // The slide in has ended. In a tutorial there is no slide, and no call.
    virtual void onAnimationCompleted();
    virtual void onHide() {}
    // The window has been taken off the stack and destroyed.
    virtual void onRemoved() {}
    // Keeps to whole pixels.
    void setY(double y) override;
    void setVisible(bool visible) override;
    void destroy() override;
    // The slide out begins: the window takes no more input.
    void onLeaving();
    // Whether the back key may close the window.
    virtual bool backButton() const { return _backButton; }
    // Sends WINDOW_DISPOSED, on which the stack slides the window out and destroys it.
    virtual void closeWindow();

    // Sends the answer, then closes.
    void answer(EventType type);
    void answerOk() { answer(SkelEvents::OK); }
    void answerCancel() { answer(SkelEvents::CANCEL); }

protected:
    // A window places itself in its constructor, since the slide in ends where it stood then.
    // The y is scaled down on a very wide screen; use `setPosition` for a window that must keep it.
    void setOffset(double x, double y);
    // Places the window so that its background is in the middle of the screen.
    void centreOnScreen();

    // The height is rounded up to whole pieces of the skin: 127, 203, 279, 355 and so on.
    SkelSprite* addBackground(Skin skin, double height, WindowType buttons = WindowType::NO_BUTTON, Point at = {});
    // The background as it was built, without its button holder.
    const Box& panel() const { return _panel; }
    // One line across the top of the background, clear of the close button.
    StyledTextField* addTitle(const Caption& caption, std::string_view style = FontStyle::WINDOW_TITLE_SMALL);
    // The red cross at the top right, which closes the window.
    SkelButton* addCloseButton();

    // These sit in the background's button holder, and are given their handlers with `onTap`.
    SkelButton* addOkButton(const Caption& caption = text::Ok);
    SkelButton* addCancelButton(const Caption& caption = text::Cancel);
    // The OK button as a diamond price.
    SkelIconizedButton* addOkPriceButton(const std::string& words);
    // The holder's right place and its left one, or else its only one.
    Point okPlace() const;
    Point cancelPlace() const;

    // The window's one text input, added after setOffset. It is made hidden: give it the focus in
    // onAnimationCompleted. It hides while the window is hidden or leaving, and goes with it.
    InputTextField* addInput(Box box, int fontSize = 36);
    // The same, for an area given in stage pixels.
    InputTextField* addInputOnStage(Box area, int fontSize);

    void playPopupSound() const;

    bool _backButton = false;

private:
    BlendeType _blendeType;
    Point _restingPlace;
    Ref<InputTextField> _input;
    bool _inputWasShown = false;
    Box _panel{.width = WIDTH};
    WindowType _buttons = WindowType::NO_BUTTON;
};

// False once a window that the control lies in has begun to leave. A finger that went down before is not a tap when it
// comes up: the window has already been answered, and what the control does may need what the window let go of. Only
// windows are asked: the shelter's pieces are drawn and hit on layers of their own, whatever their parents say.
bool windowStillAnswers(const DisplayObject& control);

}  // namespace skv
