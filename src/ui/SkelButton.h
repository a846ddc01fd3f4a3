#pragma once

#include "events/SkelEvents.h"
#include "ui/SkelSprite.h"
#include "ui/StyledTextField.h"
#include "vantor/display/Button.h"

namespace vantor {
class TouchEvent;
}

namespace skv {

enum class ButtonPieces { ONE_PIECE, TWO_PIECES, THREE_PIECES };

// The pictures of a button.
struct ButtonArt {
    std::string_view name;
    // Without one, a one-piece button is shown turned over while it is pressed.
    std::string_view pressedName = {};
    ButtonPieces pieces = ButtonPieces::ONE_PIECE;
    // How far the middle piece is stretched.
    double fillWidth = 100;

    static ButtonArt threePieces(std::string_view name, double fillWidth = SkelSprite::BUTTON_FILL) {
        return {name, {}, ButtonPieces::THREE_PIECES, fillWidth};
    }
};

// The game's button. It sends TOUCH_FAP for a tap, but not for a drag that merely began on it.
class SkelButton : public Button {
public:
    static constexpr std::string_view GREEN = "btn_green_medium";
    static constexpr std::string_view RED = "btn_red_medium";
    // Sent on the context after a tap on any button, for the achievements that count taps.
    static constexpr EventType ANY_BUTTON_TAPPED = "ANY_BUTTON_TAPPED";

    SkelButton(IContext& context, const ButtonArt& art, std::string_view text = {});

    template <class Object, class Method>
    SkelButton* onTap(Object* object, Method handler) {
        addEventListener(SkelEvents::TOUCH_FAP, object, handler);
        return this;
    }
    // The handler hears the first tap only.
    template <class Object, class Method>
    SkelButton* onFirstTap(Object* object, Method handler) {
        addEventListenerOnce(SkelEvents::TOUCH_FAP, object, handler);
        return this;
    }

    virtual std::string text() const { return _textField->text(); }
    virtual void setText(std::string_view text);
    StyledTextField* textField() const { return _textField; }
    void setTextField(const Ref<StyledTextField>& field) { _textField = field; }
    void setPlayButtonClick(bool play) { _playButtonClick = play; }
    // Puts a picture on the button's face, centred unless a place is given.
    SkelSprite* addIcon(std::string_view name, std::optional<Point> at = {});

    void setIndex(int index) override;
    void setColor(double r, double g, double b) override;
    void highlight() override;
    // Stops taps and click sounds as well as the pressed look.
    void disablePress() override;
    void enablePress() override;
    // Greys the label and stops the pressed look, but not the taps.
    void setEnabled(bool enabled) override;
    void destroy() override;
    // The size of the art, which may be less than the area that takes taps.
    Box face() const;

protected:
    IContext& _context;

private:
    void showArt();
    void centreLabel(std::string_view style);
    void followTouch(TouchEvent& event);
    void turnArt(bool down);
    void click(std::string_view sound);

    Ref<SkelSprite> _sprite;
    Ref<SkelSprite> _downSprite;
    Ref<StyledTextField> _textField;
    bool _playButtonClick = true;
    bool _artIsDown = false;
    double _totalSwipeDistance = 0;
};

// A button whose label is an icon and then a text, the pair centred together.
class SkelIconizedButton : public SkelButton {
public:
    SkelIconizedButton(IContext& context, const Ref<SkelSprite>& icon, std::string_view text,
                       const ButtonArt& art = ButtonArt::threePieces(GREEN),
                       std::string_view textStyle = FontStyle::BUTTON);

    std::string text() const override { return _buttonTextField->text(); }
    void setText(std::string_view text) override;
    void setWidth(double width) override;
    void setHeight(double height) override;

private:
    void layOut();

    Ref<StyledTextField> _buttonTextField;
    Ref<SkelSprite> _buttonIcon;
};

}  // namespace skv
