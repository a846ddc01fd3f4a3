#pragma once

#include <array>

#include "enums/FloorType.h"
#include "ui/windows/Window.h"

namespace skv {

// The three work places of a floor, each with a Train button if its worker can still learn.
// It sends INIT, and one TrainingEvent for the choice.
class ChooseKeeplingToTrainWindow : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::CHOOSE_KEEPLING_TO_TRAIN_WINDOW;

    // A place with no avatar, no name and skill 0 is empty.
    struct Place {
        Ref<SkelSprite> avatar;
        std::string name;
        int skill = 0;

        bool empty() const { return !avatar && name.empty() && skill == 0; }
    };
    using Places = std::array<Place, 3>;

    explicit ChooseKeeplingToTrainWindow(IContext& context);

    void init(FloorType speciality, const Places& places);
    // The topmost one, or null when nobody here can learn.
    SkelButton* getTrainButton() const { return _firstTrainButton; }

private:
    void onTrain(Event& event);

    Ref<SkelButton> _firstTrainButton;
    bool _chosen = false;
};

}  // namespace skv
