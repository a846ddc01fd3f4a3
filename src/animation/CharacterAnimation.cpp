/*
 * Switches a figure between its clips. `setNrToName` records a clip name for a state, `setMove`
 * turns the figure and settles on a state, and `setAnimation` makes that state's clip the only
 * child. A clip is fetched from the image manager on first use and then reused from `_animations`.
 */
#include "animation/CharacterAnimation.h"

#include <utility>

#include "assets/IImageManager.h"
#include "platform/Random.h"
#include "vantor/display/GPUMovieClip.h"

namespace skv {

CharacterAnimation::CharacterAnimation(IContext& context) : SkelSprite(context) {
    setTouchable(false);
}

CharacterAnimation::State CharacterAnimation::stateOfClip(std::string_view clipName) {
    constexpr std::pair<std::string_view, State> WORDS[] = {
        {"idle1", IDLE1}, {"idle2", IDLE2}, {"walk", MOVE_LEFT}, {"stand", STAND}, {"wave", WAVE}, {"jump", JUMP},
    };
    // The first word in the list's order wins, and a name with none of them counts as IDLE. "walk"
    // gives MOVE_LEFT alone, which `setNrToName` extends to MOVE_RIGHT.
    for (const auto& [word, state] : WORDS) {
        if (clipName.find(word) != clipName.npos) return state;
    }
    return IDLE;
}

void CharacterAnimation::setNrToName(State state, std::string_view clipName) {
    _nrToNameMap[state] = clipName;
    if (state == MOVE_LEFT || state == MOVE_RIGHT) _nrToNameMap[MOVE_LEFT] = _nrToNameMap[MOVE_RIGHT] = clipName;
}

void CharacterAnimation::setMove(State state, double direction) {
    // Turning comes before the early return, so a figure can turn round without changing its
    // state. A direction of 0 keeps the facing.
    if (direction > 0) lookLeft();
    if (direction < 0) lookRight();
    const bool idling = _currentAnimationStatus == IDLE1 || _currentAnimationStatus == IDLE2;
    // IDLE is ignored while an idle clip is current, so repeated requests do not choose anew.
    // STAND is not, and may swap the idle clips.
    if (destroyed() || state == _currentAnimationStatus || (state == IDLE && idling)) return;

    if (state == STAND || state == IDLE) {
        state = _nrToNameMap.contains(IDLE2) && _context.random().next() <= 0.5 ? IDLE2 : IDLE1;
    }
    // Set before the lookup, so a state without a clip becomes current as well, and asking for it
    // again returns early.
    _currentAnimationStatus = state;
    const auto name = _nrToNameMap.find(state);
    if (name == _nrToNameMap.end()) return;
    const Ref<GPUMovieClip> fetched = _animations[state];
    setAnimation(state, fetched ? fetched : _context.imageManager().getGPUMovieClip(name->second));
}

void CharacterAnimation::setAnimation(State state, const Ref<GPUMovieClip>& clip) {
    clip->setY(FEET_Y);
    _animations[state] = _shown = clip;
    removeChildren();
    addChild(clip);
    // Applied at each showing, as the figure's colour may have changed while a kept clip was not
    // shown.
    clip->setColor(_r, _g, _b);
}

void CharacterAnimation::face(double scaleX) {
    if (baseScaleX() != scaleX) setScaleX(scaleX);
    setX(0);
}

void CharacterAnimation::setAnimationSpeed(double speed) {
    if (_shown) _shown->setAnimationSpeed(speed);
}

bool CharacterAnimation::collision(double x, double y) {
    return _shown && _shown->collision(x, y);
}

void CharacterAnimation::destroy() {
    _animations.clear();
    _shown = nullptr;
    SkelSprite::destroy();
}

}  // namespace skv
