/*
 * Slides two screen-high bars in from above and below to frame a scene, and back out afterwards.
 * They are shown before the first slide and hidden only after the last.
 */
#include "presentation/Cutscene.h"

#include "ui/windows/WindowManager.h"
#include "vantor/Vantor.h"
#include "vantor/display/Quad.h"

namespace skv {

Cutscene::Cutscene(IContext& context) : SkelSprite(context), _screenHeight(context.bounds().height) {
    const auto bar = [&] { return makeRef<Quad>(roundUp(context.bounds().width), roundUp(_screenHeight)); };
    _topBar = add(bar(), {0, -_screenHeight});
    _bottomBar = add(bar(), {0, _screenHeight});
    setOn(false);
}

void Cutscene::startCutscene(int gap, int centreY, double seconds) {
    Vantor& engine = _context.engine();
    // Bars still sliding out would otherwise pull against the new movement.
    engine.removeTweens(_topBar);
    engine.removeTweens(_bottomBar);
    setOn(true);

    if (centreY == -1) centreY = cut(_screenHeight / 2);
    // A bar's y is its top edge, hence the screen height taken off. With height 800, gap 200 and
    // centre 400 it stops at -500, its lower edge at 300; the other bar starts at 500.
    engine.tween(_topBar, seconds, Transitions::EASE_IN)
        .y(cut(centreY - _screenHeight - gap / 2.0))
        .onComplete(this, [this] { dispatch(Event::COMPLETE); });
    engine.tween(_bottomBar, seconds, Transitions::EASE_IN).y(cut(centreY + gap / 2.0));
    _context.windowManager().removeAll();
}

void Cutscene::finishCutscene(std::function<void()> callback, double seconds) {
    Vantor& engine = _context.engine();
    engine.tween(_topBar, seconds, Transitions::EASE_OUT).y(-_screenHeight);
    engine.tween(_bottomBar, seconds, Transitions::EASE_OUT)
        .y(_screenHeight)
        .onComplete(this, [this, callback = std::move(callback)] {
            // Switched off first, so that a callback may start another cutscene without its bars
            // being hidden again.
            setOn(false);
            if (callback) callback();
        });
}

void Cutscene::setOn(bool on) {
    _isOn = on;
    _topBar->setVisible(on);
    _bottomBar->setVisible(on);
}

}  // namespace skv
