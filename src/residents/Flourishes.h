#pragma once

#include "ui/SkelSprite.h"
#include "ui/TimerWithReload.h"

namespace skv {

class Floor;

// Calls the method once the time has passed, unless the object has gone or the game has been rebuilt by then.
template <class Object, class Method>
void afterMillis(IContext& context, double millis, Object* object, Method method) {
    const auto timer = makeRef<TimerWithReload>(context, millis, 1);
    timer->addEventListener(Timer::TIMER, object, method);
    timer->start();
}

// Sends CUTSCENE_ON for bars that frame one floor in the middle of the screen.
void frameFloor(EventDispatcher& sender, const Floor& floor);

// Big lettering, in a box 500 pixels wide.
Ref<StyledTextField> makeBigText(IContext& context, const Caption& caption, int height);

// The big words at the end of a scene on a floor: a blur pops up, turns into the words, and they swell a second later.
// It sends READABLE when the words appear, and then COMPLETE.
class Headline : public SkelSprite {
public:
    static constexpr EventType READABLE = "READABLE";

    // Starts at once, as a child of the canvas.
    Headline(IContext& context, SkelSprite& canvas, int textId);

private:
    void showWords();
    void swell();
    void finish();

    Ref<SkelSprite> _blur;
    Ref<StyledTextField> _words;
};

}  // namespace skv
