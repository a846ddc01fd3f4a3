#pragma once

#include "ui/windows/Window.h"

namespace skv {

// The parts that the windows in which an expert speaks have in common.
class ExpertWindow : public Window {
protected:
    // Stands where a background of this height is in the middle of the screen.
    ExpertWindow(IContext& context, double height);

    // The grey background with a place for one button, and the starred title.
    void addFrame();
    // The margin is kept on both sides of the words.
    void addSpeech(int textId, double margin);
    // To the left of the speech.
    SkelSprite* addSpeaker(SkelSprite& avatar);

private:
    double speechY() const;

    double _height;
};

}  // namespace skv
