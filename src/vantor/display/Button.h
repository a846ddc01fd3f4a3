#pragma once

#include "vantor/display/Sprite.h"
#include "vantor/events/TouchEvent.h"

namespace vantor {

// A sprite that shows its down frame, scaled about its centre, while a touch holds it. It sends no event of its own.
class Button : public Sprite {
public:
    // Without a down frame it shows no press.
    explicit Button(Frame* upState = nullptr, Frame* downState = nullptr);

    // Lets go of a press, and ignores touches until `enablePress`.
    virtual void disablePress();
    virtual void enablePress();
    // While it is not enabled it keeps whichever look it has.
    bool enabled() const { return _enabled; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    bool isDown() const { return _isDown; }

    // The default, -1, turns the face upside down, which makes a bevel look pressed in. Children stay upright.
    double scaleWhenDown() const { return _scaleWhenDown; }
    void setScaleWhenDown(double scale) { _scaleWhenDown = scale; }

    Frame* upState() const { return _upState; }
    void setUpState(Frame* frame);
    Frame* downState() const { return _downState; }
    void setDownState(Frame* frame) { _downState = frame; }

    void destroy() override;

    // For callers' own use.
    int fontSize = 0;

protected:
    virtual void onTouch(TouchEvent& event);

private:
    void press();
    void release();
    void flipChildren();

    Ref<Frame> _upState;
    Ref<Frame> _downState;
    bool _isDown = false;
    double _scaleWhenDown = -1;
    bool _enabled = true;
    // What the press changed, for the release to undo.
    Point _defaultScale{1, 1};
    Point _pivotShift;
    bool _flipsX = false;
    bool _flipsY = false;
};

}  // namespace vantor
