#pragma once

#include "popups/experts/ExpertWindow.h"

namespace skv {

// The expert is ready. Closing the window enters training mode.
class CelebrityReadyToTrainWindow : public ExpertWindow {
public:
    static constexpr WindowName NAME = SkelWindows::CELEBRITY_READY_TO_TRAIN_WINDOW;

    explicit CelebrityReadyToTrainWindow(IContext& context) : ExpertWindow(context, 290) {}

    // Builds the content and sends INIT, at every call.
    void init(SkelSprite& avatar);
    SkelButton* getOkButton() const { return _okButton; }

private:
    Ref<SkelButton> _okButton;
};

}  // namespace skv
