#include "ui/AnimatedSlot.h"

#include "ui/windows/WindowFactory.h"

namespace skv {
namespace {

constexpr Point STRIPES{21, 8};
constexpr double STRIPES_WIDTH = 510;
// The part of the stripes' texture that slides by in a frame.
constexpr double PACE = 0.02;

}  // namespace

AnimatedSlot::AnimatedSlot(IContext& context) : SkelSprite(context) {
    _stripesAndFades = add(context.windowFactory().getSmallSlot(), {})->addGroup(STRIPES);
    _stripes = _stripesAndFades->addPicture("slot_progress_anim");
    _stripes->whenLoaded(this, [this] { _stripes->setWidth(STRIPES_WIDTH); });
    _stripesAndFades->addPicture("slot_progress_mask");
    _stripesAndFades->addMirrored("slot_progress_mask", {STRIPES_WIDTH, 0});
}

void AnimatedSlot::setAnimate(bool animate) {
    _animate = animate;
    _stripesAndFades->setVisible(animate);
}

void AnimatedSlot::tick() {
    Frame* frame = _stripes->frame();
    if (!_animate || !frame) return;
    // The texture repeats, so whole turns are dropped before the GPU's precision would run out.
    const double step = PACE * speed - std::floor(frame->uLeft + PACE * speed);
    frame->uLeft += step;
    frame->uRight += step;
}

}  // namespace skv
