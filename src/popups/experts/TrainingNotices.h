/*
 * Shows an expert's spoken reason for refusing training, with a button that closes the window. The
 * base constructor lays out frame, speech and button from the height and text that a subclass
 * passes; init adds the speaker afterwards, so the opener has to call it with a portrait.
 */
#pragma once

#include "popups/experts/ExpertWindow.h"

namespace skv {

// An expert says why there can be no training.
class TrainingNotice : public ExpertWindow {
public:
    void init(SkelSprite& avatar) { addSpeaker(avatar); }

protected:
    TrainingNotice(IContext& context, double height, int textId) : ExpertWindow(context, height) {
        addFrame();
        addSpeech(textId, 13);
        addCancelButton()->onTap(this, &Window::closeWindow);
    }
};

class NoMoreKeeplingsToTrainWindow : public TrainingNotice {
public:
    static constexpr WindowName NAME = SkelWindows::NO_MORE_KEEPLINGS_TO_TRAIN;

    // Stands 86 higher than the other notice, 384 against 298, as it alone carries a title label.
    explicit NoMoreKeeplingsToTrainWindow(IContext& context) : TrainingNotice(context, 384, text::ExpertNobodyToTrain) {
        onPaper(addLabel(text::NobodyToTrain, FontStyle::WINDOW_TITLE_SMALL, {40, 115, WIDTH - 80, 60}));
    }
};

class YouCantTrainOnShelterFloorWindow : public TrainingNotice {
public:
    static constexpr WindowName NAME = SkelWindows::YOU_CANT_TRAIN_ON_SHELTER_FLOOR_WINDOW;

    explicit YouCantTrainOnShelterFloorWindow(IContext& context)
        : TrainingNotice(context, 298, text::ExpertOnlyProductionFloors) {}
};

}  // namespace skv
