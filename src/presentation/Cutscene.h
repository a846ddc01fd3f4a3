#pragma once

#include <functional>

#include "ui/SkelSprite.h"

namespace skv {

// The two black bars that frame a scripted scene. It sends COMPLETE when they have closed in.
class Cutscene : public SkelSprite {
public:
    static constexpr double DEFAULT_SECONDS = 2;

    explicit Cutscene(IContext& context);

    // Leaves a band of `gap` pixels open around `centreY` (-1: the middle of the screen), and closes every window.
    void startCutscene(int gap, int centreY = -1, double seconds = DEFAULT_SECONDS);
    void finishCutscene(std::function<void()> callback = {}, double seconds = DEFAULT_SECONDS);
    // From the start until the bars have gone again.
    bool isOn() const { return _isOn; }

private:
    void setOn(bool on);

    double _screenHeight;
    Ref<Quad> _topBar;
    Ref<Quad> _bottomBar;
    bool _isOn = false;
};

}  // namespace skv
