#pragma once

#include "tutorial/TutorialEvents.h"
#include "ui/SkelSprite.h"

namespace skv {

// The bobbing pointer.
class TutorialArrow : public SkelSprite {
public:
    static constexpr double ARROW_WIDTH = 103;
    static constexpr double ARROW_HEIGHT = 181;
    // How far it bobs away from the point and back.
    static constexpr double BOB = 50;

    explicit TutorialArrow(IContext& context);

    // From the point that an arrow on that side is sent to, to where its tip comes nearest.
    static Point tipFrom(ArrowSide side);
    // The way that an arrow on that side points, one pixel long.
    static Point pointing(ArrowSide side);

    void show(TutorialArrowEvent& request);
    void hide();
    // The point on the screen that its tip comes nearest to.
    Point target() const { return _target; }
    ArrowSide side() const { return _side; }
    // What it points at, while that lasts.
    const DisplayObject* subject() const { return _subject; }

private:
    void bob(Point by);

    Ref<SkelSprite> _picture;
    Weak<const DisplayObject> _subject;
    Point _target;
    ArrowSide _side{};
};

}  // namespace skv
