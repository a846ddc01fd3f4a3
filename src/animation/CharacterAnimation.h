#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ui/SkelSprite.h"

namespace vantor {
class GPUMovieClip;
}

namespace skv {

// A character's figure: shows one of its clips at a time, and faces left or right.
class CharacterAnimation : public SkelSprite {
public:
    // STAND and IDLE are requests for either of the idle clips. The two walks share a clip.
    enum State { NONE = -1, STAND, MOVE_RIGHT, MOVE_LEFT, IDLE, IDLE1, IDLE2, WAVE, JUMP };

    // The feet stand this far below the figure's position.
    static constexpr double FEET_Y = 80;

    // It takes no touches: a clip's box hangs below the feet, so the owner brings a box of its own.
    explicit CharacterAnimation(IContext& context);

    // The state that a clip is for, by the word in its name.
    static State stateOfClip(std::string_view clipName);

    void setNrToName(State state, std::string_view clipName);
    // A direction above 0 is lookLeft, below 0 lookRight. A state without a clip leaves the shown one in place.
    void setMove(State state, double direction = 0);
    // Shows the clip at once and keeps it for the state, which does not become the current one.
    void setAnimation(State state, const Ref<GPUMovieClip>& clip);
    State currentAnimationStatus() const { return _currentAnimationStatus; }

    // As drawn, and mirrored.
    void lookRight() { face(1); }
    void lookLeft() { face(-1); }
    void setAnimationSpeed(double speed);

    bool collision(double x, double y) override;
    void destroy() override;

private:
    void face(double scaleX);

    State _currentAnimationStatus = NONE;
    std::map<State, std::string> _nrToNameMap;
    std::map<State, Ref<GPUMovieClip>> _animations;
    Ref<GPUMovieClip> _shown;
};

}  // namespace skv
